/*
 * Fills the pointers of GlApi with one lookup per name in ZEST_GL_FUNCTIONS; a GL context must be
 * current, and after a failure the pointers fetched before the missing one stay set.
 */
#include "platform/sdl/gl_api.h"

#include <SDL.h>

namespace zest {
namespace platform {

bool GlApi::load(std::string& missing) {
#define ZEST_GL_LOAD(name)                                                      \
    name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                                \
        missing = "gl" #name;                                                   \
        return false;                                                           \
    }
    ZEST_GL_FUNCTIONS(ZEST_GL_LOAD)
#undef ZEST_GL_LOAD
    return true;
}

}  // namespace platform
}  // namespace zest
