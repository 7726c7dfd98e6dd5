// The names the city's buildings carry as labels on their pictures, read
// from the content's one table of building names, so that the map's labels
// say what the shop, the windows and the hover texts say.
#include "building_names.h"

#include <cstdint>
#include <cstdio>
#include <lua.hpp>

namespace artgen {

namespace {

std::map<std::string, std::string> g_names;

// FNV-1a over the pairs in name order: the same table gives the same digest.
std::string digestOf(const std::map<std::string, std::string>& names) {
    std::uint64_t h = 14695981039346656037ull;
    auto add = [&h](const std::string& s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xFF) * 1099511628211ull;
    };
    for (const auto& n : names) {
        add(n.first);
        add(n.second);
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

}  // namespace

bool loadBuildingNames(const std::string& dataDir, std::string& digest) {
    const std::string path = dataDir + "/shared/building_names.lua";
    g_names.clear();
    lua_State* L = luaL_newstate();
    if (!L) return false;
    // The file is a plain table: it runs with no library opened.
    bool ok = luaL_loadfile(L, path.c_str()) == 0 && lua_pcall(L, 0, 1, 0) == 0;
    if (!ok) {
        std::fprintf(stderr, "artgen: cannot read %s: %s\n", path.c_str(),
                     lua_isstring(L, -1) ? lua_tostring(L, -1) : "no message");
    } else if (!lua_istable(L, -1)) {
        std::fprintf(stderr, "artgen: %s does not return a table\n", path.c_str());
        ok = false;
    } else {
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            // lua_tostring would turn a number key into a string in place
            // and confuse lua_next: only string pairs are taken.
            if (lua_type(L, -2) == LUA_TSTRING && lua_type(L, -1) == LUA_TSTRING)
                g_names[lua_tostring(L, -2)] = lua_tostring(L, -1);
            lua_pop(L, 1);
        }
    }
    lua_close(L);
    digest = digestOf(g_names);
    return ok;
}

std::string buildingName(const std::string& building) {
    const auto it = g_names.find(building);
    if (it != g_names.end()) return it->second;
    std::fprintf(stderr, "artgen: building_names.lua names no [%s]: drawn without a label\n",
                 building.c_str());
    return "";
}

}  // namespace artgen
