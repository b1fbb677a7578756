/*
 * Lets code that knows just the OfflineService interface open the offline page, with the class's
 * own template path used when there is no UIConfig.
 */
#include "ui/offline/OffLinePageService.h"

#include <memory>

#include "config/assets/UIConfig.h"
#include "framework/app/pages/UIManager.h"
#include "ui/offline/OffLinePage.h"

namespace Lumora
{

void OffLinePageService::OpenOffLinePage()
{
    const UIConfig* pages = UIConfig::Instance();
    Corvane::UIManager::Open(pages != nullptr ? pages->OffLinePage : std::string(OffLinePage::Template));
}

void InstallOffLinePage() { InstallOfflineService(std::make_shared<OffLinePageService>()); }

} // namespace Lumora
