/*
 * Writes tagged information lines to the engine log in debug builds; otherwise returns before
 * anything is formatted.
 */
#include "framework/app/debug/MLog.h"

#include "engine/core/Log.h"
#include "framework/core/BuildConfig.h"

namespace Corvane
{

void MLog::Log(std::string_view tag, std::string_view message, const Engine::Object* /*context*/)
{
    if (!BuildConfig::IsDebug())
        return;
    Engine::Log::Info("{} {}", tag, message);
}

} // namespace Corvane
