// The display texts and window tables the windows and panels read, taken
// defensively: a missing table or key reads as empty (or 0) instead of
// ending the program, and a text whose placeholders do not match its
// arguments is shown as far as it can be.
#pragma once

#include <boost/format.hpp>
#include <string>

#include "z_lua.h"
#include "z_types.h"

namespace shell {

// texts[table][key] of the process-wide state; "" when any part is missing.
std::string displayText(const std::string& table, const std::string& key);

// The game configuration's global `table` when it is a table, else nil.
zest::Lua::StackValue configTable(const char* table);
// The window table `table` itself, logged by name when missing (then nil).
zest::Lua::StackValue windowTable(const char* table);
// `key` of the window table `table`. A missing table is logged by name and
// every key of it reads as nil (0, "" or (0, 0)), so a window without its
// table goes on instead of ending the program.
zest::Lua::StackValue configValue(const char* table, const char* key);
// value[key] when value is a table, else nil (never raises).
zest::Lua::StackValue field(const zest::Lua::StackValue& value, const char* key);
zest::Lua::StackValue field(const zest::Lua::StackValue& value, int index);
// value as {x, y}; (0, 0) when it is no table.
zest::PointF pointOf(const zest::Lua::StackValue& value);

// `text` with "%1%", "%2%", ... filled in. Surplus or missing arguments are
// no error (a text may leave the number out); a text that is no valid format
// at all is shown unchanged.
template <class... Args>
std::string formatText(const std::string& text, const Args&... args) {
    try {
        boost::format f(text);
        f.exceptions(boost::io::no_error_bits);
        (void)std::initializer_list<int>{((void)(f % args), 0)...};
        return f.str();
    } catch (const boost::io::format_error&) {
        return text;
    }
}

// `text` with "%1%" filled in by a player's `name`. A name that ends in a
// mark of its own ("!", "?" or ".") takes the place of the mark the text sets
// right after it: "Welcome, %1%!" greets "Ann 3x!" as "Welcome, Ann 3x!".
std::string formatWithName(const std::string& text, const std::string& name);

}  // namespace shell
