// The engine keeps state for the whole process: the quit flag, the settings
// record, the keyboard and mouse state, the scene, the textures, the
// process-wide Lua state's globals and the node types. runHeadless() calls resetGlobalState()
// before every test, so each test starts from the same state whatever the
// tests before it did, and none saves and restores these by hand.
#pragma once

namespace testing_support {

// Lowers the engine's quit flag, puts the engine settings back to their start
// values, lets go of every key and mouse button the input state holds
// (nothing held, pressed, released or typed), empties the scene, forgets
// every registered texture and font, gives the process-wide Lua state back the
// globals it had before the first test and the node factory its engine
// types only.
void resetGlobalState();

}  // namespace testing_support
