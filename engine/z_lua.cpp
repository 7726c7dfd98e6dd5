#include "z_lua.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <lua.hpp>

#include "platform/system.h"
#include "z_log.h"

namespace zest {
namespace Lua {

namespace {

// Its address is the light userdata that marks a slot given back while live
// values still sit above it on the stack.
const char kReleaseMarker = 0;

bool isReleaseMarker(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TLIGHTUSERDATA &&
           lua_touserdata(L, index) == static_cast<const void*>(&kReleaseMarker);
}

// Reached only by a Lua error outside a protected call; Lua ends the process
// after it returns, so the message is all that is left to keep.
int panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    ZLOG(kLogError, message ? message : "unprotected lua error without a message");
    return 0;
}

// The error object of a failed load or call, as text.
std::string errorText(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    return message ? message : "(error object is not a string)";
}

void logFileError(const std::string& path, const std::string& message) {
    ZLOGF(kLogError, boost::format("can't do lua file [%1%]. error: %2%") % path % message);
}

// Reads the whole file; false with a reason in `error` when it cannot.
bool readWholeFile(const std::string& path, std::string& text, std::string& error) {
    std::FILE* file = std::fopen(platform::nativePath(path).c_str(), "rb");
    if (!file) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

// Copies the fields of the library table `name` of the globals into a new
// table on the stack, so a data file that rewrites `string.format` changes
// its own copy and not the one the rest of the program's scripts use.
void pushLibraryCopy(lua_State* L, const char* name) {
    lua_newtable(L);
    lua_getfield(L, LUA_GLOBALSINDEX, name);
    if (lua_type(L, -1) == LUA_TTABLE) {
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, -5);
        }
    }
    lua_pop(L, 1);
}

const char* const kStackFull = "the Lua stack is full";

// A field is read only from a table, and only with room for it on the stack.
void checkIndexable(lua_State* L, int index, const std::string& key) {
    const int type = lua_type(L, index);
    if (type != LUA_TTABLE)
        throw Error((boost::format("field [%1%] read from a %2% value, not from a table") % key %
                     lua_typename(L, type))
                        .str());
    if (!lua_checkstack(L, 1)) throw Error(kStackFull);
}

}  // namespace

// ---- State --------------------------------------------------------------------

State::State() {
    L_ = luaL_newstate();
    if (!L_) throw Error("no Lua state could be made");
    luaL_openlibs(L_);
    lua_atpanic(L_, panic);

    // Remember what the libraries defined, so data files can only add names.
    lua_pushnil(L_);
    while (lua_next(L_, LUA_GLOBALSINDEX) != 0) {
        if (lua_type(L_, -2) == LUA_TSTRING) libraryNames_.insert(lua_tostring(L_, -2));
        lua_pop(L_, 1);
    }
}

State::~State() { close(); }

State& State::instance() {
    static State state;
    return state;
}

void State::close() {
    if (L_) lua_close(L_);
    L_ = nullptr;
}

StackValue State::global(const std::string& name) {
    if (!L_) throw Error("global [" + name + "] read from a closed Lua state");
    if (!lua_checkstack(L_, 1)) throw Error(kStackFull);
    lua_getfield(L_, LUA_GLOBALSINDEX, name.c_str());
    return StackValue(L_, lua_gettop(L_));
}

int State::doFile(const std::string& path) {
    if (!L_) return 1;
    if (luaL_loadfile(L_, platform::nativePath(path).c_str()) != 0 || lua_pcall(L_, 0, 0, 0) != 0) {
        logFileError(path, errorText(L_));
        lua_pop(L_, 1);
        return 1;
    }
    return 0;
}

void State::pushDataEnvironment() {
    // Only what an assignment of tables, numbers and strings could need.
    static const char* const kFunctions[] = {"pairs",    "ipairs", "next",   "type",
                                             "tonumber", "tostring", "select", "unpack"};
    static const char* const kLibraries[] = {"string", "math", "table"};
    lua_newtable(L_);
    for (const char* name : kFunctions) {
        lua_getfield(L_, LUA_GLOBALSINDEX, name);
        lua_setfield(L_, -2, name);
    }
    for (const char* name : kLibraries) {
        pushLibraryCopy(L_, name);
        lua_setfield(L_, -2, name);
    }
}

