// The thin Lua 5.1 binding: a state that runs files, a handle to one value on
// a state's stack, and one exception. Scripts are data; nothing of the
// program is registered into Lua.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct lua_State;

namespace zest {
namespace Lua {

// Thrown when a value that must be a table is not one, when the stack has no
// room, or when no state exists; the message says which, and for a field
// read from a value that is no table, the field's key and the value's type.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

class StackValue;

class State {
public:
    // A new state with the whole standard library; throws Lua::Error when
    // none can be made.
    State();
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // The process-wide state (descriptor tables, configuration).
    static State& instance();

    void close();
    // Pushes the global `name`; nil when there is none.
    StackValue global(const std::string& name);
    // Loads and runs the file in protected mode; 0 on success, 1 on failure
    // (logged at Error with Lua's message).
    int doFile(const std::string& path);
    // Runs one of the game's own files (configuration, options, profiles) as
    // data: the chunk sees only harmless basics (no os, io, package, debug,
    // require, dofile, loadfile, load, loadstring), precompiled chunks are
    // refused, and on success every global it assigned becomes a global of
    // this state, readable through `global`. 0 on success, 1 on failure
    // (logged at Error like `doFile`; nothing is kept from a failed file).
    int doDataFile(const std::string& path);

    lua_State* raw() const { return L_; }

private:
    void pushDataEnvironment();

    lua_State* L_ = nullptr;
    // The globals the libraries opened; a data file cannot replace them.
    std::set<std::string> libraryNames_;
};

class StackValue {
public:
    StackValue(lua_State* L, int index);
    StackValue(const StackValue& other);
    StackValue& operator=(const StackValue& other);
    ~StackValue();

    int toInt() const;
    double toNumber() const;
    bool toBool() const;
    int length() const;
    int type() const;
    std::string toString() const;
    bool isTable() const { return type() == 5; }
    bool isNil() const { return type() == 0; }

    // Reads a field of a table; throws Lua::Error when this is not a table
    // or the stack cannot grow.
    StackValue operator[](int key) const;
    StackValue operator[](const char* key) const;
    StackValue operator[](const std::string& key) const { return (*this)[key.c_str()]; }

    // The string keys of a table in traversal order.
    std::vector<std::string> keys() const;

    lua_State* state() const { return L_; }
    int index() const { return index_; }

private:
    void join(const StackValue& other);
    void leave();

    lua_State* L_;
    int index_;
    mutable const StackValue* prev_;
    mutable const StackValue* next_;
};

// The entry `name` of the shared state's global table `tableName` (a
// descriptor such as NODES or FX); nil when the entry is missing or the
// table itself is, so a missing table reads like a missing entry instead of
// ending the program.
StackValue descriptorEntry(const char* tableName, const std::string& name);

}  // namespace Lua
}  // namespace zest
