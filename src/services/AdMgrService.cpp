/*
 * Asks for the ad manager's instance and discards the result; the request itself is the start-up
 * step.
 */
#include "services/AdMgrService.h"

#include "services/AdMgr.h"

namespace Lumora
{

void AdMgrService::Init()
{
    AdMgr::Instance();
}

} // namespace Lumora