int State::doDataFile(const std::string& path) {
    if (!L_) return 1;
    std::string text, error;
    if (!readWholeFile(path, text, error)) {
        logFileError(path, error);
        return 1;
    }
    // A precompiled chunk can break out of any environment in this Lua
    // version; the game only ever writes text.
    if (!text.empty() && text[0] == LUA_SIGNATURE[0]) {
        logFileError(path, "precompiled chunks are not accepted in data files");
        return 1;
    }
    if (!lua_checkstack(L_, 10)) {
        logFileError(path, "stack overflow");
        return 1;
    }
    int base = lua_gettop(L_);
    std::string chunkName = "@" + path;
    if (luaL_loadbuffer(L_, text.data(), text.size(), chunkName.c_str()) != 0) {
        logFileError(path, errorText(L_));
        lua_settop(L_, base);
        return 1;
    }
    pushDataEnvironment();
    lua_pushvalue(L_, -1);
    lua_insert(L_, -3);  // environment, chunk, environment
    lua_setfenv(L_, -2);
    if (lua_pcall(L_, 0, 0, 0) != 0) {
        logFileError(path, errorText(L_));
        lua_settop(L_, base);
        return 1;
    }
    // The environment is left; hand what the file assigned to the globals.
    lua_pushnil(L_);
    while (lua_next(L_, -2) != 0) {
        if (lua_type(L_, -2) == LUA_TSTRING && !libraryNames_.count(lua_tostring(L_, -2))) {
            lua_pushvalue(L_, -2);
            lua_pushvalue(L_, -2);
            lua_rawset(L_, LUA_GLOBALSINDEX);
        }
        lua_pop(L_, 1);
    }
    lua_settop(L_, base);
    return 0;
}

// ---- StackValue -------------------------------------------------------------------

StackValue::StackValue(lua_State* L, int index) : L_(L), index_(index), prev_(this), next_(this) {
    if (L_ && index_ < 0 && index_ > LUA_REGISTRYINDEX) index_ = lua_gettop(L_) + 1 + index_;
}

StackValue::StackValue(const StackValue& other)
    : L_(other.L_), index_(other.index_), prev_(this), next_(this) {
    join(other);
}

StackValue& StackValue::operator=(const StackValue& other) {
    if (this == &other) return *this;
    leave();
    L_ = other.L_;
    index_ = other.index_;
    join(other);
    return *this;
}

StackValue::~StackValue() { leave(); }

void StackValue::join(const StackValue& other) {
    prev_ = &other;
    next_ = other.next_;
    other.next_->prev_ = this;
    other.next_ = this;
}

void StackValue::leave() {
    if (next_ != this) {
        prev_->next_ = next_;
        next_->prev_ = prev_;
        prev_ = next_ = this;
        return;
    }
    // The last copy: give the slot back. Values die in any order but the
    // stack only shrinks from the top, so the slot becomes a marker and
    // every marker on top of the stack goes.
    if (!L_ || index_ <= 0 || index_ > lua_gettop(L_)) return;
    if (lua_checkstack(L_, 1)) {
        lua_pushlightuserdata(L_, const_cast<char*>(&kReleaseMarker));
        lua_replace(L_, index_);
    } else if (index_ != lua_gettop(L_)) {
        return;  // no room for the marker; the slot stays taken
    } else {
        lua_pop(L_, 1);
    }
    int top = lua_gettop(L_);
    int count = 0;
    while (count < top && isReleaseMarker(L_, top - count)) ++count;
    lua_pop(L_, count);
}

int StackValue::toInt() const {
    double value = lua_tonumber(L_, index_);
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

double StackValue::toNumber() const { return lua_tonumber(L_, index_); }

bool StackValue::toBool() const {
    if (lua_type(L_, index_) == LUA_TBOOLEAN) return lua_toboolean(L_, index_) != 0;
    return lua_tonumber(L_, index_) != 0;
}

int StackValue::length() const { return static_cast<int>(lua_objlen(L_, index_)); }

int StackValue::type() const { return lua_type(L_, index_); }

std::string StackValue::toString() const {
    int t = lua_type(L_, index_);
    if (t != LUA_TSTRING && t != LUA_TNUMBER) return std::string();
    const char* text = lua_tostring(L_, index_);
    return text ? std::string(text) : std::string();
}

StackValue StackValue::operator[](int key) const {
    checkIndexable(L_, index_, std::to_string(key));
    lua_pushinteger(L_, key);
    lua_gettable(L_, index_);
    return StackValue(L_, lua_gettop(L_));
}

StackValue StackValue::operator[](const char* key) const {
    checkIndexable(L_, index_, key);
    lua_pushstring(L_, key);
    lua_gettable(L_, index_);
    return StackValue(L_, lua_gettop(L_));
}

std::vector<std::string> StackValue::keys() const {
    std::vector<std::string> names;
    if (lua_type(L_, index_) != LUA_TTABLE || !lua_checkstack(L_, 2)) return names;
    // The traversal goes on with the key exactly as `next` returned it, so a
    // key of another type neither breaks it nor is turned into text; only
    // string keys are reported.
    lua_pushnil(L_);
    while (lua_next(L_, index_) != 0) {
        if (lua_type(L_, -2) == LUA_TSTRING) names.emplace_back(lua_tostring(L_, -2));
        lua_pop(L_, 1);
    }
    return names;
}

StackValue descriptorEntry(const char* tableName, const std::string& name) {
    StackValue table = State::instance().global(tableName);
    return table.isTable() ? table[name] : table;
}

}  // namespace Lua
}  // namespace zest
