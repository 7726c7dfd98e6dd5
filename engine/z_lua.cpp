#include "z_lua.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <lua.hpp>
#include <string_view>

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
    ZLOGF(kLogError, boost::format("can't do lua file [%1%]. error: %2%") %
                         platform::nativePath(path) % message);
}

// ---- content files ------------------------------------------------------------

// The reasons a content file is refused before Lua sees it, as they end
// Lua's words "cannot open comics.lua: a FIFO, not a plain file" and
// "cannot read comics.lua: a compiled Lua chunk, not text"; `fileErrorOf`
// reads them back.
const char* const kNotPlain = ", not a plain file";
const char* const kCompiledChunk = "a compiled Lua chunk, not text";
// A file that holds nothing but white space would run and leave nothing, so
// that whatever reads it later breaks on some missing table instead of
// naming the file: it is refused as "cannot read comics.lua: the file is
// empty".
const char* const kEmptyFile = "the file is empty";

// Reads what is left of an open file into `text`, closing it; more than
// `maxBytes` (when not negative) stops the read. 0 when read whole, 1 when
// too large, -1 (errno set) when a read failed.
int readOpenFile(int fd, std::string& text, long maxBytes) {
    char buffer[4096];
    int result = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            result = got < 0 ? -1 : 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (maxBytes >= 0 && text.size() > static_cast<std::size_t>(maxBytes)) {
            result = 1;
            break;
        }
    }
    const int readError = errno;
    ::close(fd);
    errno = readError;
    return result;
}

// Loads a content file as Lua's own loader would, under the same chunk
// name ("@" and the path, so that messages read "comics.lua:22: ..."), with
// two differences. The file is opened only when it is a regular file (a
// link to one included), without waiting: a FIFO at its name would hold the
// game for ever, a device would never end. And it is read as text: a
// compiled chunk is refused, as nothing checks that one is sound, and so is
// a file that holds nothing. Pushes the chunk and gives 0, or pushes the
// message and gives Lua's status.
int loadContentFile(lua_State* L, const char* pathIn) {
    const std::string path = platform::nativePath(pathIn);
    platform::OpenRefusal refusal;
    const int fd = platform::openRegularFile(path, refusal);
    if (fd < 0) {
        const std::string reason = refusal.kind == platform::OpenRefusal::Kind::NotRegular
                                       ? refusal.what + kNotPlain
                                       : refusal.what;
        lua_pushfstring(L, "cannot open %s: %s", path.c_str(), reason.c_str());
        return LUA_ERRFILE;
    }
    std::string text;
    if (readOpenFile(fd, text, -1) != 0) {
        lua_pushfstring(L, "cannot read %s: %s", path.c_str(), std::strerror(errno));
        return LUA_ERRFILE;
    }
    // A first line "#..." (a script's interpreter line) is skipped, its line
    // break kept so that the lines keep their numbers.
    std::size_t start = 0;
    if (!text.empty() && text[0] == '#') {
        start = text.find('\n');
        if (start == std::string::npos) start = text.size();
    }
    const std::size_t first = start < text.size() && text[start] == '\n' ? start + 1 : start;
    if (first < text.size() && text[first] == LUA_SIGNATURE[0]) {
        lua_pushfstring(L, "cannot read %s: %s", path.c_str(), kCompiledChunk);
        return LUA_ERRFILE;
    }
    if (text.find_first_not_of(" \t\r\n\f\v", first) == std::string::npos) {
        lua_pushfstring(L, "cannot read %s: %s", path.c_str(), kEmptyFile);
        return LUA_ERRFILE;
    }
    const std::string chunkName = "@" + path;
    return luaL_loadbuffer(L, text.data() + start, text.size() - start, chunkName.c_str());
}

