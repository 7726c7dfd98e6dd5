/*
 * Holds the one shared level record and turns a mode name into its kind.
 */
#include "level/level_context.h"

#include "shell/module_state.h"

namespace level {

namespace {

shell::ModuleState<LevelContext> g_context;

}  // namespace

LevelContext& levelContext() { return *g_context; }

LevelModeKind levelModeOf(const std::string& modeName) {
    if (modeName == "normal" || modeName == "med") return LevelModeKind::Normal;
    if (modeName == "bonus") return LevelModeKind::Bonus;
    if (modeName == "puzzle") return LevelModeKind::Puzzle;
    // An empty name, as from a level without a mode entry, ends here.
    return LevelModeKind::NoField;
}

}  // namespace level
