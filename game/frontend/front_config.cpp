/*
 * Looks up the windows' configuration tables and display texts in the Lua state, logging an error
 * that names the table when it is missing.
 */
#include "frontend/front_config.h"

#include <boost/format.hpp>

#include "shell/window_texts.h"
#include "z_log.h"
#include "z_readers.h"

namespace frontend {

zest::Lua::StackValue windowTable(const char* table) {
    const zest::Lua::StackValue t = shell::configTable(table);
    // Only logged: the value is returned all the same, so a caller that needs a table must test
    // it.
    if (!t.isTable())
        ZLOGF(zest::kLogError, boost::format("configuration table [%1%] not found") % table);
    return t;
}

zest::Lua::StackValue configValue(const char* table, const char* key) {
    return shell::field(windowTable(table), key);
}

std::string frontText(const char* table, const char* key) {
    const zest::Lua::StackValue texts = zest::Lua::State::instance().global("texts");
    const zest::Lua::StackValue t = shell::field(texts, table);
    if (!t.isTable())
        ZLOGF(zest::kLogError, boost::format("display texts [texts.%1%] not found") % table);
    return zest::luaToString(shell::field(t, key));
}

}  // namespace frontend
