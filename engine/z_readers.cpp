#include "z_readers.h"

#include <cstdint>

namespace zest {

// A value that is not a table at all (a descriptor key left out) reads like a
// table with every element missing: zeros, never an error that ends the
// program.

PointF luaToVector(const Lua::StackValue& v) {
    if (!v.isTable()) return PointF();
    return PointF(static_cast<float>(v[1].toNumber()), static_cast<float>(v[2].toNumber()));
}

std::string luaToString(const Lua::StackValue& v) { return v.toString(); }

Color readConfigColor(const Lua::StackValue& v) {
    std::uint32_t argb = 0;
    if (v.isTable()) {
        // Unsigned arithmetic: the packing wraps in 32 bits as it should.
        for (int i = 1; i <= 4; ++i) argb = argb * 256u + static_cast<std::uint32_t>(v[i].toInt());
    }
    return Color::fromArgb(argb);
}

}  // namespace zest
