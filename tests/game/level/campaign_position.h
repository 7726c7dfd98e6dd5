// Where in the first chapter's campaign a new player stands, so that the
// level choice names a given level, without the front end.
#pragma once

#include "shell/player_profile.h"

namespace level {
namespace campaign_testing {

struct CampaignPosition {
    const char* level;  // the level the position leads to
    int levelType;      // 0 basic, 1 reserve, 2 extra
    int played;         // levels of that type played before it
    bool medOpen;       // the first medallion slot is open
};

// A fresh profile at `at`.
inline void placePlayerAt(const CampaignPosition& at) {
    shell::PlayerProfile& p = shell::playerProfile();
    p = shell::PlayerProfile();
    p.level_type = at.levelType;
    p.level_basic = at.levelType == 0 ? at.played : 0;
    p.level_reserve = at.levelType == 1 ? at.played : 0;
    p.level_extra = at.levelType == 2 ? at.played : 0;
    p.chapter_med[0] = at.medOpen ? 1 : 0;
}

}  // namespace campaign_testing
}  // namespace level
