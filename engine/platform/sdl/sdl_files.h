// Content files (pictures, sounds) handed to SDL's loaders. Their own open
// would wait for ever on a FIFO at the name and read a device without end,
// so each file is opened here first, only when it is a regular file (a link
// to one included), and without waiting.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <SDL.h>

#include <string>

namespace zest {
namespace platform {

// A stream over the regular file `path`, closed with it; null, with the
// reason as SDL's error ("gen/x.png: a FIFO, not a regular file"), when the
// file cannot be opened.
SDL_RWops* openContentStream(const std::string& path);

}  // namespace platform
}  // namespace zest