// The `dofile` and `loadfile` of a state that runs content: what one
// content file runs of another is read as the first file was. A name is
// needed; without one Lua's own would read the standard input, which may
// wait for ever.
int contentDofile(lua_State* L) {
    const char* path = luaL_checkstring(L, 1);
    lua_settop(L, 1);
    if (loadContentFile(L, path) != 0) return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

int contentLoadfile(lua_State* L) {
    const char* path = luaL_checkstring(L, 1);
    lua_settop(L, 1);
    if (loadContentFile(L, path) == 0) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

// ---- why a file did not run ---------------------------------------------------

// Lua's words for a file it cannot open or read, "cannot open comics.lua: No
// such file or directory", alike for the file run first and for one it runs
// through dofile: the file and the system's reason.
bool unreadableParts(std::string_view message, std::string_view& file, std::string_view& reason) {
    for (std::string_view start : {"cannot open ", "cannot read ", "cannot reopen "}) {
        if (message.substr(0, start.size()) != start) continue;
        const std::size_t colon = message.rfind(": ");
        if (colon == std::string_view::npos || colon <= start.size()) return false;
        file = message.substr(start.size(), colon - start.size());
        reason = message.substr(colon + 2);
        return true;
    }
    return false;
}

// The place Lua puts before an error, "comics.lua:22: '}' expected": the
// file, the line and the error after them; false when the message has none.
bool placeParts(std::string_view message, std::string_view& file, int& line,
                std::string_view& rest) {
    const std::size_t firstLineEnd = message.find('\n');
    for (std::size_t colon = message.find(':', 1);
         colon != std::string_view::npos && colon < firstLineEnd;
         colon = message.find(':', colon + 1)) {
        std::size_t end = colon + 1;
        long number = 0;
        while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end])) &&
               number <= INT_MAX / 10)
            number = number * 10 + (message[end++] - '0');
        if (end == colon + 1 || message.substr(end, 2) != ": ") continue;
        file = message.substr(0, colon);
        line = static_cast<int>(number);
        rest = message.substr(end + 2);
        return true;
    }
    return false;
}

// The message handler of `State::doFile`'s run: an error without a place
// gets the place of the innermost line of Lua that was running (an
// argument a library function refused, `error` at level 0, an error value
// that is no text). Lua's words for a file it cannot read are left as they
// are: they name the file. Runs inside Lua's error handling, so it
// allocates nothing of its own.
int placeError(lua_State* L) {
    if (!lua_isstring(L, 1)) {
        lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        lua_replace(L, 1);
    }
    std::size_t length = 0;
    const char* text = lua_tolstring(L, 1, &length);
    const std::string_view message(text, length);
    std::string_view file, rest;
    int line = 0;
    lua_settop(L, 1);
    if (unreadableParts(message, file, rest) || placeParts(message, file, line, rest)) return 1;
    lua_Debug ar;
    for (int level = 1; lua_getstack(L, level, &ar); ++level) {
        if (lua_getinfo(L, "Sl", &ar) && ar.currentline > 0) {
            lua_pushfstring(L, "%s:%d: %s", ar.short_src, ar.currentline, text);
            return 1;
        }
    }
    return 1;
}

// Lua's message of a failed run as the player is told it.
FileError fileErrorOf(const std::string& path, const std::string& message) {
    FileError failure;
    std::string_view file, rest;
    int line = 0;
    if (unreadableParts(message, file, rest)) {
        failure.file = std::string(file);
        failure.error = std::string(rest);
        const std::string_view notPlain = kNotPlain;
        if (rest.size() > notPlain.size() &&
            rest.substr(rest.size() - notPlain.size()) == notPlain) {
            failure.kind = FileError::Kind::NotPlain;
            failure.error = std::string(rest.substr(0, rest.size() - notPlain.size()));
        } else if (rest == kCompiledChunk) {
            failure.kind = FileError::Kind::Compiled;
        } else if (rest == kEmptyFile) {
            failure.kind = FileError::Kind::Empty;
        } else {
            failure.kind = platform::fileExists(failure.file) ? FileError::Kind::Unreadable
                                                              : FileError::Kind::Missing;
        }
    } else if (placeParts(message, file, line, rest)) {
        failure.file = std::string(file);
        // Lua cuts a long file name to "..." and its tail: the file that was
        // run is named whole when the tail is its own.
        const std::string native = platform::nativePath(path);
        const std::string_view tail = file.substr(std::min<std::size_t>(3, file.size()));
        if (file.substr(0, 3) == "..." && native.size() >= tail.size() &&
            native.compare(native.size() - tail.size(), tail.size(), tail) == 0)
            failure.file = native;
        failure.line = line;
        failure.error = std::string(rest);
    } else {
        failure.file = platform::nativePath(path);
        failure.error = message;
    }
    return failure;
}

