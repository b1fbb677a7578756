/*
 * Describes the settings pages to the component registry, so that their fields can be filled by
 * name. Most fields bind a name directly to a member; the language list and the three bar colours
 * go through setter functions that convert the value first. ReadLanguages is such a setter and
 * reports bad data through the field context. The classes read these members in OnCreate and
 * OnOpen, so what is bound here decides which buttons, labels and lists they find.
 */
#include "ui/settings/SettingsPages.h"

#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/ColorField.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/core/localization/FontMatUpdater.h"
#include "ui/settings/ChangeNamePop.h"
#include "ui/settings/LanguagePage.h"
#include "ui/settings/RatePage.h"
#include "ui/settings/SettingsPage.h"
#include "ui/settings/StatisticsPage.h"

namespace Lumora
{

namespace
{

// The languages by their names ("Chinese_Simplified").
bool ReadLanguages(LanguagePage& page, const Engine::Json& value, Engine::FieldContext& ctx)
{
    if (!value.is_array())
        return ctx.Fail("expected a list of language names");
    // Collected in a local list first, so a bad entry further on leaves the page's own list
    // untouched.
    std::vector<Corvane::DefaultLanguage> languages;
    for (const auto& entry : value)
    {
        // The type is checked before the text is taken, so a number or null entry follows the same
        // failure path as an unknown name.
        auto language = entry.is_string() ? Corvane::DefaultLanguageFromName(entry.get<std::string>()) : std::nullopt;
        // One bad entry rejects the whole list: ["Chinese_Simplified", 7] fails with "unknown
        // language 7".
        if (!language)
            return ctx.Fail("unknown language " + entry.dump());
        // Order and duplicates are kept, because the page matches languages to toggles by
        // position. An empty list is accepted and leaves the toggles unwired.
        languages.push_back(*language);
    }
    page.languages = std::move(languages);
    return true;
}

} // namespace

void RegisterSettingsPages()
{
    // The strings are what the data refers to, the pointers are what the code uses. Renaming a
    // member leaves its string free to stay as it is, while changing a string also calls for a
    // change in the data.
    Corvane::RegisterPage<SettingsPage>("SettingsPage")
        .Field("btnBgClose", &SettingsPage::btnBgClose)
        .Field("btnClose", &SettingsPage::btnClose)
        .Field("textName", &SettingsPage::textName)
        .Field("btnName", &SettingsPage::btnName)
        .Field("btnMusic", &SettingsPage::btnMusic)
        .Field("btnSound", &SettingsPage::btnSound)
        .Field("btnLanguage", &SettingsPage::btnLanguage)
        .Field("btnProtocol", &SettingsPage::btnProtocol)
        .Field("btnPrivacy", &SettingsPage::btnPrivacy)
        .Field("languageBar", &SettingsPage::languageBar)
        .Field("animMusic", &SettingsPage::animMusic)
        .Field("animSound", &SettingsPage::animSound);
    // Both lists must be in the same order. Their lengths are not compared here; the page stops at
    // the shorter one. The selected member has no entry, since OnOpen sets it.
    Corvane::RegisterPage<LanguagePage>("LanguagePage")
        .Field("closeBtn", &LanguagePage::closeBtn)
        .Field("bgCloseBtn", &LanguagePage::bgCloseBtn)
        .Field("btnOk", &LanguagePage::btnOk)
        .Field("languageBtns", &LanguagePage::languageBtns)
        .FieldSetter("languages", ReadLanguages);
    Corvane::RegisterPage<ChangeNamePop>("ChangeNamePop")
        .Field("btnClose", &ChangeNamePop::btnClose)
        .Field("btnBgClose", &ChangeNamePop::btnBgClose)
        .Field("btnOk", &ChangeNamePop::btnOk)
        .Field("btnFree", &ChangeNamePop::btnFree)
        .Field("inputField", &ChangeNamePop::inputField)
        .Field("textDiamond", &ChangeNamePop::textDiamond)
        .Field("paneGuide", &ChangeNamePop::paneGuide)
        .Field("psGuide", &ChangeNamePop::psGuide);
    Corvane::RegisterPage<RatePage>("RatePage")
        .Field("btnRate", &RatePage::btnRate)
        .Field("btnFeedBack", &RatePage::btnFeedBack)
        .Field("btnClose", &RatePage::btnClose);
    // The two progress lists are matched by position as well: 0 is customer traffic, 1 tickets, 2
    // the screening-room audience. The bar size and the customer values are left out because the
    // page works them out itself. Note the capitals in btnBGClose, which the other pages spell
    // btnBgClose.
    Corvane::RegisterPage<StatisticsPage>("StatisticsPage")
        .Field("btnBGClose", &StatisticsPage::btnBGClose)
        .Field("btnClose", &StatisticsPage::btnClose)
        .Field("textTotalIncomes", &StatisticsPage::textTotalIncomes)
        .Field("textScreeningRoomIncomes", &StatisticsPage::textScreeningRoomIncomes)
        .Field("textSaleIncomes", &StatisticsPage::textSaleIncomes)
        .Field("textTipsIncomes", &StatisticsPage::textTipsIncomes)
        .Field("imageProgressList", &StatisticsPage::imageProgressList)
        .Field("textProgressList", &StatisticsPage::textProgressList)
        .FieldSetter("greenColor", Engine::UI::ColorField(&StatisticsPage::greenColor))
        .FieldSetter("yellowColor", Engine::UI::ColorField(&StatisticsPage::yellowColor))
        .FieldSetter("redColor", Engine::UI::ColorField(&StatisticsPage::redColor));
    // Not a page, so it is registered directly as a component.
    Engine::ComponentRegistry::Register<Corvane::FontMatUpdater>("FontMatUpdater")
        .Field("mat", &Corvane::FontMatUpdater::mat);
}

} // namespace Lumora
