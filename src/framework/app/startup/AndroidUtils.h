#pragma once

#include <cstdint>
#include <string>

namespace Corvane
{

// The app's package version and the launch logo. On the desktop there is no package manager
// and no launch logo: the version comes from the app configuration and hiding the logo only
// logs.
class AndroidUtils
{
public:
    static std::int32_t GetVersionCode();
    static std::string GetVersionName();
    static void HideLogo();
};

} // namespace Corvane