// ---- data files ---------------------------------------------------------------

// The count hook runs after every this many instructions.
constexpr int kHookInterval = 10;

// One data file's own Lua state: a capped allocator, a count hook that
// enforces the instruction budget and the time limit, and only the basics a
// file of assignments could need. The content's shared state never sees the
// file; only the values asked for are copied out of it.
class DataFile {
public:
    DataFile() {
        L_ = lua_newstate(allocate, this);
        if (L_) lua_atpanic(L_, panic);
    }
    ~DataFile() {
        if (L_) lua_close(L_);
    }
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Loads and runs the text; false with Lua's message in `error`.
    bool run(const std::string& path, const std::string& text, std::string& error) {
        if (!L_) {
            error = "no memory for a lua state";
            return false;
        }
        std::string chunkName = "@" + platform::nativePath(path);
        int status = lua_cpcall(L_, openBasics, nullptr);
        if (status == 0) status = luaL_loadbuffer(L_, text.data(), text.size(), chunkName.c_str());
        if (status == 0) {
            deadline_ = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(DataFileLimits::kMaxMilliseconds);
            lua_sethook(L_, countInstructions, LUA_MASKCOUNT, kHookInterval);
            status = lua_pcall(L_, 0, 0, 0);
            lua_sethook(L_, nullptr, 0, 0);
        }
        // What the file holds is allocated by now; the lookups of the copy
        // below may need a little more and must not fail unprotected.
        capped_ = false;
        if (status == 0) return true;
        error = status == LUA_ERRMEM ? (boost::format("needs more than %1% bytes of memory") %
                                        DataFileLimits::kMaxMemoryBytes)
                                           .str()
                                     : errorText(L_);
        return false;
    }

    // Copies the globals `names` of the file into the globals of `to` (nil
    // for those it lacks). All or nothing: false with a reason in `error`
    // leaves `to` as it was.
    bool copyGlobals(const std::vector<std::string>& names, lua_State* to, std::string& error) {
        const int base = lua_gettop(to);
        if (!lua_checkstack(to, static_cast<int>(names.size()) + 8) || !lua_checkstack(L_, 4)) {
            error = "stack overflow";
            return false;
        }
        lua_newtable(to);  // copies made so far, by the address of their original
        const int seen = lua_gettop(to);
        for (const std::string& name : names) {
            lua_getfield(L_, LUA_GLOBALSINDEX, name.c_str());
            bool copied = copyValue(-1, to, seen, 0);
            lua_pop(L_, 1);
            if (!copied) {
                error = copyError_;
                lua_settop(to, base);
                return false;
            }
        }
        for (size_t i = names.size(); i > 0; --i)
            lua_setfield(to, LUA_GLOBALSINDEX, names[i - 1].c_str());
        lua_settop(to, base);
        return true;
    }

private:
    static void* allocate(void* self, void* block, size_t oldSize, size_t newSize) {
        DataFile& file = *static_cast<DataFile*>(self);
        if (newSize == 0) {
            std::free(block);
            file.memory_ -= oldSize;
            return nullptr;
        }
        if (file.capped_ && newSize > oldSize &&
            file.memory_ - oldSize + newSize > DataFileLimits::kMaxMemoryBytes)
            return nullptr;
        void* moved = std::realloc(block, newSize);
        if (moved) file.memory_ = file.memory_ - oldSize + newSize;
        return moved;
    }

