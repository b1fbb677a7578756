#include "config/assets/LocTerms.h"

#include "framework/core/localization/LocalizationManager.h"

namespace Lumora
{

std::string LocTerms::Translate(const char* term)
{
    // A term the tables lack shows as itself, as everywhere else in the game.
    return Corvane::LocalizationManager::GetTranslation(term).value_or(term);
}

// Each accessor asks for the term of its own name, letter for letter.
#define LUMORA_LOC_TERM(name) \
    std::string LocTerms::name() { return Translate(#name); }

LUMORA_LOC_TERM(Collect_Button_SeasonPass)
LUMORA_LOC_TERM(Collect_Movie_A)
LUMORA_LOC_TERM(Collect_Movie_B)
LUMORA_LOC_TERM(Collect_Movie_C)
LUMORA_LOC_TERM(Collect_Movie_S)
LUMORA_LOC_TERM(Common_Att_Fee)
LUMORA_LOC_TERM(Common_Button_Cancel)
LUMORA_LOC_TERM(Common_Button_Completed)
LUMORA_LOC_TERM(Common_Button_Confirm)
LUMORA_LOC_TERM(Common_Button_Receive)
LUMORA_LOC_TERM(Common_Tips_NoDiamonds)
LUMORA_LOC_TERM(Common_Tips_PurchaseSuccessfully)
LUMORA_LOC_TERM(Film_Locked_Des)
LUMORA_LOC_TERM(Movie_Moment_Tips_Recover)
LUMORA_LOC_TERM(Movie_Moment_Tips_Theater)
LUMORA_LOC_TERM(SeasonPass_Max)
LUMORA_LOC_TERM(Shop_Manager_Tips_Income_1)
LUMORA_LOC_TERM(Shop_Manager_Tips_Income_2)
LUMORA_LOC_TERM(Shop_Manager_Tips_Offline_1)
LUMORA_LOC_TERM(Shop_Manager_Tips_Offline_2)
LUMORA_LOC_TERM(Shop_Vip_Button_Obtain)
LUMORA_LOC_TERM(SignIn_Txt_OnLine_Des)
LUMORA_LOC_TERM(SignIn_Txt_OnLine_Des2)
LUMORA_LOC_TERM(Task_Txt_TaskCD)

} // namespace Lumora
