// STAND-INS: see standins_panels.h.
#include "level/standins_panels.h"

#include "field/field_model.h"
#include "level/level_context.h"

namespace level {

namespace G_MED {
bool active = false;
bool hasMedallion = false;
std::string pieceNodeName;
void input() {}
}  // namespace G_MED

namespace G_INT_TASK {
bool allReached = false;
bool areAllTasksReached() { return allReached; }
void load() {}
}  // namespace G_INT_TASK

namespace G_INT_TIMER {
int turnsLeft = 0;
int levelScore = 0;
int levelGold = 0;
int levelPhoenix = 0;
}  // namespace G_INT_TIMER

namespace G_INTERFACE {
void load() {}
void input() {}
void update() {}
void stepLevelEnd() {}
void render() {}
void leave() {}
void startPlay() {
    field::GameField& f = field::gameField();
    for (field::FieldCell& c : f.cells) c.shown = c.present;
    f.busy.fieldShown = true;
    levelContext.levelRunning = true;
}
bool winRunning() { return false; }
}  // namespace G_INTERFACE

}  // namespace level
