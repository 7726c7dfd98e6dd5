// The tip catalogue: for every tip, the condition under which an offer of it
// is accepted, asked by `TipManager::offerTip` after its general drop rules
// (shown before, switched off, already waiting, no room, and for level tips
// 6 to 64 a level that runs with no end requested). The conditions read the
// level's context and panels, the field, the campaign position and which
// tips were shown; a tip without a condition is never queued by an offer.
#pragma once

#include <vector>

namespace level_windows {

// Whether tip `id`'s own condition holds now. A condition about a spot of
// the field (the coin of tip 6, the lightning of tip 10) sets (x, y) to its
// screen position, the tip's arrow target.
bool catalogueConditionHolds(int id, int& x, int& y);

// A level tip whose condition is the level's name (a "NEED_" name is a
// level of that very name), and perhaps an earlier tip shown (-1: none).
struct NamedTip {
    int id;
    const char* level;
    int after;
};
const std::vector<NamedTip>& namedTips();

// What a level tip's condition ties it to, which the content's checks read
// too: the level it comes in (null: any), the tip shown before it (-1:
// none), and the slot of the heroes panel whose hero's first rank brings it
// (-1: none) with that hero (null: any hero).
struct TipBinding {
    const char* level = nullptr;
    int after = -1;
    int heroSlot = -1;
    const char* hero = nullptr;
};
TipBinding tipBinding(int id);

// Tips that no offer ever queues (shown another way, or not at all).
bool isTipNeverQueued(int id);

}  // namespace level_windows
