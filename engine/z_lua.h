// The thin Lua 5.1 binding: a state that runs files, a handle to one value on
// a state's stack, and one exception. Scripts are data; nothing of the
// program is registered into Lua.
#pragma once

#include <cstddef>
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
    explicit Error(const std::string& message, const lua_State* state = nullptr)
        : std::runtime_error(message), state_(state) {}

    // The state whose value was read (compared, never used: it may be gone
    // by the time the error is caught); null when none was.
    const lua_State* state() const { return state_; }

private:
    const lua_State* state_;
};

class StackValue;

// Why a file did not run, as the player is told: the file that broke (the
// path Lua gave it, relative to the content folder for content; a file run
// by another through dofile names itself, not the file that ran it), the
// line of its first error (0 when none is known) and Lua's words for that
// error.
struct FileError {
    enum class Kind {
        Broken,      // Lua refused it or it failed while it ran
        Missing,     // nothing stands at its name
        Unreadable,  // the system would not let it be read
        NotPlain,    // no plain file: a FIFO, a device, a folder, a link to nowhere...
        Compiled,    // a compiled chunk, not text
        Empty,       // it holds nothing but white space
    };
    Kind kind = Kind::Broken;
    std::string file;
    int line = 0;
    // For a file that cannot be read, the system's reason; for one that is
    // no plain file, what it is ("a FIFO").
    std::string error;

    // What is wrong with `file`, to follow its name: "is broken at line 22:
    // '}' expected near 'x'", "is broken: not enough memory", "is missing",
    // "cannot be read (Permission denied)", "is not a plain file (a FIFO)",
    // "is a compiled Lua chunk, not text" or "is empty".
    std::string fault() const;
};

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
    // (logged at Error with Lua's message, and told in `error` when asked).
    // The file, and every file it runs through `dofile` or loads through
    // `loadfile`, is read only when it is a regular file (a link to one
    // included) and only as text: nothing at a content file's name can hold
    // the game, and a compiled chunk is refused.
    // Lua's message of an error that it gives without a place (one raised
    // in a library function, or by `error` at level 0) gets the place of the
    // innermost line of Lua that was running, so that every failure names a
    // file and, but for a file that cannot be read, a line.
    int doFile(const std::string& path, FileError* error = nullptr);
    // Reads one of the game's own files (configuration, options, profiles)
    // as data and keeps nothing of it but the globals `names`: each becomes a
    // global of this state (nil when the file has none), copied as plain
    // data (numbers, strings, booleans and tables of them; anything else
    // reads as nil). Whatever else the file assigns is dropped. The file runs
    // in a short-lived state of its own, bounded as `DataFileLimits` says
    // (the run and the copy of what it left),
    // and sees only harmless basics (no os, io, package, debug, require,
    // dofile, loadfile, load, loadstring, string.rep, the pattern functions
    // or table.sort); precompiled chunks are refused. 0 on success, 1 on
    // failure (logged at Error like `doFile`; nothing is taken from a failed
    // file).
    int doDataFile(const std::string& path, const std::vector<std::string>& names);
    // The same for a text the game made itself (a save that could not be
    // written yet), named `path` in the log.
    int doDataText(const std::string& path, const std::string& text,
                   const std::vector<std::string>& names);

    // A full garbage collection: what running the content's scripts left
    // behind (their compiled chunks, tables built on the way) is freed now
    // rather than some time later.
    void collectGarbage();

    lua_State* raw() const { return L_; }

private:
    lua_State* L_ = nullptr;
};

// What reading one data file may take. The game's own files need a few
// kilobytes and about a thousand instructions; a file that goes past any
// limit is treated as damaged. The time limit backs up the instruction
// budget for instructions that each touch a lot of data (a comparison or a
// concatenation of long strings).
struct DataFileLimits {
    static constexpr long kMaxFileBytes = 1L << 20;
    static constexpr std::size_t kMaxMemoryBytes = 16u << 20;
    static constexpr long kMaxInstructions = 1000000;
    static constexpr int kMaxMilliseconds = 1000;
    // Tables nested deeper than this are not copied out of the file.
    static constexpr int kMaxTableDepth = 64;
    // What is copied out of the file into the game's state is bounded like
    // the run before it, and by the same deadline: the bytes of every text
    // (each time it is copied: a file may name one long text many times
    // over) and the values (keys included). The game's own files copy a few
    // kilobytes and about a thousand values.
    static constexpr std::size_t kMaxCopiedBytes = kMaxMemoryBytes;
    static constexpr long kMaxCopiedValues = 100000;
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
    // The text of a string or a number, every byte of it (zero bytes
    // included); "" for anything else.
    std::string toString() const;
    bool isTable() const { return type() == 5; }
    bool isNil() const { return type() == 0; }
    // A Lua number (not a text that reads as one).
    bool isNumber() const { return type() == 3; }
    // A Lua string (not a number, which toString would also give as text).
    bool isString() const { return type() == 4; }
    bool isBoolean() const { return type() == 1; }

    // Reads a field of a table; throws Lua::Error when this is not a table
    // or the stack cannot grow. A key given as a std::string is its every
    // byte: "a\0b" is not the key "a".
    StackValue operator[](int key) const;
    StackValue operator[](const char* key) const;
    StackValue operator[](const std::string& key) const;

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

// Keeps one value of the shared state alive in its registry, so that a
// later value can be told to be that very value (raw identity, as a table
// compares in Lua) and not merely one at the same address: an anchored
// table is never collected. Meant for caches of what was read from a table.
// An anchor taken while no state is open holds nothing.
class Anchor {
public:
    Anchor() = default;
    explicit Anchor(const StackValue& value);
    // Gives the registry slot back while the state it was taken in is open.
    ~Anchor();
    Anchor(Anchor&& other) noexcept;
    Anchor& operator=(Anchor&& other) noexcept;
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;

    // True when `value` is the anchored value itself.
    bool holds(const StackValue& value) const;

private:
    void release();

    lua_State* L_ = nullptr;
    int ref_ = -2;  // no reference
};

// Reads the whole file, which may not be larger than a data file may be;
// false with a reason in `error` when it cannot. Only a regular file is
// read (reached through a link or not): a FIFO put at a save file's name
// would otherwise hold the game for ever, waiting for a writer.
bool readWholeFile(const std::string& path, std::string& text, std::string& error);

// The entry `name` of the shared state's global table `tableName` (a
// descriptor such as NODES or FX); nil when the entry is missing or the
// table itself is, so a missing table reads like a missing entry instead of
// ending the program.
StackValue descriptorEntry(const char* tableName, const std::string& name);

}  // namespace Lua
}  // namespace zest
