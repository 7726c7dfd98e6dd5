// A Lua table built from the text of its fields, the way content files
// write one, for tests that hand the engine a descriptor.
#pragma once

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "z_lua.h"

namespace testing_support {

// The table `{ fields }`; a syntax error in `fields` fails the test.
inline zest::Lua::StackValue luaTable(const std::string& fields) {
    const std::string code = "T = { " + fields + " }";
    EXPECT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), code.c_str()), 0) << code;
    return zest::Lua::State::instance().global("T");
}

}  // namespace testing_support