    static void countInstructions(lua_State* L, lua_Debug*) {
        void* self = nullptr;
        lua_getallocf(L, &self);
        DataFile& file = *static_cast<DataFile*>(self);
        file.instructions_ += kHookInterval;
        if (file.instructions_ > DataFileLimits::kMaxInstructions)
            luaL_error(L, "more than %d instructions",
                       static_cast<int>(DataFileLimits::kMaxInstructions));
        if (std::chrono::steady_clock::now() > file.deadline_)
            luaL_error(L, "more than %d ms", DataFileLimits::kMaxMilliseconds);
    }

    // Opens the basics and makes a table of the harmless ones the globals
    // of the state, so the chunk loaded next sees nothing else.
    static int openBasics(lua_State* L) {
        static const luaL_Reg kLibraries[] = {{"", luaopen_base},
                                              {LUA_TABLIBNAME, luaopen_table},
                                              {LUA_STRLIBNAME, luaopen_string},
                                              {LUA_MATHLIBNAME, luaopen_math}};
        for (const luaL_Reg& library : kLibraries) {
            lua_pushcfunction(L, library.func);
            lua_pushstring(L, library.name);
            lua_call(L, 1, 0);
        }
        // These loop inside C, where no instruction is counted, for as long
        // as their arguments ask (a repeat count, a backtracking pattern, a
        // sort); removed from the tables themselves, so that the strings'
        // metatable offers them no more than the globals do.
        static const char* const kLooping[][2] = {{"string", "rep"},   {"string", "find"},
                                                  {"string", "match"}, {"string", "gmatch"},
                                                  {"string", "gsub"},  {"table", "sort"}};
        for (const auto& entry : kLooping) {
            lua_getfield(L, LUA_GLOBALSINDEX, entry[0]);
            lua_pushnil(L);
            lua_setfield(L, -2, entry[1]);
            lua_pop(L, 1);
        }
        // Only what an assignment of tables, numbers and strings could need.
        static const char* const kKept[] = {"pairs",    "ipairs",   "next",   "type",
                                            "tonumber", "tostring", "select", "unpack",
                                            "string",   "math",     "table"};
        lua_newtable(L);
        for (const char* name : kKept) {
            lua_getfield(L, LUA_GLOBALSINDEX, name);
            lua_setfield(L, -2, name);
        }
        lua_replace(L, LUA_GLOBALSINDEX);
        return 0;
    }

    // False, with the reason kept for the log, once the copy has gone past
    // one of its bounds: `bytes` more of text would be too many, or so
    // would one more value, or the deadline of the run has passed (looked at
    // every so many values, and before every long text).
    bool withinCopyBounds(size_t bytes) {
        constexpr long kClockInterval = 256;
        constexpr size_t kLongText = 4096;
        if (++copiedValues_ > DataFileLimits::kMaxCopiedValues) {
            copyError_ =
                (boost::format("more than %1% values to copy") % DataFileLimits::kMaxCopiedValues)
                    .str();
            return false;
        }
        if (bytes > DataFileLimits::kMaxCopiedBytes - copiedBytes_) {
            copyError_ = (boost::format("more than %1% bytes of text to copy") %
                          DataFileLimits::kMaxCopiedBytes)
                             .str();
            return false;
        }
        copiedBytes_ += bytes;
        if ((copiedValues_ % kClockInterval == 0 || bytes >= kLongText) &&
            std::chrono::steady_clock::now() > deadline_) {
            copyError_ =
                (boost::format("more than %1% ms") % DataFileLimits::kMaxMilliseconds).str();
            return false;
        }
        return true;
    }

