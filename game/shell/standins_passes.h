// ---------------------------------------------------------------------------
// STAND-INS. Placeholders for services the window passes call whose real
// owners have not been written yet: the level flow's play time. Each does
// the least its caller relies on. Callers use only these declarations; when
// the real owner lands, its header replaces this one and the stand-in is
// deleted.
// ---------------------------------------------------------------------------
#pragma once

namespace shell {

// Level flow: adds the frame time to the active profile's play time. Does
// nothing until the level flow counts it. The result is not used.
bool addPlayTime();

}  // namespace shell
