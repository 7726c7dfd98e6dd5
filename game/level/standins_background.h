// ---------------------------------------------------------------------------
// STAND-IN for the level background: a full-screen backdrop drawn under the
// field (nothing else clears the frame). The real animated scenes replace it.
// ---------------------------------------------------------------------------
#pragma once

#include <string>

namespace level {
namespace LevelBackground {

// Remembers the key; the scenario is not used.
void load(const std::string& key, int scenario);
void unload();
void update();  // does nothing
void frame();   // does nothing
// Fills the screen with one dark colour.
void render();

// The key last loaded, empty after `unload`.
const std::string& loadedKey();

}  // namespace LevelBackground
}  // namespace level
