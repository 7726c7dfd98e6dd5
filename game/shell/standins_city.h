// ---------------------------------------------------------------------------
// STAND-INS for the city scene and the city map windows. Each does the least
// the shell relies on (opening or closing its window, or nothing) and records
// its call in `standInCalls()` (standins.h); the real modules replace this
// header.
// ---------------------------------------------------------------------------
#pragma once

namespace shell {

// The city scene, window 29.
namespace M_MAP {
void init();         // nothing
void open();         // opens window 29, drawn as a plain backdrop
void close();        // closes window 29
void enableInput();  // nothing
// The number of people in the city.
int peopleCount();
void setPeopleCount(int count);
void recomputeEconomy();  // notes the call, changes nothing
// Windows over the city switch its input off while they are open: notes the
// call, changes nothing.
void disableInput();
}  // namespace M_MAP

// The city's buildings: the workers of a building slot (0 here).
namespace M_BUILD {
int totalWorkers(int slot);
}

// The map result after a level: notes the call, pays nothing (the demo runs
// without `debug.is_mapresult`).
void rollMapResult();

// The city map interface, window 3: a card that says a click plays the next
// level stands for its play button; a click asks for the way into the level
// the campaign position names.
namespace A3_MAP {
void open();      // opens window 3
void closeNow();  // closes window 3
bool update();
bool render();
void postLevelMessages();
void showPanels();
void placeProgressMarkers();
void refreshCoverTexts();
}  // namespace A3_MAP

// Level messages held back while the new town status is shown.
extern bool MapMessagesPending;

// The castle, window 26; where it was entered from (0 main menu, 1 city map)
// and whether its way back reopens the view window.
namespace A26_CASTLE {
void open(int origin);  // opens window 26
void closeNow();        // closes window 26
}  // namespace A26_CASTLE
extern int CastleOrigin;
extern bool castleReturnToView;

namespace A31_VIEW {
void open(int origin);  // opens window 31
void onClosed();        // closes window 31
}  // namespace A31_VIEW

namespace A33_MAP_RESULT {
void open();  // opens window 33
}
namespace A39_NEW_MAN {
void open();  // nothing: no new people to show
}
namespace A45_NEW_STATUS {
void open();  // opens window 45
}

}  // namespace shell
