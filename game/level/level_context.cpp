#include "level/level_context.h"

#include "shell/module_state.h"

namespace level {

namespace {

shell::ModuleState<LevelContext> g_context;

}  // namespace

LevelContext& levelContext() { return *g_context; }

}  // namespace level
