// STAND-INS: the least the key bindings, profile and gameplay log need of
// parts of the game that are not built yet. Each goes when its owner lands;
// nothing may rely on more than what is declared here.
#pragma once

#include <string>

namespace shell {

// Stands in for the debug flags that game initialisation reads from the
// `debug` table of "z_game.lua". All false until someone sets them.
struct DebugFlags {
    bool is_gamelog = false;
    bool is_bonus_level_collapse = false;
    bool is_collapse_coins = false;
    bool is_mapresult = false;
    bool is_newman_window = false;
    bool is_cheats = false;
};
extern DebugFlags debugFlags;

// Stands in for the help window's page lookup: the page id of a help page key
// ("mode_normal" 0, "mode_med" 1, "mode_bonus" 2, "mode_puzzle" 3,
// "el_coin" 4); 0 for any other key.
int helpPageIdFromKey(const std::string& key);

}  // namespace shell
