/*
 * Answers version queries from the AppConfig instance, falling back to 0 and an empty text when
 * there is none; hiding the logo only writes a log line.
 */
#include "framework/app/startup/AndroidUtils.h"

#include "engine/core/Log.h"
#include "framework/core/AppConfig.h"

namespace Corvane
{

std::int32_t AndroidUtils::GetVersionCode()
{
    const AppConfig* config = AppConfig::Instance();
    return config != nullptr ? config->BundleVersionCode : 0;
}

std::string AndroidUtils::GetVersionName()
{
    const AppConfig* config = AppConfig::Instance();
    return config != nullptr ? config->Version : std::string();
}

void AndroidUtils::HideLogo()
{
    Engine::Log::Info(" HideLogo ");
}

} // namespace Corvane
