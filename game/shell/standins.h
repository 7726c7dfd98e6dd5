// ---------------------------------------------------------------------------
// STAND-INS: the least the shell needs of parts of the game that are not
// built yet, and the record every stand-in notes its calls in. Each goes
// when its owner lands; nothing may rely on more than what is declared here.
// A subsystem's stand-ins live in its own folder, in a standins* file:
// level_windows/standins_game_help.h, level_windows/standins_tips.h,
// city/standins_city.h, city_windows/standins_city_windows.h,
// wall/standins_wall.h, frontend/standins_front.h and
// frontend/standins_trophies.h.
// ---------------------------------------------------------------------------
#pragma once

#include <string>
#include <vector>

namespace shell {

// Every stand-in service appends its name (as "M_MAP::open" or
// "A35_LEVEL_START::open") here when called, so tests can see which services a caller
// used and in what order.
std::vector<std::string>& standInCalls();

// Help window: the page id of a help page key ("mode_normal" 0, "mode_med"
// 1, "mode_bonus" 2, "mode_puzzle" 3, "el_coin" 4); 0 for any other key.
int helpPageIdFromKey(const std::string& key);

}  // namespace shell
