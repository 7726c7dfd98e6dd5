// The texture manager: every texture is addressed by name. The `TEXTURES`
// table of the engine's Lua state says which file a name stands for and to
// which numbered group it belongs; textures load on demand or by group and
// are freed by name, by group or all at once. A window loads its group when
// it opens and frees it when it closes.
#pragma once

#include <string>

#include "z_quad.h"

namespace zest {

// Group of the two built-in entries; they are never freed.
constexpr int kProtectedTextureGroup = -2;

// Starts a fresh registry with "null_texture" (handle 0) and
// "default_texture" (a 2x2 red-green-blue-white placeholder). Called once
// the platform is up; a second call forgets what an earlier platform held.
void initTextures();

// Loads one texture described by `TEXTURES[name]`; a registered name is not
// loaded again. 0 when the descriptor or the file is missing (logged).
platform::Texture loadTexture(const std::string& name);

// The handle to draw with. A name that is not registered is loaded when
// `loadWhenMissing`, otherwise a Warning is logged; a miss gives the
// placeholder's handle. "null_texture" gives 0.
platform::Texture textureHandle(const std::string& name, bool loadWhenMissing);

// The handle of "default_texture".
platform::Texture defaultTextureHandle();

// Loads every `TEXTURES` entry whose `id` equals `group`.
void loadTextureGroup(int group);

// Frees one texture; the built-in two stay. A name that is not registered
// is logged at Warning.
void freeTexture(const std::string& name);
void freeTextureGroup(int group);
// Frees everything but the built-in two (engine shutdown).
void freeAllTextures();

// Moves on whenever a registered texture is freed or the registry starts
// afresh: a handle kept from an earlier reading may no longer be valid.
int textureGeneration();

}  // namespace zest