    // Pushes onto `to` a copy of the value at `index` of the file's state:
    // numbers, strings (every byte), booleans and tables of them; anything
    // else becomes nil. `seen` (a table on `to`'s stack) maps each table
    // copied so far, by its address in the file's state, to its copy, so a
    // table the file shares or nests in itself is copied once and stays
    // shared. False, with the reason in `copyError_`, when tables nest
    // deeper than the limit or the copy goes past its bounds; what the copy
    // left on both stacks is then the caller's to drop.
    bool copyValue(int index, lua_State* to, int seen, int depth) {
        if (index < 0) index = lua_gettop(L_) + 1 + index;
        const int type = lua_type(L_, index);
        size_t length = 0;
        const char* bytes = type == LUA_TSTRING ? lua_tolstring(L_, index, &length) : nullptr;
        if (!withinCopyBounds(length)) return false;
        switch (type) {
            case LUA_TNUMBER:
                lua_pushnumber(to, lua_tonumber(L_, index));
                return true;
            case LUA_TBOOLEAN:
                lua_pushboolean(to, lua_toboolean(L_, index));
                return true;
            case LUA_TSTRING:
                lua_pushlstring(to, bytes, length);
                return true;
            case LUA_TTABLE:
                break;
            default:
                lua_pushnil(to);
                return true;
        }
        if (depth >= DataFileLimits::kMaxTableDepth || !lua_checkstack(L_, 3) ||
            !lua_checkstack(to, 4)) {
            copyError_ =
                (boost::format("tables nested deeper than %1%") % DataFileLimits::kMaxTableDepth)
                    .str();
            return false;
        }
        void* original = const_cast<void*>(lua_topointer(L_, index));
        lua_pushlightuserdata(to, original);
        lua_rawget(to, seen);
        if (!lua_isnil(to, -1)) return true;
        lua_pop(to, 1);
        lua_newtable(to);
        lua_pushlightuserdata(to, original);
        lua_pushvalue(to, -2);
        lua_rawset(to, seen);
        lua_pushnil(L_);
        while (lua_next(L_, index) != 0) {
            int keyType = lua_type(L_, -2);
            if (keyType == LUA_TNUMBER || keyType == LUA_TSTRING || keyType == LUA_TBOOLEAN) {
                if (!copyValue(-2, to, seen, depth + 1) || !copyValue(-1, to, seen, depth + 1))
                    return false;
                lua_rawset(to, -3);
            }
            lua_pop(L_, 1);
        }
        return true;
    }

    lua_State* L_ = nullptr;
    size_t memory_ = 0;
    bool capped_ = true;
    long instructions_ = 0;
    // The run's deadline, which the copy after it keeps too.
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now();
    size_t copiedBytes_ = 0;
    long copiedValues_ = 0;
    std::string copyError_;
};

const char* const kStackFull = "the Lua stack is full";

// A field is read only from a table, and only with room for it on the stack.
void checkIndexable(lua_State* L, int index, const std::string& key) {
    const int type = lua_type(L, index);
    if (type != LUA_TTABLE)
        throw Error((boost::format("field [%1%] read from a %2% value, not from a table") % key %
                     lua_typename(L, type))
                        .str(),
                    L);
    if (!lua_checkstack(L, 1)) throw Error(kStackFull, L);
}

}  // namespace

