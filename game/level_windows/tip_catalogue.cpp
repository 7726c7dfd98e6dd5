#include "level_windows/tip_catalogue.h"

#include <boost/format.hpp>
#include <string>
#include <vector>

#include "field/field_model.h"
#include "level/heroes_panel.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "level_windows/level_window_hooks.h"
#include "level_windows/tip_manager.h"
#include "shell/player_profile.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"

namespace level_windows {

namespace {

// ---- the terms ---------------------------------------------------------------

const std::string& level() { return level::levelContext().levelName; }
const std::string& mode() { return level::levelContext().levelModeName; }
bool inLevel(const char* name) { return level() == name; }
int chains() { return level::LevelStats::counters().chains; }
int timeUsedMs() {
    const level::G_INT_TIMER::Panel& t = level::G_INT_TIMER::panel();
    return t.ttime - static_cast<int>(t.remaining);
}
int taskZeroLeft() {
    const level::TaskSlot& s = level::G_INT_TASK::panel().slots[0];
    return s.target - s.progress;
}
// Hero slot k holds `hero` (any hero when null) at rank 1 or above.
bool heroRanked(int slot, const char* hero) {
    const level::HeroSlot& s = level::G_INT_HERO::panel().slots[static_cast<std::size_t>(slot)];
    return s.active && s.rank >= 1 && (!hero || s.heroName == hero);
}
// Tip `n` has been shown.
bool after(int n) { return !shell::playerProfile().is_tip[static_cast<std::size_t>(n)]; }
bool campaignAt(int chapter, int levelCommon) {
    const shell::PlayerProfile& p = shell::playerProfile();
    return p.chapter == chapter && p.level_common == levelCommon;
}
bool windowOpen(shell::WindowId id) { return shell::isWindowOpen(id); }

// The first present cell holding one of `kinds`, searched kind by kind.
template <std::size_t n>
bool elementAt(const int (&kinds)[n], int& x, int& y) {
    for (int kind : kinds) {
        float fx = 0, fy = 0;
        if (TipManager::findFieldElement(kind, fx, fy)) {
            x = static_cast<int>(fx);
            y = static_cast<int>(fy);
            return true;
        }
    }
    return false;
}
int countOnField(int kind) {
    float x = 0, y = 0;
    return TipManager::countFieldElements(kind, x, y);
}

// Every building the chapter opens at its start is built. An id outside the
// buildings counts as not built, and a chapter without its list fails.
bool chapterBuildingsBuilt() {
    const shell::PlayerProfile& p = shell::playerProfile();
    const std::string key = (boost::format("chapter_%1%") % p.chapter).str();
    const zest::Lua::StackValue list =
        shell::field(shell::field(shell::configTable("g_interface"), key.c_str()), "build_open");
    if (!list.isTable()) return false;
    const int n = list.length();
    for (int i = 1; i <= n; ++i) {
        const int id = shell::field(list, i).toInt();
        if (id < 0 || id >= shell::kBuildingCount || !p.is_map_build[static_cast<std::size_t>(id)])
            return false;
    }
    return true;
}

// ---- the tables ----------------------------------------------------------------

// Level tips tied to a level whose condition asks more than the level.
const NamedTip kLevelTips[] = {
    {0, "level_0_basic_01", -1},  {1, "level_0_basic_01", -1}, {2, "level_0_basic_02", -1},
    {4, "level_0_basic_01", -1},  {19, "level_0_med_03", -1},  {24, "level_2_basic_02", -1},
    {27, "level_2_basic_01", -1}, {36, "level_1_med_03", -1},  {37, "level_2_basic_03", -1}};

// The tips a hero's first rank in a slot of the heroes panel brings: any
// hero in slot 0; in slots 1 and 2 a hero of their own.
struct RankTip {
    int id;
    int slot;
    const char* hero;
};
const RankTip kRankTips[] = {{3, 0, nullptr},     {51, 1, "prometheus"}, {53, 2, "athena"},
                             {55, 2, "poseidon"}, {57, 2, "cyclop"},     {60, 2, "heracles"},
                             {62, 2, "odysseus"}, {64, 2, "aphrodite"}};

const int kNeverQueued[] = {5,  11, 15, 26, 30, 47, 65, 66, 68, 71, 73,  76,
                            77, 79, 80, 81, 82, 84, 85, 88, 89, 93, 102, 103};

const int kCoinKinds[] = {field::KindCoin};
const int kLightningKinds[] = {field::KindLineUrDl, field::KindLineUD, field::KindLineDrUl,
                               field::KindLineCross, field::KindLineAll};

bool levelTipHolds(int id, int& x, int& y) {
    const TipBinding b = tipBinding(id);
    if (b.level && !inLevel(b.level)) return false;
    if (b.after >= 0 && !after(b.after)) return false;
    if (b.heroSlot >= 0 && !heroRanked(b.heroSlot, b.hero)) return false;
    const level::G_INTERFACE::State& gi = level::G_INTERFACE::state();
    switch (id) {
        case 1:
            return chains() >= 3;
        case 2:
            return chains() >= 2;
        case 3:
            return !inLevel("level_0_med_01") && !gi.winRequested && !gi.failureRequested;
        case 4:
            return taskZeroLeft() > 0 && taskZeroLeft() < 6 && levelTimeLeftPercent() < 60;
        case 6:
            return elementAt(kCoinKinds, x, y);
        case 7:
            return shell::playerProfile().level_common > 0 && mode() != "bonus" &&
                   mode() != "puzzle" && levelTimeLeftPercent() < 40;
        case 10:
            return elementAt(kLightningKinds, x, y);
        case 19:
            return countOnField(field::KindMedallionPiece) > 0;
        case 22: {
            const shell::PlayerProfile& p = shell::playerProfile();
            return (p.chapter > 0 || p.level_common > 1) &&
                   (mode() == "normal" || mode() == "med") && levelTimeLeftPercent() < 30;
        }
        case 24:
            return timeUsedMs() > 25000;
        case 27:
            return chains() >= 6;
        case 36:
            return countOnField(field::KindTrigger) == 1;
        case 37:
            return countOnField(field::KindTrigger) == 0;
        default:
            // The others ask for their level (and the tip before them) or
            // their hero's rank, and nothing more.
            return b.level || b.heroSlot >= 0;
    }
}

bool cityMapTipHolds(int id) {
    const bool firstMap = campaignAt(0, 1);
    switch (id) {
        case 67:
            // The first map opens with the new people's count: the mentor
            // speaks once it is read.
            return firstMap && !windowOpen(shell::WindowId::A39_NEW_MAN);
        case 69:
            return firstMap && after(67);
        case 70:
            return firstMap && after(69);
        case 72:
            return firstMap && mapShopShown();
        case 74:
            // It asks for a click on the bubble over the building: a message
            // still waiting to pop up, or hidden under the shop, is no bubble
            // the player can see.
            return firstMap && mapBubbleShown() && after(72);
        case 75:
            return firstMap && after(74) && !windowOpen(shell::WindowId::A40_MESSAGE);
        case 78:
            return campaignAt(0, 3) && !windowOpen(shell::WindowId::A39_NEW_MAN);
        case 83:
            return shell::playerProfile().chapter == 0;
        case 86:
            // It asks for a click on a townsman: one stands where the
            // player can click him (one may still be walking in, or be
            // indoors).
            return campaignAt(1, 2) && !windowOpen(shell::WindowId::A39_NEW_MAN) &&
                   mapTownsmanInView();
        case 87:
            return campaignAt(1, 2) && after(86);
        case 90:
            return true;
        case 91:
            return shell::playerProfile().level_type == 0 && chapterBuildingsBuilt();
        default:
            return false;
    }
}

bool wallTipHolds(int id) {
    switch (id) {
        case 106:
            return after(105);
        case 112:
            return after(111);
        default:
            return !isTipNeverQueued(id);
    }
}

}  // namespace

bool isTipNeverQueued(int id) {
    for (int n : kNeverQueued)
        if (n == id) return true;
    return !isTipId(id);
}

bool catalogueConditionHolds(int id, int& x, int& y) {
    if (isTipNeverQueued(id)) return false;
    if (id <= kLastLevelTip) return levelTipHolds(id, x, y);
    if (id <= kLastCityMapTip) return cityMapTipHolds(id);
    return wallTipHolds(id);
}

TipBinding tipBinding(int id) {
    TipBinding b;
    for (const NamedTip& t : kLevelTips)
        if (t.id == id) b.level = t.level;
    for (const NamedTip& t : namedTips())
        if (t.id == id) {
            b.level = t.level;
            b.after = t.after;
        }
    for (const RankTip& t : kRankTips)
        if (t.id == id) {
            b.heroSlot = t.slot;
            b.hero = t.hero;
        }
    return b;
}

const std::vector<NamedTip>& namedTips() {
    static const std::vector<NamedTip> tips = {
        {8, "level_0_med_01", -1},         {9, "level_0_basic_02", -1},
        {12, "level_0_med_02", -1},        {13, "level_0_basic_03", -1},
        {14, "level_0_basic_03", 13},      {16, "level_0_basic_04", -1},
        {17, "level_0_basic_04", 16},      {18, "level_0_med_03", -1},
        {20, "level_1_basic_02", -1},      {21, "level_1_basic_02", 20},
        {23, "level_1_basic_03", -1},      {25, "level_3_basic_01", 54},
        {28, "NEED_level_1_basic_02", -1}, {29, "level_1_basic_01", 50},
        {31, "level_1_med_03", -1},        {32, "level_1_basic_04", 43},
        {33, "level_2_basic_05", -1},      {34, "level_2_basic_05", 33},
        {35, "level_1_med_01", -1},        {38, "level_1_basic_06", -1},
        {39, "level_1_basic_06", 38},      {40, "level_1_basic_03", 23},
        {41, "NEED_level_1_basic_02", -1}, {42, "level_2_basic_03", -1},
        {43, "level_1_basic_04", -1},      {44, "level_3_basic_03", -1},
        {45, "level_2_basic_06", -1},      {46, "NEED_level_1_basic_02", -1},
        {48, "NEED_level_3_basic_01", -1}, {49, "NEED_level_3_basic_01", -1},
        {50, "level_1_basic_01", -1},      {52, "level_2_basic_01", -1},
        {54, "level_3_basic_01", -1},      {56, "level_4_basic_01", -1},
        {58, "level_4_basic_04", -1},      {59, "level_5_basic_01", -1},
        {61, "level_6_basic_01", -1},      {63, "level_7_basic_01", -1},
    };
    return tips;
}

}  // namespace level_windows
