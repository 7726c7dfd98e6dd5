#include "level_windows/tip_manager.h"

#include <array>
#include <boost/algorithm/string/join.hpp>
#include <boost/format.hpp>
#include <iterator>
#include <vector>

#include "field/field_model.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_catalogue.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/timers.h"
#include "shell/window_texts.h"
#include "z_log.h"
#include "z_readers.h"

namespace level_windows {

namespace {

using TipManager::QueueEntry;
using zest::Lua::StackValue;

const char* const kTipNames[kTipCount] = {
    // Level tips.
    "TIP_G_CHAIN", "TIP_G_GOLD_TILES", "TIP_G_ZEUS_INFO", "TIP_G_ZEUS_RANK_1",
    "TIP_G_TILES_LITTLE1", "TIP_G_TILES_LITTLE2", "TIP_G_COIN", "TIP_G_TIMER", "TIP_G_MED_1",
    "TIP_G_GEM_1", "TIP_G_LIGHTNING", "TIP_G_RANK", "TIP_G_MONOLITH", "TIP_G_BONUSLEVEL",
    "TIP_G_BONUSLEVEL_MECH", "TIP_G_BONUSLEVEL_CHEST", "TIP_G_2TASK", "TIP_G_LOCK",
    "TIP_G_TRIGGER_COMMON_2", "TIP_G_TRIGGER_APP_ACTION", "TIP_G_PUZZLE_INFO", "TIP_G_PUZZLE_TURNS",
    "TIP_G_TASKS_REMINDER", "TIP_G_MONOLITH_GEM", "TIP_G_VIEW", "TIP_G_STONE", "TIP_G_STONE_DOWN",
    "TIP_G_BONUS_TIME", "TIP_G_BONUS_BUNCH", "TIP_G_BONUS_BOMB", "TIP_G_BONUS_COMBO",
    "TIP_G_MEGAMONOLITH", "TIP_G_BLACKCHIP", "TIP_G_DOOR", "TIP_G_KEY", "TIP_G_TRIGGER_REMINDER",
    "TIP_G_TRIGGER_DESTROY_ACTION", "TIP_G_TRIGGER_ADD_ACTION", "TIP_G_PHOENIX",
    "TIP_G_TASK_PHOENIX", "TIP_G_TASK_MONOLITH", "TIP_G_TASK_CHEST", "TIP_G_TASK_COIN",
    "TIP_G_TASK_CHIP", "TIP_G_TASK_STONE", "TIP_G_TASK_HERO", "TIP_G_TASK_BOMB", "TIP_G_TASK_COMBO",
    "TIP_G_TASK_SCORE", "TIP_G_TASK_GOLD", "TIP_G_PROMETHEUS_INFO", "TIP_G_PROMETHEUS_RANK1",
    "TIP_G_ATHENA_INFO", "TIP_G_ATHENA_RANK1", "TIP_G_POSEIDON_INFO", "TIP_G_POSEIDON_RANK1",
    "TIP_G_CYCLOP_INFO", "TIP_G_CYCLOP_RANK1", "TIP_G_CYCLOP_LOCK", "TIP_G_HERACLES_INFO",
    "TIP_G_HERACLES_RANK1", "TIP_G_ODYSSEUS_INFO", "TIP_G_ODYSSEUS_RANK1", "TIP_G_APHRODITE_INFO",
    "TIP_G_APHRODITE_RANK1",
    // City map tips.
    "TIP_M_INTRO", "TIP_M_MAN_INFO", "TIP_M_RES_INFO_1", "TIP_M_RES_INFO_2", "TIP_M_FOOD_LITTLE",
    "TIP_M_GO_BUILD_1", "TIP_M_BUILDS_INFO", "TIP_M_BUILD_MILL", "TIP_M_MILL_COMPLETE",
    "TIP_M_MILL_MSG", "TIP_M_MED_PART", "TIP_M_CUSTOM_MSG", "TIP_M_CONTINUE",
    "TIP_M_DEFENCE_LITTLE", "TIP_M_GO_BUILD_2", "TIP_M_BUILD_ACADEMY", "TIP_M_ACADEMY_COMPLETE",
    "TIP_M_ACADEMY_MSG", "TIP_M_MED_COMPLETE", "TIP_M_UP_INFO", "TIP_M_COVER_INFO",
    "TIP_M_CLICK_MAN", "TIP_M_CLICK_MUSEUM", "TIP_M_UP_VIEW", "TIP_M_UP_FINAL",
    "TIP_M_BUILD_REMINDER", "TIP_M_STATUS",
    // Hero wall tips.
    "TIP_W_PROMETHEUS_1", "TIP_W_PROMETHEUS_2", "TIP_W_ATHENA", "TIP_W_POSEIDON", "TIP_W_CYCLOP",
    "TIP_W_HERACLES", "TIP_W_ODYSSEUS", "TIP_W_APHRODITE", "TIP_W_PLAYER", "TIP_W_PUZZLE_1",
    "TIP_W_PUZZLE_2", "TIP_W_ISPY_START", "TIP_W_WALLPAPER_OPEN", "TIP_W_ISPY_COMMON",
    "TIP_W_ISPY_PART_1", "TIP_W_ISPY_PART_2", "TIP_W_ISPY_OBJECT", "TIP_W_ISPY_USE",
    "TIP_W_ISPY_NEWPART", "TIP_W_ISPY_GO", "TIP_W_ISPY_TIP"};

// The first tip that needs the level running with no win or failure asked
// for; the earlier ones check what they need themselves.
constexpr int kFirstRunStateTip = TipCoin;
// Tips that point at a task slot point this far above its panel position.
constexpr int kTaskArrowRise = 65;
// The gold tiles tip points this far below the tile.
constexpr int kGoldTilesDrop = 27;
// Task kinds of the task tips 39..47, in tip order.
constexpr int kTaskTipKinds[] = {level::TaskPhoenix, level::TaskMonolith, level::TaskChest,
                                 level::TaskCoin,    level::TaskChip,     level::TaskStone,
                                 level::TaskHero,    level::TaskBomb,     level::TaskCombo};
// The lightnings, in the order their tip looks for them.
constexpr int kLightningKinds[] = {field::KindLineUrDl, field::KindLineUD, field::KindLineDrUl,
                                   field::KindLineCross, field::KindLineAll};

// The one manager: the queue (entry 0 is the head), beside each entry the
// pause it waits once it is the first of its screen's tips, and every tip's
// settings.
struct Manager {
    int count = 0;
    std::array<QueueEntry, kTipQueueSize> queue{};
    std::array<shell::CountdownTimer, kTipQueueSize> waits{};
    std::array<TipManager::TipSettings, kTipCount> settings{};
};
shell::ModuleState<Manager> g_manager;

shell::ModuleState<TipManager::TipCondition> g_condition;

bool conditionHolds(int id, int& x, int& y) {
    return *g_condition ? (*g_condition)(id, x, y) : catalogueConditionHolds(id, x, y);
}

// The level runs and neither a win nor a failure has been asked for.
bool levelRunState() {
    const level::G_INTERFACE::State& s = level::G_INTERFACE::state();
    return level::levelContext().levelRunning && !s.winRequested && !s.failureRequested;
}

bool isQueued(int id) {
    for (int i = 0; i < g_manager->count; ++i)
        if (g_manager->queue[i].id == id) return true;
    return false;
}

// The first present cell with exactly one tile layer left, row by row.
bool findSingleLayerTile(int& x, int& y) {
    const field::GameField& f = field::gameField();
    for (int row = 0; row < field::kRows; ++row)
        for (int column = 0; column < field::kColumns; ++column) {
            const field::FieldCell& c = f.cells[field::cellIndex(column, row)];
            if (c.present && c.tileLayers == 1) {
                x = c.x;
                y = c.y;
                return true;
            }
        }
    return false;
}

// The arrow target of tip 1 and of tips 4 and 5; tips 4 and 5 first become
// the one that fits the tiles left in task slot 0.
void targetTiles(QueueEntry& head) {
    if (head.id == TipTilesLittle1 || head.id == TipTilesLittle2) {
        const level::TaskSlot& slot = level::G_INT_TASK::panel().slots[0];
        if (slot.target - slot.progress > 1) {
            head.id = TipTilesLittle1;
        } else {
            head.id = TipTilesLittle2;
            shell::playerProfile().is_tip[TipTilesLittle1] = false;
        }
    }
    int x = 0, y = 0;
    findSingleLayerTile(x, y);
    head.x = x;
    head.y = head.id == TipGoldTiles ? y + kGoldTilesDrop : y;
}

void targetElement(QueueEntry& head, const int* kinds, int kindCount) {
    for (int i = 0; i < kindCount; ++i) {
        float x = 0, y = 0;
        if (TipManager::findFieldElement(kinds[i], x, y)) {
            head.x = static_cast<int>(x);
            head.y = static_cast<int>(y);
            return;
        }
    }
}

void targetSlot(QueueEntry& head, const level::TaskSlot& slot) {
    head.x = static_cast<int>(slot.showPos[0]);
    head.y = static_cast<int>(slot.showPos[1]) - kTaskArrowRise;
}

// Tip 22: the last used slot still open.
void targetOpenTask(QueueEntry& head) {
    const level::G_INT_TASK::Panel& p = level::G_INT_TASK::panel();
    for (int i = level::kTaskSlots - 1; i >= 0; --i) {
        const level::TaskSlot& s = p.slots[i];
        if (p.used[i] && !s.finished && !s.reached) {
            targetSlot(head, s);
            return;
        }
    }
}

// Tips 39..47: the first used slot of the tip's task kind.
void targetTaskOfKind(QueueEntry& head) {
    const int kind = kTaskTipKinds[head.id - TipTaskPhoenix];
    const level::G_INT_TASK::Panel& p = level::G_INT_TASK::panel();
    for (int i = 0; i < level::kTaskSlots; ++i) {
        if (p.used[i] && p.slots[i].kind == kind) {
            targetSlot(head, p.slots[i]);
            return;
        }
    }
}

// Where a level tip's arrow points, found when it is about to show.
void targetLevelTip(QueueEntry& head) {
    const int coin = field::KindCoin;
    const int medallionPiece = field::KindMedallionPiece;
    switch (head.id) {
        case TipGoldTiles:
        case TipTilesLittle1:
        case TipTilesLittle2:
            targetTiles(head);
            break;
        case TipCoin:
            targetElement(head, &coin, 1);
            break;
        case TipLightning:
            targetElement(head, kLightningKinds, static_cast<int>(std::size(kLightningKinds)));
            break;
        case TipTriggerAppAction:
            targetElement(head, &medallionPiece, 1);
            break;
        case TipTasksReminder:
            targetOpenTask(head);
            break;
        default:
            if (head.id >= TipTaskPhoenix && head.id <= TipTaskCombo) targetTaskOfKind(head);
            break;
    }
}

void removeEntry(int index) {
    Manager& m = *g_manager;
    for (int i = index + 1; i < m.count; ++i) {
        m.queue[i - 1] = m.queue[i];
        m.waits[i - 1] = m.waits[i];
    }
    --m.count;
}

// The first queued tip of that screen, -1 for none. The tips of another
// screen keep their places but never hold this one's back: a screen that is
// not ticking (a map tip queued as the map was left, a level tip of a level
// that ended) would otherwise keep the screen in view waiting for good.
int firstOf(TipContext context) {
    for (int i = 0; i < g_manager->count; ++i)
        if (g_manager->queue[i].context == context) return i;
    return -1;
}

// The entry's pause, from the tick that first finds it its screen's first.
shell::CountdownTimer& waitOf(int index) {
    shell::CountdownTimer& w = g_manager->waits[index];
    w.startOnce(g_manager->queue[index].pause);
    return w;
}

// Opens the tip window for the entry; false when it cannot be shown now (a
// level tip waits for a quiet field).
bool showEntry(int index) {
    QueueEntry& e = g_manager->queue[index];
    if (e.id <= kLastLevelTip) {
        if (!level::isFieldQuiet()) return false;
        targetLevelTip(e);
    }
    if (e.x == kNoTipPosition && e.y == kNoTipPosition)
        showTip(e.id);
    else
        showTipAt(e.id, static_cast<float>(e.x), static_cast<float>(e.y));
    return true;
}

}  // namespace

int timeLeftPercent(float remaining, int totalTime) {
    if (totalTime <= 0) return 100;
    return static_cast<int>(remaining * 100.f / static_cast<float>(totalTime));
}

int levelTimeLeftPercent() {
    const level::G_INT_TIMER::Panel& p = level::G_INT_TIMER::panel();
    return timeLeftPercent(p.remaining, p.ttime);
}

std::string TipManager::tipName(int id) { return isTipId(id) ? kTipNames[id] : std::string(); }

void TipManager::loadConfig() {
    clearQueue();
    const StackValue tips = shell::configTable("a8_tips");
    const StackValue designs = shell::field(shell::field(tips, "common"), "win");
    std::vector<std::string> missing;
    for (int id = 0; id < kTipCount; ++id) {
        TipSettings& s = g_manager->settings[id];
        s = TipSettings();
        const StackValue tip = shell::field(tips, kTipNames[id]);
        if (!tip.isTable()) {
            missing.push_back(kTipNames[id]);
            continue;
        }
        s.showAlways = shell::field(tip, "is_show_always").toBool();
        s.notOff = shell::field(tip, "is_not_off").toBool();
        s.showPause = shell::field(tip, "show_pause").toInt();
        const std::string design = zest::luaToString(shell::field(tip, "win_name"));
        s.showable = shell::field(designs, design.c_str()).isTable();
        if (!s.showable)
            ZLOGF(zest::kLogError,
                  boost::format("tip [%1%] names the window design [%2%], which "
                                "[a8_tips.common.win] lacks: the tip is never shown") %
                      kTipNames[id] % design);
    }
    if (!missing.empty())
        ZLOGF(zest::kLogWarning,
              boost::format("[a8_tips] has no table for %1% tip(s), which are never shown: %2%") %
                  missing.size() % boost::algorithm::join(missing, ", "));
}

void TipManager::offerTip(int id, TipContext context, int x, int y) {
    if (!isTipId(id) || isTipShowing(id)) return;
    Manager& m = *g_manager;
    const TipSettings& s = m.settings[id];
    const shell::PlayerProfile& p = shell::playerProfile();
    if (!p.is_show_tips && !s.notOff) return;
    if (!p.is_tip[id] || isQueued(id) || m.count >= kTipQueueSize || !s.showable) return;
    if (id >= kFirstRunStateTip && id <= kLastLevelTip && !levelRunState()) return;
    int foundX = x, foundY = y;
    if (!conditionHolds(id, foundX, foundY)) return;
    QueueEntry& e = m.queue[m.count];
    e.id = id;
    e.pause = s.showPause;
    e.context = context;
    e.x = foundX;
    e.y = foundY;
    m.waits[m.count].clear();
    ++m.count;
}

void TipManager::tick(TipContext context) {
    if (isTipWindowOpen()) return;
    const int first = firstOf(context);
    if (first < 0 || !waitOf(first).update()) return;
    if (showEntry(first)) removeEntry(first);
}

void TipManager::hurry(TipContext context) {
    if (isTipWindowOpen()) return;
    const int first = firstOf(context);
    if (first >= 0) waitOf(first).finish();
}

void TipManager::clearQueue() { g_manager->count = 0; }

bool TipManager::hasPendingTip(TipContext context) {
    for (int i = 0; i < g_manager->count; ++i)
        if (g_manager->queue[i].context == context) return true;
    return false;
}

bool TipManager::hasPendingTips() { return g_manager->count > 0; }

bool TipManager::findFieldElement(int kind, float& x, float& y) {
    const field::GameField& f = field::gameField();
    for (int row = 0; row < field::kRows; ++row)
        for (int column = 0; column < field::kColumns; ++column) {
            const int i = field::cellIndex(column, row);
            if (f.cells[i].present && f.elements[i].kind == kind) {
                x = static_cast<float>(f.cells[i].x);
                y = static_cast<float>(f.cells[i].y);
                return true;
            }
        }
    return false;
}

int TipManager::countFieldElements(int kind, float& x, float& y) {
    const field::GameField& f = field::gameField();
    int n = 0;
    field::forEachCellByRows([&](int column, int row) {
        const int i = field::cellIndex(column, row);
        if (!f.cells[i].present || f.elements[i].kind != kind) return;
        x = static_cast<float>(f.cells[i].x);
        y = static_cast<float>(f.cells[i].y);
        ++n;
    });
    return n;
}

void TipManager::setTipCondition(TipCondition condition) { *g_condition = std::move(condition); }

const TipManager::TipSettings& TipManager::settings(int id) {
    static const TipSettings kNone;
    return isTipId(id) ? g_manager->settings[id] : kNone;
}

int TipManager::queueCount() { return g_manager->count; }

QueueEntry TipManager::queueEntry(int index) {
    return index >= 0 && index < g_manager->count ? g_manager->queue[index] : QueueEntry();
}

}  // namespace level_windows
