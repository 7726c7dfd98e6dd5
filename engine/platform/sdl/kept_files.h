// Pictures and sounds kept decoded for the rest of the process, for the
// test programs: they start the game hundreds of times from the same
// content, and decoding its files again for every start was most of what a
// start cost. Only files under the folder `keepDecodedFilesUnder` names are
// kept (the shipped content, which no test writes into); a file is known by
// its absolute path, and its kept copy is taken only while the file still
// has the size and the time of change it was decoded with. The game never
// keeps any: with no folder named, nothing is kept and every load decodes.
//
// A kept picture is an ARGB8888 surface, a kept sound a chunk in the format
// of the device it was converted for; both live until the process ends, and
// whoever takes one frees nothing of it.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace zest {
namespace platform {
namespace kept_files {

// The picture kept for the file at `path`, or null.
SDL_Surface* picture(const std::string& path);
// Keeps `argb` for the file at `path` when the file lies under the kept
// folder: true when it was taken (its owner is then the store), false when
// the caller keeps and frees it.
bool keepPicture(const std::string& path, SDL_Surface* argb);

// The sound kept for the file at `path`, converted for the device now open,
// or null.
Mix_Chunk* sound(const std::string& path);
// As keepPicture, for a sound converted for the device now open.
bool keepSound(const std::string& path, Mix_Chunk* chunk);
// A chunk the store owns (freed by no one else).
bool isKept(const Mix_Chunk* chunk);

}  // namespace kept_files
}  // namespace platform
}  // namespace zest
