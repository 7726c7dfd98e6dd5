// ---------------------------------------------------------------------------
// STAND-INS for the parts of the city not built yet: the people's opinions
// and the map messages. Each does the least the city relies on and records
// its call in `standInCalls()` (shell/standins.h); the real modules replace
// this header.
// ---------------------------------------------------------------------------
#pragma once

#include <string>
#include <vector>

namespace city {

// The people's opinions: notes "M_MAN::updateOpinion <index>".
namespace M_MAN {
void updateOpinion(int index);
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

}  // namespace city
