// What every background scene uses to build itself from the background file
// the manager has just run: its globals, the decor loads and node creation,
// each logging what the file lacks so that part stays empty and the level
// plays on.
#pragma once

#include <string>

#include "z_lua.h"
#include "z_node.h"

namespace backgrounds {

// The global `name` of the background state.
zest::Lua::StackValue backgroundGlobal(const std::string& name);

// True when `value` is a table; otherwise logs the file and `name`.
bool isTableOrLogged(const zest::Lua::StackValue& value, const std::string& name);

// Logs a decor table whose reading failed.
void logBrokenDecor(const std::string& name, const std::string& what);

// Loads a decor component from the global table `name`; a missing table, or
// one whose inner tables are missing, leaves the component empty.
template <class Decor>
void loadDecor(Decor& decor, const std::string& name) {
    decor = Decor();
    zest::Lua::StackValue table = backgroundGlobal(name);
    if (!isTableOrLogged(table, name)) return;
    try {
        decor.load(table);
    } catch (const zest::Lua::Error& e) {
        logBrokenDecor(name, e.what());
        decor = Decor();
    }
}

// "scenario_<n>", the scenario table's global name.
std::string scenarioTableName(int scenario);

// A count of the file cut to the storage the scene has for it, with a log
// line when it is larger.
int cappedCount(int count, int max, const std::string& name);

// NODES[name]; a missing descriptor is logged by the factory and gives a
// plain node that draws nothing.
zest::NodePtr sceneNode(const std::string& name);

}  // namespace backgrounds
