/*
 * Reads one display text from the Lua global `texts` in two guarded steps, so a missing sub-table
 * is logged while a missing key passes silently.
 */
#include "shell/window_config.h"

#include <boost/format.hpp>

#include "shell/window_texts.h"
#include "z_log.h"
#include "z_readers.h"

namespace shell {

std::string frontText(const char* table, const char* key) {
    const zest::Lua::StackValue texts = zest::Lua::State::instance().global("texts");
    const zest::Lua::StackValue t = field(texts, table);
    if (!t.isTable())
        ZLOGF(zest::kLogError, boost::format("display texts [texts.%1%] not found") % table);
    return zest::luaToString(field(t, key));
}

}  // namespace shell
