#pragma once

#include <string_view>

namespace Engine
{
class Object;
}

namespace Corvane
{

// The tagged debug log: written only while BuildConfig.Debug is set.
class MLog
{
public:
    // TAG + " " + message at information level; the context names the object it is about.
    static void Log(std::string_view tag, std::string_view message, const Engine::Object* context = nullptr);
};

} // namespace Corvane