bool readWholeFile(const std::string& pathIn, std::string& text, std::string& error) {
    const std::string path = platform::nativePath(pathIn);
    platform::OpenRefusal refusal;
    const int fd = platform::openRegularFile(path, refusal);
    if (fd < 0) {
        error = "cannot open " + path + ": " + refusal.text();
        return false;
    }
    const int read = readOpenFile(fd, text, DataFileLimits::kMaxFileBytes);
    if (read > 0) {
        error = (boost::format("larger than %1% bytes") % DataFileLimits::kMaxFileBytes).str();
        return false;
    }
    if (read < 0) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

// ---- State --------------------------------------------------------------------

State::State() {
    L_ = luaL_newstate();
    if (!L_) throw Error("no Lua state could be made");
    luaL_openlibs(L_);
    lua_atpanic(L_, panic);
    lua_register(L_, "dofile", contentDofile);
    lua_register(L_, "loadfile", contentLoadfile);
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

void State::collectGarbage() {
    if (L_) lua_gc(L_, LUA_GCCOLLECT, 0);
}

StackValue State::global(const std::string& name) {
    if (!L_) throw Error("global [" + name + "] read from a closed Lua state");
    if (!lua_checkstack(L_, 1)) throw Error(kStackFull, L_);
    lua_getfield(L_, LUA_GLOBALSINDEX, name.c_str());
    return StackValue(L_, lua_gettop(L_));
}

std::string FileError::fault() const {
    switch (kind) {
        case Kind::Missing:
            return "is missing";
        case Kind::Unreadable:
            return (boost::format("cannot be read (%1%)") % error).str();
        case Kind::NotPlain:
            return (boost::format("is not a plain file (%1%)") % error).str();
        case Kind::Compiled:
            return "is a compiled Lua chunk, not text";
        case Kind::Empty:
            return "is empty";
        case Kind::Broken:
            break;
    }
    if (line > 0) return (boost::format("is broken at line %1%: %2%") % line % error).str();
    return (boost::format("is broken: %1%") % error).str();
}

int State::doFile(const std::string& path, FileError* error) {
    std::string message;
    if (!L_) {
        message = "no Lua state is open";
    } else if (!lua_checkstack(L_, 2)) {
        message = kStackFull;
    } else {
        lua_pushcfunction(L_, placeError);
        const int handler = lua_gettop(L_);
        int status = loadContentFile(L_, path.c_str());
        if (status == 0) status = lua_pcall(L_, 0, 0, handler);
        if (status == 0) {
            lua_pop(L_, 1);
            return 0;
        }
        message = errorText(L_);
        lua_pop(L_, 2);
    }
    logFileError(path, message);
    if (error) *error = fileErrorOf(path, message);
    return 1;
}

int State::doDataFile(const std::string& path, const std::vector<std::string>& names) {
    if (!L_) return 1;
    std::string text, error;
    if (!readWholeFile(path, text, error)) {
        logFileError(path, error);
        return 1;
    }
    return doDataText(path, text, names);
}

int State::doDataText(const std::string& path, const std::string& text,
                      const std::vector<std::string>& names) {
    if (!L_) return 1;
    // A precompiled chunk can break out of any environment in this Lua
    // version; the game only ever writes text.
    if (!text.empty() && text[0] == LUA_SIGNATURE[0]) {
        logFileError(path, "precompiled chunks are not accepted in data files");
        return 1;
    }
    std::string error;
    DataFile file;
    if (!file.run(path, text, error) || !file.copyGlobals(names, L_, error)) {
        logFileError(path, error);
        return 1;
    }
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
    size_t length = 0;
    const char* text = lua_tolstring(L_, index_, &length);
    return text ? std::string(text, length) : std::string();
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

StackValue StackValue::operator[](const std::string& key) const {
    checkIndexable(L_, index_, key);
    lua_pushlstring(L_, key.data(), key.size());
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

Anchor::Anchor(const StackValue& value) {
    lua_State* L = value.state();
    if (!L || L != State::instance().raw() || !lua_checkstack(L, 1)) return;
    lua_pushvalue(L, value.index());
    ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
    L_ = L;
}

Anchor::~Anchor() { release(); }

Anchor::Anchor(Anchor&& other) noexcept : L_(other.L_), ref_(other.ref_) {
    other.L_ = nullptr;
    other.ref_ = LUA_NOREF;
}

Anchor& Anchor::operator=(Anchor&& other) noexcept {
    if (this != &other) {
        release();
        L_ = other.L_;
        ref_ = other.ref_;
        other.L_ = nullptr;
        other.ref_ = LUA_NOREF;
    }
    return *this;
}

void Anchor::release() {
    // A closed state took its registry with it.
    if (L_ && L_ == State::instance().raw()) luaL_unref(L_, LUA_REGISTRYINDEX, ref_);
    L_ = nullptr;
    ref_ = LUA_NOREF;
}

bool Anchor::holds(const StackValue& value) const {
    lua_State* L = value.state();
    if (!L_ || L != L_ || L_ != State::instance().raw() || value.isNil() || !lua_checkstack(L, 1))
        return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    const bool same = lua_rawequal(L, -1, value.index()) != 0;
    lua_pop(L, 1);
    return same;
}

StackValue descriptorEntry(const char* tableName, const std::string& name) {
    StackValue table = State::instance().global(tableName);
    return table.isTable() ? table[name] : table;
}

}  // namespace Lua
}  // namespace zest
