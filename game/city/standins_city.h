// ---------------------------------------------------------------------------
// STAND-INS for the parts of the city not built yet: its houses, the person
// info window, the map messages, the festival and the castle. Each does the least the city relies
// on and records its call in `standInCalls()` (shell/standins.h); the real modules replace this
// header.
// ---------------------------------------------------------------------------
#pragma once

#include <string>
#include <vector>

namespace city {

struct ObjectHooks;

// The houses of the city: hiding one notes "M_HOUSES::hideHouse <index>",
// a refresh "M_HOUSES::refresh <keep>"; every house stands at the screen's
// centre (512, 384).
namespace M_HOUSES {
void hideHouse(int index);
void refresh(bool keep);
void centerPos(int index, float& x, float& y);
}  // namespace M_HOUSES

// The people's opinions: notes "M_MAN::updateOpinion <index>".
namespace M_MAN {
void updateOpinion(int index);
}

// The person info window, window 30: never appearing here.
namespace M_MAN_INFO {
bool isAppearing();
}

// The map messages: a board of ten without bubbles and without the
// profile's mirror. A post onto a full board is dropped. Play opens the
// oldest message in the message window (through the city's hooks) and takes
// it off the board; `messageWaiting` (set by tests) makes Play find one
// without opening anything. Notes "M_MSG::openOldestBeforePlay" and
// "M_MSG::post <place> <number> <name> <with pause>".
namespace M_MSG {
constexpr int kBoardSize = 10;
struct PostedMessage {
    std::string placeName;  // "house" or "build"
    int placeNumber = 0;
    std::string name;
    bool withPause = false;
};
bool anyActive();
void post(const std::string& placeName, int placeNumber, const std::string& name, bool withPause);
const std::vector<PostedMessage>& board();
bool openOldestBeforePlay();
bool& messageWaiting();
}  // namespace M_MSG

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
