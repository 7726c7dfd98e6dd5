// Readers that turn one Lua value into a point, a string or a colour; shared
// by the engine's descriptor readers and the game.
#pragma once

#include <string>

#include "z_lua.h"
#include "z_types.h"

namespace zest {

// {x, y}: v[1] and v[2] as numbers (missing or not numeric = 0).
PointF luaToVector(const Lua::StackValue& v);

// A string as it is, a number as text, anything else the empty string.
std::string luaToString(const Lua::StackValue& v);

// {A, R, G, B} in 0..255, each truncated toward zero (missing = 0) and packed
// into one ARGB word by addition, so a value out of range carries into the
// next channel.
Color readConfigColor(const Lua::StackValue& v);

}  // namespace zest
