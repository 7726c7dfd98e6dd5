/*
 * Runs one task slot: builds its nodes and texts, follows its counter, and plays the completion in
 * timed steps that pay the prize. setup() must come first, as it creates the nodes and positions
 * the other methods use. Until the slot is reached, update() copies the counter that counterOf()
 * finds and calls markReached() at the target; from then on it steps from flash to pay to finish,
 * and a coin prize also waits for the field to settle. input() handles covering and opening by
 * mouse, but only before the slot is reached. The text helpers turn kind, count and param into a
 * key, then into the string shown.
 */
#include "level/task_slot.h"

#include <boost/format.hpp>

#include "field/coin_rain.h"
#include "level/interface_controller.h"
#include "level/level_stats.h"
#include "level/medallion_panel.h"
#include "level/menu_panels.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/heroes.h"
#include "shell/intersect_areas.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/typed_lookups.h"
#include "z_fx.h"
#include "z_image_node.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_readers.h"
#include "z_sound.h"

namespace level {

namespace {

// What the slot shows for each kind; an empty icon marks a kind no slot
// shows. Chip and hero names carry the number (`param` + 1).
struct KindLook {
    const char* icon;
    const char* descAll;  // "" when the kind has no "all" form
    const char* descNum;
    // Empty for heroes, whose popup key is built from the hero's name in setup().
    const char* popup;
};
// Indexed directly by kind, so the rows must stay in the order of the kind values, with the blank
// row holding the reserved kind's place.
const KindLook kKindLooks[kTaskKinds] = {
    {"g_int_task_icon_med", "task_med_all_desc", "task_med_all_desc", "med"},
    {"g_int_task_icon_tile", "task_tile_all_desc", "task_tile_num_desc", "tile"},
    {"g_int_task_icon_gem", "task_gem_all_desc", "task_gem_num_desc", "gem"},
    {"g_int_task_icon_monolith", "task_monolith_all_desc", "task_monolith_num_desc", "monolith"},
    {"", "", "", ""},
    {"g_int_task_icon_chest", "task_chest_all_desc", "task_chest_num_desc", "chest"},
    {"g_int_task_icon_phoenix", "task_phoenix_all_desc", "task_phoenix_num_desc", "phoenix"},
    {"g_int_task_icon_coin", "", "task_coin_num_desc", "coin"},
    {"g_int_task_icon_chip_%1%", "", "task_chip_%1%_num_desc", "chip_%1%"},
    {"g_int_task_icon_stone", "task_stone_all_desc", "task_stone_num_desc", "stone"},
    {"g_int_task_icon_hero_%1%", "", "task_hero_%1%_num_desc", ""},
    {"g_int_task_icon_bomb", "task_bomb_all_desc", "task_bomb_num_desc", "bomb"},
    {"g_int_task_icon_combo", "task_combo_all_desc", "task_combo_num_desc", "combo"},
    {"g_int_task_icon_score", "", "task_score_num_desc", "score"},
    {"g_int_task_icon_gold", "", "task_gold_num_desc", "gold"},
};

// Indexed by prize kind, so the order matters here as well; setup() checks the range before it
// looks up an icon.
const char* const kPrizeIcons[kPrizeKinds] = {
    "g_int_task_prize_icon_score", "g_int_task_prize_icon_gold", "g_int_task_prize_icon_phoenix",
    "g_int_task_prize_icon_time",  "g_int_task_prize_icon_coin", "g_int_task_prize_icon_man"};

// Guards lookups in kKindLooks: true means the index is in range and the row is not the blank one.
bool shownKind(int kind) { return kind >= 0 && kind < kTaskKinds && kind != TaskReserved; }

// Names without a number come back as they are.
std::string numbered(const char* pattern, int n) { return formatTaskText(pattern, n); }

// A word form of 0 gives an empty key, which taskText() turns into an empty text. Otherwise the
// form is appended: "task_prize_man_num" with form 2 becomes "task_prize_man_num_2".
std::string withForm(const std::string& key, int count) {
    const int form = shell::wordFormOfCount(count);
    if (form == 0) return std::string();
    return key + "_" + std::to_string(form);
}

// Without the config table the output keeps what it held, which in setup() is the default of a
// freshly reset slot.
void readPair(const char* key, float out[2]) {
    zest::Lua::StackValue g = shell::gameConfigLua().global("g_interface");
    if (!g.isTable()) return;
    const zest::PointF p = zest::luaToVector(g[key]);
    out[0] = p.x;
    out[1] = p.y;
}

// The effect is set first because getFx() must return the new one, which is then given its start
// and end points.
void startMove(const zest::NodePtr& node, const char* fx, const float from[2], const float to[2]) {
    if (!node) return;
    node->setFx(fx);
    if (zest::FxPtr f = node->getFx()) f->startWithEnd(from[0], from[1], to[0], to[1]);
}

// With a null parent the node is still created and returned, but stays unattached.
zest::NodePtr child(const zest::NodePtr& parent, const std::string& name) {
    zest::NodePtr n = zest::createNode(name);
    if (parent) parent->addChild(n, true);
    return n;
}

}  // namespace

// The pointer leads into the caller's counters and lives only as long as they do. Null means there
// is nothing to count: the medallion, an unknown kind or an index out of range. The reserved kind
// shares the monolith counter.
int* counterOf(TaskCounters& c, int kind, int index) {
    switch (kind) {
        case TaskTile:
            return &c.tile;
        case TaskGem:
            return &c.gem;
        case TaskMonolith:
        case TaskReserved:
            return &c.monolith;
        case TaskChest:
            return &c.chest;
        case TaskPhoenix:
            return &c.phoenix;
        case TaskCoin:
            return &c.coin;
        case TaskChip:
            return index >= 0 && index < kChipCounters ? &c.chip[index] : nullptr;
        case TaskStone:
            return &c.stone;
        case TaskHero:
            return index >= 0 && index < kHeroCounters ? &c.hero[index] : nullptr;
        case TaskBomb:
            return &c.bomb;
        case TaskCombo:
            return &c.combo;
        case TaskScore:
            return &c.score;
        case TaskGold:
            return &c.gold;
        default:
            return nullptr;
    }
}

// Heroes get the word form here: param 2 with a count of form 1 gives "task_hero_3_num_desc_1". An
// "all" task whose kind has no "all" text falls back to the numbered one.
std::string taskDescriptionKey(int kind, int num, int param, bool isAll) {
    if (!shownKind(kind)) return std::string();
    const KindLook& look = kKindLooks[kind];
    if (kind == TaskHero) return withForm(numbered(look.descNum, param + 1), num);
    if (kind == TaskChip) return numbered(look.descNum, param + 1);
    return isAll && *look.descAll ? look.descAll : look.descNum;
}

std::string prizeTextKey(int prizeKind, int amount, int& shownNumber) {
    shownNumber = amount;
    switch (prizeKind) {
        case PrizeScore:
            return "task_prize_score_num";
        // The phoenix prize shares the gold prize's text: only the icon
        // tells them apart.
        case PrizeGold:
        case PrizePhoenix:
            return "task_prize_gold_num";
        case PrizeTime:
            // The amount is in milliseconds and the text shows whole seconds, rounded down: 45900
            // shows as 45.
            shownNumber = amount / 1000;
            return "task_prize_time_num";
        case PrizeCoins:
            return withForm("task_prize_coin_num", amount);
        case PrizePeople:
            return withForm("task_prize_man_num", amount);
        default:
            return std::string();
    }
}

// Missing tables lead to an empty text, so a slot can still be built without them.
std::string taskText(const std::string& key) {
    if (key.empty()) return std::string();
    zest::Lua::StackValue texts = zest::Lua::State::instance().global("texts");
    if (!texts.isTable()) return std::string();
    zest::Lua::StackValue group = texts["g_int_task_desc"];
    if (!group.isTable()) return std::string();
    return zest::luaToString(group[key]);
}

std::string countedTaskText(const std::string& key, int count) {
    if (key.empty()) return std::string();
    zest::Lua::StackValue texts = zest::Lua::State::instance().global("texts");
    if (!texts.isTable()) return std::string();
    return taskText(shell::countedKey(texts["g_int_task_desc"], key, count));
}

// Also used for node and config names. Turning the error bits off lets a text without a
// placeholder accept the argument and come back unchanged, while "chip_%1%" with 3 gives "chip_3".
// Parsing happens in the constructor, before that switch, so a malformed pattern still throws and
// is returned as it is.
std::string formatTaskText(const std::string& text, int n) {
    try {
        boost::format f(text);
        f.exceptions(boost::io::no_error_bits);
        return (f % n).str();
    } catch (const boost::io::format_error&) {
        return text;
    }
}

// Starts from a default TaskSlot so that no progress, timer or reached flag of an earlier task
// survives. That is why everything below, the click key included, has to be set again on each
// call.
void TaskSlot::setup(int index, bool isOptional, int taskKind, int count, bool all, int taskParam,
                     int prize, int amount) {
    *this = TaskSlot();
    kind = taskKind;
    isAll = all;
    param = taskParam;
    optional = isOptional;
    slotIndex = index;
    prizeKind = prize;
    num = count;
    target = count;
    prizeAmount = amount;
    isSetUp = true;

    // Slots count from 0 in code and from 1 in the config and area names, so slot 0 reads
    // "pos_task_slot_hide_1".
    const int n = slotIndex + 1;
    readPair(numbered("pos_task_slot_hide_%1%", n).c_str(), hidePos);
    readPair(numbered("pos_task_slot_show_%1%", n).c_str(), showPos);
    readPair(numbered("pos_task_slot_open_%1%", n).c_str(), openPos);
    readPair("dpos_task_slot_coins", prizeOffset);
    readPair("dpos_task_complete_effect", effectOffset);

    clickAction.addKey(zest::kLeftButton);
    closedArea = numbered("task_slot_%1%", n);
    openArea = numbered("task_full_%1%", n);

    panelNode =
        zest::createNode(optional ? "g_int_task_main_optional" : "g_int_task_main_obligatory");
    coverNode = zest::createNode("g_int_task_cover");
    medCoverNode = zest::createNode("empty");
    coverNode->setFx("noalpha");
    std::string descNodeName = "nt_g_int_task_desc";

    popup.setEnabled(false);
    std::string descKey;
    if (shownKind(kind)) {
        const KindLook& look = kKindLooks[kind];
        iconNode = zest::createNode(numbered(look.icon, param + 1));
        descKey = taskDescriptionKey(kind, num, param, isAll);
        const std::string popupKey = kind == TaskHero ? "hero_" + shell::heroNameFromIndex(param)
                                                      : numbered(look.popup, param + 1);
        popup.load("g_task", popupKey);
        if (kind == TaskMedallion) {
            medCoverNode = zest::createNode("g_int_task_med_cover");
            descNodeName = "nt_g_int_task_desc_med";
        }
    } else {
        iconNode = zest::createNode("empty");
    }
    popup.setIntersect(closedArea);

    // A text that names a number is formatted even for a task over the whole
    // field when the kind has no "all" text of its own.
    const bool hasAllText = shownKind(kind) && *kKindLooks[kind].descAll;
    const bool counted = !isAll || !hasAllText;
    std::string desc = counted ? countedTaskText(descKey, num) : taskText(descKey);
    if (counted) desc = formatTaskText(desc, num);
    zest::TextNodePtr text = shell::getTextNode(descNodeName);
    text->setText(desc);
    descNode = text;

    effectHolderNode = zest::createNode("empty");
    for (const zest::NodePtr& c : {effectHolderNode, medCoverNode, iconNode, descNode, coverNode})
        panelNode->addChild(c, true);

    // Outside level type 0 a people prize becomes 1000 score. This must happen before the icon and
    // text are built, so that they show what will be paid; creditPeoplePrizesOnSkip() then no
    // longer sees a people prize in this slot either.
    if (shell::playerProfile().level_type != 0 && prizeKind == PrizePeople) {
        prizeKind = PrizeScore;
        prizeAmount = 1000;
    }

    if (kind == TaskMedallion) {
        prizeIconNode = zest::createNode("empty");
        prizeTextNode = shell::getTextNode("nt_notext");
    } else {
        // A prize kind outside the table gets an empty icon and, through an empty key, an empty
        // text.
        const bool known = prizeKind >= 0 && prizeKind < kPrizeKinds;
        prizeIconNode = zest::createNode(known ? kPrizeIcons[prizeKind] : "empty");
        zest::TextNodePtr prizeText = shell::getTextNode("nt_g_int_task_prize_num");
        int shown = 0;
        const std::string key = prizeTextKey(prizeKind, prizeAmount, shown);
        prizeText->setText(formatTaskText(taskText(key), shown));
        prizeTextNode = prizeText;
    }
    panelNode->addChild(prizeIconNode, true);
    panelNode->addChild(prizeTextNode, true);

    std::shared_ptr<zest::ImageNode> bar = shell::getImageNode("g_int_task_progress");
    float tx = 0, ty = 0, tw = 0, th = 0;
    bar->image().textureRect(tx, ty, tw, th);
    // Stored as left, top, right, bottom: x 10 with width 80 gives a right edge of 90. render()
    // subtracts the edges again to get the full width.
    barRect[0] = tx;
    barRect[1] = ty;
    barRect[2] = tx + tw;
    barRect[3] = ty + th;
    barNode = bar;
    panelNode->addChild(barNode, true);

    completedBackNode = child(panelNode, "g_int_task_back_completed");
    completedBackNode->setVisible(false);
    completedIconNode = zest::createNode("g_int_task_icon_completed");

    panelNode->setFx("nofx");
    // The slot begins at its hidden position and stays there until show() slides it in.
    panelNode->setPosition(hidePos[0], hidePos[1], true);
    pressedWhileCovered = false;
}

// The reached flag must be set before the call at the end: checkObligatoryTasks() examines this
// slot too, and would find it open and never request the win for the last task.
void TaskSlot::markReached() {
    reached = true;
    step = StepFlash;
    phaseTimer.start(kTaskFlashMs);
    if (!optional) G_INT_TASK::checkObligatoryTasks();
}

// The offset is relative to the panel, so the prize starts from where the panel is now, even when
// it is slid open. Without a panel the bare offset is returned.
void TaskSlot::prizePosition(float& x, float& y) const {
    x = prizeOffset[0];
    y = prizeOffset[1];
    if (!panelNode) return;
    const auto p = panelNode->getPosition();
    x += p.x;
    y += p.y;
}

void TaskSlot::update(TaskCounters& counters) {
    if (!reached) {
        if (kind == TaskMedallion) {
            // The medallion has no counter; one added part is enough to meet its target of 1.
            if (G_MED::panel().partAdded) progress = 1;
        } else if (const int* counter = counterOf(counters, kind, param)) {
            if (kind != TaskReserved) progress = *counter;
        }
        if (progress >= target) {
            // Reports can overshoot, so the shown value is cut back: a counter of 14 against a
            // target of 10 leaves 10.
            progress = target;
            markReached();
        }
        return;
    }
    float px = 0, py = 0;
    prizePosition(px, py);
    // This timer runs beside the phase timer, so the effect node can appear during whichever step
    // is current.
    if (effectTimer.running && effectTimer.update()) {
        effectTimer.clear();
        completeEffectNode = child(effectHolderNode, "g_int_task_complete_effect");
    }
    if (step == StepFlash && phaseTimer.update()) {
        const auto p = panelNode ? panelNode->getPosition() : decltype(panelNode->getPosition())();
        interfaceEffects().playAt("g_task_complete_effect", "", p.x + effectOffset[0],
                                  p.y + effectOffset[1]);
        phaseTimer.start(kTaskPayMs);
        step = StepPay;
        zest::playSound("g_task_complete", zest::kDefaultFade);
        // A coin prize starts this effect later, when its coins drop, and the medallion task goes
        // without it.
        if (kind != TaskMedallion && prizeKind != PrizeCoins) effectTimer.start(kTaskEffectNodeMs);
    }
    if (step == StepPay && phaseTimer.update()) {
        if (completedBackNode) {
            completedBackNode->setVisible(true);
            completedBackNode->setFx("g_int_task_back_completed_app");
        }
        completedIconNode = child(panelNode, "g_int_task_icon_completed");
        // Set ahead of the switch so that the coin case can replace it with the wait step.
        step = StepFinish;
        if (kind == TaskMedallion) {
            phaseTimer.start(kTaskMedFinishMs);
        } else {
            switch (prizeKind) {
                case PrizeScore:
                    G_INT_TIMER::addScore(G_INT_TIMER::kFromTask, prizeAmount, px, py);
                    break;
                case PrizeGold:
                    G_INT_TIMER::addGold(G_INT_TIMER::kFromTask, prizeAmount, px, py, 0);
                    break;
                case PrizePhoenix:
                    G_INT_TIMER::addPhoenixPrize(G_INT_TIMER::kFromTask, prizeAmount, px, py, 0);
                    break;
                case PrizeTime:
                    G_INT_TIMER::addTimeFromField(G_INT_TIMER::kTimeTask, prizeAmount, px, py, 0);
                    break;
                case PrizeCoins:
                    step = StepCoinWait;
                    break;
                case PrizePeople:
                    G_INT_TIMER::addPeople(G_INT_TIMER::kPeopleFromTask, prizeAmount, px, py);
                    break;
                default:
                    break;  // a prize kind outside the table pays nothing
            }
            phaseTimer.start(kTaskFinishMs);
        }
    }
    // A separate if and not an else: when the field is already settled, a coin prize passes from
    // pay through the wait to finish in one update. The phase timer is restarted here so that the
    // finish delay counts from the drop and not from the pay step.
    if (step == StepCoinWait && LevelStats::isFieldSettled()) {
        effectTimer.start(kTaskCoinEffectMs);
        G_INT_TIMER::showPrizeText(G_INT_TIMER::kFromTask, prizeAmount, px, py, 0);
        field::dropCoinsOnField(px, py, prizeAmount);
        phaseTimer.start(kTaskFinishMs);
        step = StepFinish;
    }
    // From here on isTaskCompleting() no longer counts this slot.
    if (step == StepFinish && phaseTimer.update()) finished = true;
}

void TaskSlot::render() {
    if (!isSetUp || !panelNode) return;
    const float full = barRect[2] - barRect[0];
    // A target of 0 or less has nothing left to do: the bar is full.
    float w = target > 0 ? full * static_cast<float>(progress) / static_cast<float>(target) : full;
    // The width stays between 1 and the full bar, so a task with no progress still draws a sliver
    // and not an empty rectangle. With a full width of 80, progress 3 of 12 gives 20.
    if (w <= 0) w = 1;
    if (w >= full) w = full;
    if (auto bar = std::dynamic_pointer_cast<zest::ImageNode>(barNode))
        bar->image().setTextureRect(barRect[0], barRect[1], w, barRect[3] - barRect[1], true);
    zest::drawNode(panelNode);
}

void TaskSlot::input() {
    // Waiting for the panel's effect to finish keeps a click from restarting a slide halfway. Once
    // the slot is reached the mouse no longer affects it.
    if (G_INT_VIEW::panel().interfaceHidden || G_INTERFACE::state().winRequested ||
        G_INTERFACE::state().failureRequested || !isLevelIdle() ||
        !shell::isNodeFxFinished(panelNode) || reached)
        return;
    if (!isOpen) {
        popup.update();
        const bool inside = shell::isMouseInArea("g_int", closedArea, shell::kNoAreaPosition,
                                                 shell::kNoAreaPosition);
        // Effects and sound fire only when the mouse crosses the edge of the area, not on each
        // frame it rests there.
        if (inside && !covered) {
            covered = true;
            coverNode->setFx("g_int_task_cover");
            zest::playSound("g_task_cover", zest::kDefaultFade);
        } else if (!inside && covered) {
            covered = false;
            coverNode->setFx("g_int_task_uncover");
        }
        // A click counts only if both press and release happen over the slot; pressing elsewhere
        // and dragging in does nothing.
        if (clickAction.isPressed()) pressedWhileCovered = covered;
        if (clickAction.isReleased()) {
            if (covered && pressedWhileCovered) {
                open();
                popup.reset();
            }
            pressedWhileCovered = false;
        }
        return;
    }
    // An open slot closes when the mouse leaves the larger open area or on the next release inside
    // it. The release that opened it is not seen here, because the closed branch returns first.
    if (!shell::isMouseInArea("g_int", openArea, shell::kNoAreaPosition, shell::kNoAreaPosition) ||
        clickAction.isReleased())
        close();
}

// Both moves run between the positions read in setup(), and startMove() ignores a slot that has no
// panel node yet.
void TaskSlot::show() { startMove(panelNode, "g_int_task_show", hidePos, showPos); }
void TaskSlot::hide() { startMove(panelNode, "g_int_task_hide", showPos, hidePos); }

// The open flag changes at once while the slide is still running; input() waits for the slide
// before it looks at the open area.
void TaskSlot::open() {
    startMove(panelNode, "g_int_task_open", showPos, openPos);
    covered = false;
    if (coverNode) coverNode->setFx("noalpha");
    isOpen = true;
    zest::playSound("g_task_open", zest::kDefaultFade);
}

// Reuses the opening effect with its ends swapped. Clearing the covered flag means that a mouse
// still over the slot covers it again, with effect and sound, once the slide is done.
void TaskSlot::close() {
    startMove(panelNode, "g_int_task_open", openPos, showPos);
    covered = false;
    if (coverNode) coverNode->setFx("noalpha");
    isOpen = false;
    zest::playSound("g_task_close", zest::kDefaultFade);
}

}  // namespace level
