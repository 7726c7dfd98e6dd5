// Window 35, the level start card: shown when a level has been loaded and
// before its clock runs. It names the level and shows what the level asks
// (the rank times and prizes, or the tasks with their prizes, by the level's
// mode) and waits for its ok button or Escape; when its close effect has
// ended, play begins.
#pragma once

#include <string>

#include "level_windows/level_window.h"
#include "z_gui_button.h"

namespace level_windows {

namespace A35_LEVEL_START {
// Opens the card over the paused level; always true.
bool open();
// The ok button and Escape: the card scrolls away and the music goes down.
void beginClose();

// What tests read.
const shell::Dialog& dialog();
int taskRowCount();
zest::Gui::ButtonPtr okButton();
}  // namespace A35_LEVEL_START

// Minutes and seconds of a time in ms, each below 10 with a leading zero,
// seconds truncated: 754000 "12:34", 59999 "00:59", 6000000 "100:00".
std::string cardTime(int ms);

// The three rank times of a level time T: master T, expert T - m% of T,
// hero T - e% of T, in whole-number arithmetic.
struct RankTimes {
    int hero = 0;
    int expert = 0;
    int master = 0;
};
RankTimes rankTimes(int levelTime, int masterPer, int expertPer);

// The music volume the card slides the level music to as it closes: a
// sixth of the level's volume, 3 when that gives 0; 0 (no slide) when the
// music is off.
int closingMusicVolume(int levelMusicVolume);

// One task row of the card, as its nodes show it. The icon names are empty
// where a row has no icon (a task kind without one, the phoenix prize).
struct TaskRow {
    std::string taskIcon;
    std::string taskText;
    std::string prizeIcon;
    std::string prizeNumber;
    std::string prizeText;
};
TaskRow taskRow(int kind, int num, int param, int prizeKind, int prizeAmount);

}  // namespace level_windows
