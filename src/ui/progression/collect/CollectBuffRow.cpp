/*
 * Draws a row for one buff: ShowHeader fills in the texts and icons, then ShowLocked or
 * ShowUnlocked sets the background, the greying and the stars.
 */
#include "ui/progression/collect/CollectBuffRow.h"

#include "config/assets/UIConfig.h"
#include "framework/core/localization/Loc.h"
#include "ui/progression/collect/CollectManager.h"
#include "ui/progression/collect/CollectWidgets.h"

namespace Lumora
{

void CollectBuffRow::ShowHeader(const Look& look)
{
    SetTextOf(texName, Corvane::Loc::GetText(look.nameTerm));
    SetTextOf(textDesc, Corvane::Loc::GetText(look.buffDescTerm));
    SetTextOf(textValue, CollectManager::BuffText(look.buffType, look.buffValues, look.level, look.hoursForOffline));
    if (const UIConfig* ui = UIConfig::Instance())
        SetSpriteOf(imageIconBuff, ui->GetBuffEffectSprite(look.buffType));
    SetSpriteOf(imageIcon, look.icon);
    // Hidden each time, so a caller that wants one of these must show it after this call.
    ShowWidget(btnUpgrade, false);
    ShowObject(btnMax, false);
    ShowObject(iconUp, false);
}

void CollectBuffRow::ShowLocked()
{
    for (const auto& star : imageStars)
        ShowWidget(star, false);
    SetColourOf(imageBg, colorBgDark);
    SetGreyed(imageIcon, true);
}

void CollectBuffRow::ShowUnlocked(int stars, int level)
{
    // Background, greying and star visibility are all set again, which undoes ShowLocked on the
    // same row.
    SetColourOf(imageBg, colorBgLight);
    SetGreyed(imageIcon, false);
    for (std::size_t i = 0; i < imageStars.size(); ++i)
    {
        const int star = static_cast<int>(i);
        // With stars 5 and level 3, stars 0 to 2 are light, 3 and 4 dark, and later ones hidden.
        ShowWidget(imageStars[i], star < stars);
        SetColourOf(imageStars[i], star < level ? colorStarLight : colorStarDark);
    }
}

} // namespace Lumora
