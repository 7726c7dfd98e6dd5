/*
 * Maps texture names to platform handles and hands them out for drawing. A request looks in the
 * registry first, then reads the file name and group from the Lua table TEXTURES, loads the file
 * and registers it. All functions share the one registry from manager(), which initTextures must
 * fill first so that misses have a placeholder to fall back on. Freeing an entry moves the
 * generation on, which tells holders of handles to ask again.
 */
#include "z_texture.h"

#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/system.h"
#include "z_core.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_readers.h"

namespace zest {

namespace {

struct TextureEntry {
    platform::Texture handle = 0;
    int group = 0;
};

// One registry for the whole run; its order means nothing.
struct TextureManager {
    std::unordered_map<std::string, TextureEntry> entries;
    platform::Texture defaultHandle = 0;
    // Rises when an entry is freed or the registry restarts. Loading leaves it alone, since a new
    // entry makes no earlier handle stale.
    int generation = 0;
};

TextureManager& manager() {
    static TextureManager m;
    return m;
}

// Red, green on the top row, blue, white below: impossible to miss on screen.
const std::uint32_t kPlaceholderPixels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};

// Returns copies of the names because freeTexture erases from the map, which would break a loop
// running over it.
std::vector<std::string> registeredNames(bool onlyGroup, int group) {
    std::vector<std::string> names;
    for (const auto& e : manager().entries)
        if (!onlyGroup || e.second.group == group) names.push_back(e.first);
    return names;
}

}  // namespace

void initTextures() {
    TextureManager& m = manager();
    m.entries.clear();
    m.defaultHandle = 0;
    // Counted on rather than set back to 0, so that a handle read before the restart is still seen
    // as old.
    ++m.generation;
    m.entries["null_texture"] = TextureEntry{0, kProtectedTextureGroup};

    platform::Platform* p = platformInterface();
    platform::Texture tex = p ? p->createTexture(2, 2) : 0;
    if (tex) {
        if (std::uint32_t* pixels = p->lockTexture(tex, false)) {
            // Rows are of the stored width, which may be wider than 2.
            int pitch = p->textureWidth(tex, false);
            // With a smaller pitch the second row would overwrite pixels of the first.
            if (pitch < 2) pitch = 2;
            pixels[0] = kPlaceholderPixels[0];
            pixels[1] = kPlaceholderPixels[1];
            // The second row starts one pitch further on: with a stored width of 4 it is pixels 4
            // and 5.
            pixels[pitch] = kPlaceholderPixels[2];
            pixels[pitch + 1] = kPlaceholderPixels[3];
            p->unlockTexture(tex);
        }
    }
    m.entries["default_texture"] = TextureEntry{tex, kProtectedTextureGroup};
    m.defaultHandle = tex;
}

platform::Texture loadTexture(const std::string& name) {
    TextureManager& m = manager();
    auto it = m.entries.find(name);
    if (it != m.entries.end()) return it->second.handle;

    std::string file;
    int group = 0;
    {
        // The file name and group are copied out, so nothing below needs the Lua value, which ends
        // with this block.
        Lua::StackValue desc = Lua::descriptorEntry("TEXTURES", name);
        if (!desc.isTable()) {
            ZLOGF(kLogError, boost::format("no such texture descriptor [%1%]") % name);
            return 0;
        }
        file = luaToString(desc["file"]);
        group = desc["id"].toInt();
    }

    platform::Platform* p = platformInterface();
    platform::Texture tex = p ? p->loadTexture(platform::nativePath(file)) : 0;
    if (!tex) {
        // Nothing is registered, so a later request tries the file again.
        ZLOGF(kLogError, boost::format("can't load texture [%1%]") % platform::nativePath(file));
        return 0;
    }
    // The group comes straight from the descriptor's `id`; an `id` equal to kProtectedTextureGroup
    // would make freeTexture refuse the entry.
    m.entries[name] = TextureEntry{tex, group};
    return tex;
}

// After a failed load the name stays unregistered, so each later call with loadWhenMissing tries
// the file and logs the error again.
platform::Texture textureHandle(const std::string& name, bool loadWhenMissing) {
    TextureManager& m = manager();
    auto it = m.entries.find(name);
    if (it != m.entries.end()) return it->second.handle;  // 0 for "null_texture" on purpose

    platform::Texture tex = 0;
    if (loadWhenMissing) {
        tex = loadTexture(name);
    } else {
        ZLOGF(kLogWarning, boost::format("texture [%1%] not loaded. Can't return handle") % name);
    }
    return tex ? tex : m.defaultHandle;
}

platform::Texture defaultTextureHandle() { return manager().defaultHandle; }

// Gathers the names first and loads them once the Lua table value is gone. A name already
// registered costs only a lookup, and one failed file does not stop the rest.
void loadTextureGroup(int group) {
    std::vector<std::string> names;
    {
        Lua::StackValue table = Lua::State::instance().global("TEXTURES");
        for (const std::string& name : table.keys()) {
            Lua::StackValue desc = table[name];
            if (desc.isTable() && desc["id"].toInt() == group) names.push_back(name);
        }
    }
    for (const std::string& name : names) loadTexture(name);
}

void freeTexture(const std::string& name) {
    TextureManager& m = manager();
    auto it = m.entries.find(name);
    if (it == m.entries.end()) {
        ZLOGF(kLogWarning,
              boost::format("can't free texture [%1%]. texture wasn't loaded.") % name);
        return;
    }
    if (it->second.group == kProtectedTextureGroup) return;
    // The handle is read through the iterator, so this must come before the erase. Without a
    // platform the entry is still removed.
    if (platform::Platform* p = platformInterface()) p->freeTexture(it->second.handle);
    m.entries.erase(it);
    ++m.generation;
}

void freeTextureGroup(int group) {
    for (const std::string& name : registeredNames(true, group)) freeTexture(name);
}

// The built-in names are in the list too; freeTexture passes over them.
void freeAllTextures() {
    for (const std::string& name : registeredNames(false, 0)) freeTexture(name);
}

int textureGeneration() { return manager().generation; }

}  // namespace zest
