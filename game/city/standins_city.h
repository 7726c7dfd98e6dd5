// ---------------------------------------------------------------------------
// STAND-INS for the parts of the city not built yet: its houses, the person
// info window, the map messages, the festival and the castle. Each does the least the city relies
// on and records its call in `standInCalls()` (shell/standins.h); the real modules replace this
// header.
// ---------------------------------------------------------------------------
#pragma once

namespace city {

struct ObjectHooks;

// The houses of the city: hiding one notes "M_HOUSES::hideHouse <index>".
namespace M_HOUSES {
void hideHouse(int index);
}

// The person info window, window 30: never appearing here.
namespace M_MAN_INFO {
bool isAppearing();
}

// The map messages: Play finds one waiting only when `messageWaiting` is
// set (by tests; never in the game), and then opens nothing. Notes
// "M_MSG::openOldestBeforePlay".
namespace M_MSG {
bool openOldestBeforePlay();
bool& messageWaiting();
}  // namespace M_MSG

// A build message after a purchase (with pause) or after a level: notes
// "postChapterBuildMessage with pause" or "... without pause"; posts none.
void postChapterBuildMessage(bool withPause);

// The city's festival: notes "M_MAP::startFestival" and "M_MAP::stopFestival".
namespace M_MAP {
void startFestival();
void stopFestival();
}  // namespace M_MAP

// The city's castle: a plate where the castle will stand (node
// "m_castle_plate", hit area "castle" of "map"). A click on it asks for the
// castle screen: behind the main menu by transition 10, behind the city map
// by 15. `setLevel` notes "M_CASTLE::setLevel <celebrate>".
namespace M_CASTLE {
void setLevel(bool celebrate);
// The plate's hooks, set in the castle's place of the scene's passes.
void installPlate(ObjectHooks& hooks);
}  // namespace M_CASTLE

}  // namespace city
