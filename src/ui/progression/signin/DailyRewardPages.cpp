/*
 * Calls the static Register of each daily reward page, tab and row in turn; a new type of this
 * group needs its call added here.
 */
#include "ui/progression/signin/DailyRewardPages.h"

#include "ui/offline/OffLinePage.h"
#include "ui/progression/signin/OnlineTimeCellItem.h"
#include "ui/progression/signin/SignInPage.h"
#include "ui/progression/signin/SignInPageOnlineTime.h"
#include "ui/progression/signin/SignInPageSignIn.h"

namespace Lumora
{

void RegisterDailyRewardPages()
{
    OffLinePage::Register();
    SignInPage::Register();
    SignInPageSignIn::Register();
    SignInPageOnlineTime::Register();
    OnlineTimeCellItem::Register();
}

} // namespace Lumora
