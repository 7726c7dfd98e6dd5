#include "z_wallpaper.h"

#include <boost/algorithm/string.hpp>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "platform/process.h"
#include "platform/system.h"
#include "z_core.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_safe_file.h"
#include "z_userdir.h"

namespace zest {

namespace {

const char* const kDesktopFile = "/desktop.lua";
const char* const kDesktopTable = "DESKTOP";

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// "file://" and the absolute path, with every byte outside the unreserved
// set percent-encoded (the game's folder name has a space).
std::string fileUri(const std::string& pathIn) {
    std::string path = platform::nativePath(pathIn);
    if (path.empty() || path[0] != '/') {
        if (path.compare(0, 2, "./") == 0) path.erase(0, 2);
        path = platform::currentDir() + "/" + path;
    }
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : path) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri;
}

// Keeps the two desktop values of the mode in our own settings file; the
// messages name the place they had in the system's settings.
bool storeDesktopValues(const char* tile, const char* style) {
    std::string folder = userFolder();
    if (folder.empty()) {
        ZLOG(kLogError, "reg key \"Control Panel\" has not been opened");
        return false;
    }
    const std::string text =
        (boost::format("%1% = {\nTileWallpaper = \"%2%\";\nWallpaperStyle = \"%3%\";\n};\n") %
         kDesktopTable % tile % style)
            .str();
    if (!writeFileAtomically(folder + kDesktopFile, text)) {
        ZLOG(kLogError, "reg key \"Control Panel\\Desktop\" has not been opened");
        return false;
    }
    return true;
}

// The desktops that take their wallpaper from the background settings we
// write: GNOME and the desktops built on it, which name it in their list.
bool isSettingsDesktop(const std::string& name) {
    static const char* const kDesktops[] = {"GNOME", "Unity"};
    for (const char* d : kDesktops)
        if (boost::iequals(name, d)) return true;
    return false;
}

}  // namespace

bool convertImageToBmp(const std::string& imagePath, const std::string& bitmapPath) {
    platform::Platform* p = platformInterface();
    if (!p) return false;
    platform::Texture tex = p->loadTexture(platform::nativePath(imagePath));
    if (!tex) return false;
    const int width = p->textureWidth(tex, true);
    const int height = p->textureHeight(tex, true);
    const int stride = p->textureWidth(tex, false);
    const int storedHeight = p->textureHeight(tex, false);
    if (width <= 0 || height <= 0 || width > stride || height > storedHeight) {
        p->freeTexture(tex);
        return false;
    }
    const std::uint32_t rowSize = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(rowSize) * height, 0);
    const std::uint32_t* texels = p->lockTexture(tex, true);
    if (!texels) {
        p->freeTexture(tex);
        return false;
    }
    for (int r = 0; r < height; ++r) {
        const std::uint32_t* src = texels + static_cast<size_t>(r) * stride;
        std::uint8_t* dst = pixels.data() + static_cast<size_t>(height - 1 - r) * rowSize;
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = src[x];
            *dst++ = static_cast<std::uint8_t>(argb & 0xFF);
            *dst++ = static_cast<std::uint8_t>((argb >> 8) & 0xFF);
            *dst++ = static_cast<std::uint8_t>((argb >> 16) & 0xFF);
        }
    }
    p->unlockTexture(tex);
    p->freeTexture(tex);

    std::vector<std::uint8_t> header;
    header.reserve(54);
    put16(header, 0x4D42);
    put32(header, 54 + static_cast<std::uint32_t>(pixels.size()));
    put16(header, 0);
    put16(header, 0);
    put32(header, 54);
    put32(header, 40);
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    put16(header, 1);
    put16(header, 24);
    for (int i = 0; i < 6; ++i) put32(header, 0);

    // Written whole and renamed into place, as the saves are: a link at the
    // name is replaced, never written through.
    std::string bytes(header.begin(), header.end());
    bytes.append(pixels.begin(), pixels.end());
    return writeFileAtomically(bitmapPath, bytes);
}

bool desktopTakesWallpaper() {
    const char* current = std::getenv("XDG_CURRENT_DESKTOP");
    std::vector<std::string> names;
    if (current) boost::split(names, current, [](char c) { return c == ':'; });
    for (const std::string& name : names)
        if (isSettingsDesktop(name)) return true;
    return false;
}

WallpaperOutcome setDesktopWallpaper(const std::string& bitmapPath, int mode) {
    // TileWallpaper, WallpaperStyle and the desktop's own name of the mode.
    struct Mode {
        const char* tile;
        const char* style;
        const char* options;
    };
    static const Mode kModes[3] = {
        {"0", "2", "stretched"},
        {"0", "0", "centered"},
        {"1", "0", "wallpaper"},
    };
    if (mode < 0 || mode > 2) return WallpaperOutcome::Failed;
    const Mode& m = kModes[mode];
    if (!storeDesktopValues(m.tile, m.style)) return WallpaperOutcome::Failed;

    // Other desktops keep their own settings: the calls below would succeed
    // there and change nothing on the screen.
    if (!desktopTakesWallpaper()) {
        const char* current = std::getenv("XDG_CURRENT_DESKTOP");
        ZLOGF(kLogNotice, boost::format("the desktop [%1%] keeps its own wallpaper: the picture "
                                        "stays in [%2%]") %
                              (current ? current : "") % platform::nativePath(bitmapPath));
        return WallpaperOutcome::PictureKept;
    }
    if (platform::findProgram("gsettings").empty()) {
        ZLOG(kLogWarning, "setting the desktop wallpaper is not supported on this desktop");
        return WallpaperOutcome::PictureKept;
    }
    const std::string schema = "org.gnome.desktop.background";
    const std::string uri = fileUri(bitmapPath);
    if (platform::runProgram({"gsettings", "set", schema, "picture-options", m.options}) != 0 ||
        platform::runProgram({"gsettings", "set", schema, "picture-uri", uri}) != 0) {
        ZLOGF(kLogError, boost::format("desktop wallpaper [%1%] has not been set") %
                             platform::nativePath(bitmapPath));
        return WallpaperOutcome::Failed;
    }
    // Newer desktops keep a second picture for the dark style; older ones
    // lack the key, which is no failure.
    platform::runProgram({"gsettings", "set", schema, "picture-uri-dark", uri});
    return WallpaperOutcome::Set;
}

std::string desktopSetting(const std::string& name) {
    std::string folder = userFolder();
    if (folder.empty()) return std::string();
    Lua::State state;
    if (state.doDataFile(folder + kDesktopFile, {kDesktopTable}) != 0) return std::string();
    Lua::StackValue table = state.global(kDesktopTable);
    return table.isTable() ? table[name].toString() : std::string();
}

}  // namespace zest
