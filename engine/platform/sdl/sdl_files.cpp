/*
 * Wraps a checked stdio file as an SDL stream, passing a refusal on as SDL's error.
 */
#include "platform/sdl/sdl_files.h"

#include <cstdio>

#include "platform/system.h"

namespace zest {
namespace platform {

SDL_RWops* openContentStream(const std::string& path) {
    OpenRefusal refusal;
    std::FILE* file = openRegularStream(path, refusal);
    if (!file) {
        SDL_SetError("%s: %s", path.c_str(), refusal.text().c_str());
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    // SDL owns the file only once the stream exists.
    if (!stream) std::fclose(file);
    return stream;
}

}  // namespace platform
}  // namespace zest
