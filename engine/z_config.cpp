#include "z_config.h"

#include <cstdio>
#include <lua.hpp>
#include <string>

#include "platform/system.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_safe_file.h"
#include "z_userdir.h"

namespace zest {

namespace {

EngineConfig g_config;

const char* const kConfigFile = "/config.lua";
constexpr int kMaxVolume = 100;

// A screen size of 0 or less would open no usable window; such a value keeps
// what the game started with.
void readScreenSize(const Lua::StackValue& table, const char* key, int& value) {
    Lua::StackValue field = table[key];
    int read = field.toInt();
    if (read > 0) {
        value = read;
        return;
    }
    ZLOGF(kLogWarning, boost::format("config value %1% [%2%] is not a positive number, %3% kept") %
                           key % field.toString() % value);
}

// A volume is 0..100 however the file gives it; a value outside is held at
// the nearer end (logged), so nothing reads or writes back a volume of 150.
void readVolume(const Lua::StackValue& table, const char* key, int& value) {
    const Lua::StackValue field = table[key];
    const double number = field.toNumber();
    const int read = field.toInt();  // 0 for no number at all
    value = read < 0 ? 0 : (read > kMaxVolume ? kMaxVolume : read);
    if (value != read || !(number == number))
        ZLOGF(kLogWarning, boost::format("config value %1% [%2%] is outside 0..%3%, %4% is used") %
                               key % field.toString() % kMaxVolume % value);
}

// The colour depths the game offers (the options' quality switch). A number
// is held to the nearer of the two; a value that is no number (or none)
// keeps what the game started with. A value changed is logged, so
// "config.lua" never gets back a depth that no screen has.
void readDepth(const Lua::StackValue& table, int& value) {
    constexpr int kLow = 16, kHigh = 32;
    const Lua::StackValue field = table["screen_bpp"];
    if (field.isNil()) return;
    const double number = field.toNumber();
    const bool isNumber = field.isNumber() && number == number;
    const int read = isNumber ? (number <= (kLow + kHigh) / 2 ? kLow : kHigh) : value;
    if (!isNumber || number != read)
        ZLOGF(kLogWarning,
              boost::format("config value screen_bpp [%1%] is not a depth the game offers "
                            "(%2% or %3%), %4% is used") %
                  field.toString() % kLow % kHigh % read);
    value = read;
}

}  // namespace

EngineConfig& engineConfig() { return g_config; }

void setEngineDefaults() { g_config = EngineConfig(); }

void loadConfig() {
    Lua::State& lua = Lua::State::instance();
    const std::string folder = userFolder();
    // A CONFIG left from an earlier read must not stand in for this file.
    lua_pushnil(lua.raw());
    lua_setglobal(lua.raw(), "CONFIG");
    if (folder.empty()) {
        ZLOG(kLogNotice, "no user folder, so no config file: the start values are used");
        return;
    }
    // The first of the game's own files read at start-up: what an
    // interrupted save left behind goes first.
    removeLeftoverTempFiles(folder);
    // Only CONFIG is taken: the file shares the state of the content, whose
    // tables it must not replace. A first start has no file yet, which is no
    // error: the start values stand until shutdown writes it.
    const std::string path = folder + kConfigFile;
    if (!platform::fileExists(path)) {
        ZLOGF(kLogNotice,
              boost::format("no config file [%1%] yet: the start values are used") % path);
        return;
    }
    const bool read = readSaveFile(lua, path, {"CONFIG"});
    Lua::StackValue config = lua.global("CONFIG");
    if (!config.isTable()) {
        ZLOGF(kLogWarning,
              boost::format(read ? "config file [%1%] sets no CONFIG table: the start values "
                                   "are used"
                                 : "config file [%1%] could not be read: the start values are "
                                   "used") %
                  path);
        return;
    }
    readScreenSize(config, "screen_width", g_config.screenWidth);
    readScreenSize(config, "screen_heigth", g_config.screenHeight);
    readDepth(config, g_config.screenBpp);
    g_config.fullscreen = config["fullscreen"].toBool();
    g_config.customCursor = config["custom_cursor"].toBool();
    readVolume(config, "sound_volume", g_config.soundVolume);
    readVolume(config, "music_volume", g_config.musicVolume);
}

std::string configFilePath() {
    const std::string folder = userFolder();
    return folder.empty() ? std::string() : folder + kConfigFile;
}

std::string configText() {
    std::string text = "CONFIG = {\n";
    text += (boost::format("screen_width = %1%;\n") % g_config.screenWidth).str();
    text += (boost::format("screen_heigth = %1%;\n") % g_config.screenHeight).str();
    text += (boost::format("screen_bpp = %1%;\n") % g_config.screenBpp).str();
    text += (boost::format("fullscreen = %1%;\n") % (g_config.fullscreen ? 1 : 0)).str();
    text += (boost::format("custom_cursor = %1%;\n") % (g_config.customCursor ? 1 : 0)).str();
    text += (boost::format("sound_volume = %1%;\n") % g_config.soundVolume).str();
    text += (boost::format("music_volume = %1%;\n") % g_config.musicVolume).str();
    text += "};\n";
    return text;
}

void saveConfig() {
    const std::string path = configFilePath();
    if (path.empty()) {
        // Start-up stopped before the folder was chosen; there is no place
        // the file may go.
        ZLOG(kLogWarning, "config file not written: no user data folder");
        return;
    }
    // Written whole to a side file and renamed over the old one, so a crash
    // or a full disk never leaves a half-written configuration behind.
    writeFileAtomically(path, configText());
}

}  // namespace zest
