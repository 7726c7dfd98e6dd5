// ---------------------------------------------------------------------------
// STAND-INS for the in-level interface: the medallion, tasks and timer panels
// and the interface controller, with the least the field and the level flow
// read of them. The real panels replace this header.
// ---------------------------------------------------------------------------
#pragma once

#include <string>

namespace level {

namespace G_MED {
extern bool active;                // the panel is shown in this level
extern bool hasMedallion;          // the level's data place a medallion piece
extern std::string pieceNodeName;  // NODES name of a medallion piece
void input();                      // does nothing
}  // namespace G_MED

namespace G_INT_TASK {
extern bool allReached;  // tests set it
bool areAllTasksReached();
void load();  // does nothing
}  // namespace G_INT_TASK

namespace G_INT_TIMER {
extern int turnsLeft;  // the puzzle turns left; tests set it
// What the level has earned so far, not yet counted into the profile.
extern int levelScore;
extern int levelGold;
extern int levelPhoenix;
}  // namespace G_INT_TIMER

namespace G_INTERFACE {
// Each does nothing, except `startPlay`: with no start phase and no
// appearance wave yet, it shows the field and lets the level take moves at
// once.
void load();
void input();
void update();
void stepLevelEnd();
void render();
void leave();
void startPlay();
bool winRunning();  // false
}  // namespace G_INTERFACE

}  // namespace level
