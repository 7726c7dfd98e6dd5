// Turns the level data file (globals `tiles` and `predefined_element` of the
// level's own Lua state) and the level's rows of the game configuration
// (`levels_startxy`, `levels_chips`, `levels_ver`, `levels_hints_time`) into
// the level-start state of the field.
#pragma once

#include "z_lua.h"

namespace field {

// Level codes of `predefined_element[i].element`.
enum LevelElementCode : int {
    CodeChipFirst = 0,  // 0..14: a chip of that skin
    CodeChipLast = 14,
    CodeGem = 18,
    CodeStone = 19,
    CodeMonolith0 = 81,  // 81..83: monolith of grade 0..2
    CodeMonolith2 = 83,
    CodeMegaMonolith = 84,
    CodeLock1 = 91,  // 91..95: a lock of 1..5 hits
    CodeLock5 = 95,
    CodeFeather = 99,
    CodeKeepEmpty = 100,
    CodeBlackChipFirst = 200,  // 200..214: a black chip of skin code - 200
    CodeBlackChipLast = 214,
    CodeMedallionPiece = 300,
};

// Called by the level flow once per level start, after the level file ran:
// a fresh field (shell/module_state.h), then the level's flash period, cell
// layout, selection markers, loadFieldLevel, the chip fill, the border and
// the few play values drawn or read per level. Always true.
bool resetFieldForLevel();

// Reads the origin, the spawn schedules, the hint time, the tiles and the
// predefined elements. Positions off the grid and trigger lists beyond 176
// cells are skipped or clamped with a warning. Throws Lua::Error when one of
// the tables it indexes is not a table.
void loadFieldLevel();

}  // namespace field
