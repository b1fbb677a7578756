/*
 * Fills the GlFunctions pointer table by name from the GL context that is current during the call.
 */
#include "engine/sdl/GlFunctions.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine::Sdl
{

bool GlFunctions::Load()
{
    bool complete = true;
// For Clear, this looks up "glClear" and stores it in the field Clear. A missing name only lowers
// the flag, so a single run logs every gap.
#define LUMORA_GL_LOAD(type, name)                                                                                     \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                                                \
    if (name == nullptr)                                                                                               \
    {                                                                                                                  \
        Log::Error("GL function gl" #name " is missing");                                                             \
        complete = false;                                                                                              \
    }
    LUMORA_GL_FUNCTIONS(LUMORA_GL_LOAD)
#undef LUMORA_GL_LOAD
    return complete;
}

} // namespace Engine::Sdl
