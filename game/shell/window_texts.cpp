/*
 * Reads display texts and configuration values through field, which gives nil instead of indexing
 * something that is no table. Lookups can therefore be chained past a missing part, and only the
 * conversion at the end turns nil into an empty value.
 */
#include "shell/window_texts.h"

#include "shell/game_config.h"
#include "z_log.h"
#include "z_readers.h"

namespace shell {

using zest::Lua::StackValue;

std::string displayText(const std::string& table, const std::string& key) {
    StackValue texts = zest::Lua::State::instance().global("texts");
    return zest::luaToString(field(field(texts, table.c_str()), key.c_str()));
}

StackValue configTable(const char* table) { return shell::gameConfigLua().global(table); }

namespace {
// A nil value: no global has an empty name.
StackValue nil() { return zest::Lua::State::instance().global(""); }
}  // namespace

StackValue field(const StackValue& value, const char* key) {
    return value.isTable() ? value[key] : nil();
}

StackValue field(const StackValue& value, int index) {
    return value.isTable() ? value[index] : nil();
}

StackValue windowTable(const char* table) {
    const StackValue t = configTable(table);
    if (!t.isTable())
        ZLOGF(zest::kLogError, boost::format("configuration table [%1%] not found") % table);
    return t;
}

StackValue configValue(const char* table, const char* key) {
    return field(windowTable(table), key);
}

zest::PointF pointOf(const StackValue& value) { return zest::luaToVector(value); }

std::string formatWithName(const std::string& text, const std::string& name) {
    static const std::string kMarks = "!?.";
    static const std::string kSlot = "%1%";
    std::string own = text;
    const std::size_t at = own.find(kSlot);
    // A text without the slot keeps npos here, which fails the size test below. In "Welcome, %1%!"
    // the slot starts at 9, so after is 12, the "!"; the name "Ann?" erases it and gives "Welcome,
    // Ann?". Only the first slot is looked at.
    const std::size_t after = at == std::string::npos ? at : at + kSlot.size();
    if (!name.empty() && kMarks.find(name.back()) != std::string::npos && after < own.size() &&
        kMarks.find(own[after]) != std::string::npos)
        own.erase(after, 1);
    return formatText(own, name);
}

}  // namespace shell
