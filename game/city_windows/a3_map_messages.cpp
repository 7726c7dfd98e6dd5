// The city map's posting of messages onto the city's board: a chapter's build
// messages, one at a time, each handing out one of the chapter's medallion
// levels, and a level's own message after it.
#include <algorithm>
#include <boost/format.hpp>
#include <string>

#include "city/map_messages.h"
#include "city_windows/a3_map.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/window_texts.h"
#include "z_log.h"

namespace city_windows {

namespace {

using zest::Lua::StackValue;

constexpr int kMedFree = 0;
constexpr int kMedWaiting = 1;

// The chapter's list under `table`: g_interface's chapter table or
// levels_build_msg's list. Nil (and a log line) when missing.
StackValue chapterEntry(const char* table, int chapter) {
    const std::string key = (boost::format("chapter_%1%") % chapter).str();
    const StackValue v = shell::field(shell::configTable(table), key.c_str());
    if (!v.isTable())
        ZLOGF(zest::kLogWarning, boost::format("no [%1%.%2%]: no build message") % table % key);
    return v;
}

}  // namespace

void postChapterBuildMessage(bool withPause) {
    if (city::M_MSG::anyActive()) return;
    shell::PlayerProfile& p = shell::playerProfile();
    const int c = p.chapter;
    const StackValue chapter = chapterEntry("g_interface", c);
    if (!chapter.isTable()) return;
    const StackValue open = shell::field(chapter, "build_open");
    const StackValue needs = chapterEntry("levels_build_msg", c);
    const int n = open.isTable() ? open.length() : 0;

    int done = 0;
    int first = -1;  // the first built building without its message
    for (int i = 1; i <= n; ++i) {
        const int id = shell::field(open, i).toInt();
        if (id < 0 || id >= shell::kBuildingCount) {
            ZLOGF(zest::kLogWarning,
                  boost::format("build_open of chapter_%1% names building %2%, outside 0..%3%: "
                                "skipped") %
                      c % id % (shell::kBuildingCount - 1));
            continue;
        }
        if (!p.is_map_build[id]) continue;
        if (p.is_build_msg[id]) {
            ++done;
        } else if (first < 0) {
            first = id;
        }
    }
    if (first < 0) return;
    if (p.level_common < shell::field(needs, done + 1).toInt()) return;

    const int m =
        c >= 0 && c < shell::kChapterCount
            ? std::clamp(shell::gameConfig().chapters[c].med_parts, 0, shell::kChapterMedSlots)
            : 0;
    for (int j = 0; j < m; ++j)
        if (p.chapter_med[j] == kMedWaiting) return;
    for (int j = 0; j < m; ++j) {
        if (p.chapter_med[j] != kMedFree) continue;
        p.chapter_med[j] = kMedWaiting;
        p.is_build_msg[first] = true;
        city::M_MSG::post("build", first, "med", withPause);
        return;
    }
}

namespace A3_MAP {

void postLevelMessages() {
    // The level's own message comes once: the map is reached again by
    // Continue, from the castle and after a restart, and each way posts the
    // level's messages. The level entered names it as due; posted, it is due
    // no more, and entering the level again does not make it due again.
    shell::PlayerProfile& p = shell::playerProfile();
    const std::string name = p.msg_level_due;
    p.msg_level_due.clear();
    if (!name.empty() && p.level_type != 2) {
        const StackValue entry =
            shell::field(shell::configTable("levels_custom_msg"), name.c_str());
        if (entry.isTable() && shell::field(entry, "is_msg").toBool()) {
            const std::string place = shell::field(entry, "place_name").toString();
            const int number = shell::field(entry, "place_num").toInt();
            const bool known =
                (place == "build" && number >= 0 && number < shell::kBuildingCount) ||
                (place == "house" && number >= 0);
            if (known) {
                city::M_MSG::post(place, number, shell::field(entry, "msg_name").toString(), false);
                p.msg_level_posted = name;
            } else {
                ZLOGF(zest::kLogWarning,
                      boost::format("the message of level [%1%] stands on an unknown place "
                                    "[%2% %3%]: not posted") %
                          name % place % number);
            }
        }
    }
    postChapterBuildMessage(false);
}

}  // namespace A3_MAP
}  // namespace city_windows
