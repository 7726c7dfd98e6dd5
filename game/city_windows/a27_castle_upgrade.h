// Window 27, the castle upgrade choice: over the castle, two parts are
// offered for the next upgrade; the first is selected at open, a click on a
// slot selects it and the ok button confirms (there is no other way out).
// When the dialog has gone the choice is stored, the castle grows by one
// upgrade and the castle builds the part. Two pairs of Greek figures take
// turns beside it on a timer.
#pragma once

#include <array>
#include <string>

#include "shell/dialog.h"
#include "shell/timers.h"
#include "z_gui_button.h"
#include "z_node.h"

namespace city_windows {
namespace A27_CASTLE_UPGRADE {

struct UpgradeChoice {
    zest::Gui::ButtonPtr ok;
    std::array<zest::Gui::ButtonPtr, 2> selectButtons;
    std::array<zest::NodePtr, 2> slots, selects, lights, icons;
    zest::NodePtr cursor;
    std::array<zest::NodePtr, 6> decoration;
    // Left and right figure of pair 0, then of pair 1, each under its holder.
    std::array<zest::NodePtr, 4> greeks, greekHolders;
    std::array<std::string, 2> offeredParts;
    int selectedSlot = 0;
    shell::CountdownTimer startTimer, repeatTimer;
    int nextPair = 1;
    int repeatPause = 0;
};

// Called by the castle when an upgrade can be built. False (and nothing
// opens) when `m_castle.upgrades` does not offer two parts the castle knows
// for the next upgrade.
bool open();
void onOk();
void onSelectFirst();
void onSelectSecond();
void onHoverFirst();
void onHoverSecond();
void onLeave();
shell::Dialog& dialog();
const UpgradeChoice& choice();

}  // namespace A27_CASTLE_UPGRADE
}  // namespace city_windows
