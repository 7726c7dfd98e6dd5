// The city map's up and info panels: the people count with the status
// emblems, the bar towards the next status and the castle markers on it;
// food, defence and culture with their balances and stars; the coloured
// texts that count a change up after a level or a purchase; and the
// contents of their hover popups.
#include <algorithm>
#include <boost/format.hpp>
#include <cstdlib>
#include <string>

#include "city/city_economy.h"
#include "city_windows/a3_map.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_log.h"

namespace city_windows {
namespace A3_MAP {

namespace {

using zest::NodePtr;

// Turns the city economy's population, balances and levels into what the map's panels show,
// keeping the shown numbers in the shared MapState apart from the true ones. refreshUpPanel and
// initInfoPanel set the shown numbers to the true ones at once, while stepInfoTexts, advanced by
// the frame time, counts towards them through runItem, startItem and stepItem, then redraws texts,
// stars, warnings and hover contents. Two orders matter: refreshInfoResource fills the levels that
// the warnings read, and placeProgressMarkers fills the marker count, positions and texts that
// refreshCoverTexts reads.
const char* const kResourceNames[kResourceCount] = {"food", "defence", "culture"};
const char* const kCoverGroup = "a3_map";
constexpr int kStatusEmblems = 9;  // "a3_up_status_1_open" .. "_9_open"
constexpr int kPeopleItem = 0;     // the sequence's first item; the resources follow
// The marker rule's hundredth, as the single-precision constant it always
// was: a little below 0.01, so an exact product such as 20 * 300 lands on
// 59, not 60.
const double kHundredth = static_cast<double>(0.01f);

std::string number(int v) { return (boost::format("%1%") % v).str(); }

// texts.a3_map[key]; a missing text is logged and shows as empty.
std::string mapText(const std::string& table, const std::string& key) {
    const std::string text = shell::displayText(table, key);
    if (text.empty())
        ZLOGF(zest::kLogWarning, boost::format("text [texts.%1%.%2%] not found") % table % key);
    return text;
}

zest::PointF cfgPoint(const char* key) {
    const zest::Lua::StackValue v = shell::configValue("a3_map", key);
    if (v.isNil())
        ZLOGF(zest::kLogError, boost::format("configuration key [a3_map.%1%] not found") % key);
    return shell::pointOf(v);
}

void setText(const zest::TextNodePtr& t, const std::string& text) {
    if (t) t->setText(text);
}
void add(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->addChild(child, false);
}
void clear(const NodePtr& holder) {
    if (holder) holder->removeChildren(false);
}

// The town status, kept inside the chapters' table.
int townStatus() {
    return std::clamp(shell::playerProfile().town_status, 0, shell::kChapterCount - 1);
}
// The people counts that bound the current status. The callers that draw the bar and its markers
// treat hi <= lo as having no next status.
void statusRange(int& lo, int& hi) {
    const shell::ChapterInfo& c = shell::gameConfig().chapters[townStatus()];
    lo = c.townStatusMen1;
    hi = c.townStatusMen2;
}

// The bar cut to the shown people's share of the way to the next status.
void cutProgressBar(MapState& s) {
    if (!s.nodes.upProgress) return;
    int lo = 0, hi = 0;
    statusRange(lo, hi);
    const float w = progressBarWidth(s.shownPeople, lo, hi, s.progressWidthInt);
    // Only the width varies; the origin and height are the ones kept in the state, so the picture
    // is cut, not replaced.
    s.nodes.upProgress->image().setTextureRect(s.progressX, s.progressY, w, s.progressHeight);
}

int economyBalance(Resource r) {
    const city::CityEconomy& e = city::cityEconomy();
    return r == ResourceFood      ? e.foodBalance
           : r == ResourceDefence ? e.defenceBalance
                                  : e.cultureBalance;
}
int economyLevel(Resource r) {
    const city::CityEconomy& e = city::cityEconomy();
    return r == ResourceFood ? e.foodLevel : r == ResourceDefence ? e.defenceLevel : e.cultureLevel;
}
void refreshWarning(Resource r) {
    if (r == ResourceFood) refreshFoodWarning();
    if (r == ResourceDefence) refreshDefenceWarning();
    if (r == ResourceCulture) refreshCultureWarning();
}

// The array order must match the item numbering: people is item 0 and resource r is item r + 1.
int itemDelay(const InfoTextTiming& t, int item) {
    const int delays[kInfoTextItems] = {t.people, t.food, t.defence, t.culture};
    return delays[item];
}

// The count rises over the balance: the rise (or fall) text under a fresh
// copy of its anchor, whose effect carries it.
void showResourceChange(MapState& s, Resource r, int diff) {
    MapNodes& n = s.nodes;
    // Zero counts as a rise, so an unchanged balance shows the plus text with 0.
    const bool rising = diff >= 0;
    const std::string format =
        (boost::format("info_ctext_%1%_%2%") % kResourceNames[r] % (rising ? "plus" : "minus"))
            .str();
    const zest::TextNodePtr& text = rising ? n.risePlus[r] : n.riseMinus[r];
    // The template text is filled before it is copied below, since the copy is what goes under the
    // holder. The sign is dropped because the choice of the plus or minus text already tells the
    // direction.
    setText(text, shell::formatText(mapText("a3_map", format), std::abs(diff)));
    const NodePtr& anchor = rising ? n.riseAnchors[r] : n.fallAnchors[r];
    // Emptying the holder first leaves at most one copy per resource, and none when the anchor is
    // missing.
    clear(n.anchorHolders[r]);
    if (!anchor) return;
    NodePtr copy = anchor->copy(true);
    if (text) copy->addChild(text->copy(true), false);
    // The anchor has played its effect already: the copy plays it afresh.
    const auto at = anchor->getPosition();
    copy->setPosition(at.x, at.y);
    add(n.anchorHolders[r], copy);
}

// Only a real growth shows a number; zero or a loss plays a fixed effect instead.
void showPeopleChange(MapState& s, int diff) {
    if (diff > 0) {
        setText(s.nodes.riseMen, shell::formatText(mapText("a3_map", "info_ctext_man"), diff));
        if (s.nodes.riseMen) s.effects.playClone(s.nodes.riseMen, "a3_info_ctext_man");
    } else {
        s.effects.play("nt_a3_info_ctext_man_null", "a3_info_ctext_man_null2");
    }
}

// Starts an item once its delay has passed: its step, its direction and
// the text that shows the change.
void startItem(MapState& s, int item, InfoTextItem& it) {
    it.state = InfoTextState::Counting;
    // The time spent waiting is dropped, so the first counting step falls in a later frame, after
    // a full step time.
    it.accumulated = 0;
    const int diff = item == kPeopleItem
                         ? city::cityEconomy().population - s.shownPeople
                         : economyBalance(Resource(item - 1)) - s.shownBalances[item - 1];
    // The share of the change that one step must cover to finish in infoTextTotal. With a change
    // of 50, a step of 40 ms and a total of 1000 ms this is 2, so 25 steps. The division rounds
    // down: a change of 10 gives 0, raised to 1 below so that the count always moves. The wide
    // type keeps the product from overflowing.
    const long long scaled = static_cast<long long>(std::abs(diff)) * std::max(1, s.infoTextStep) /
                             std::max(1, s.infoTextTotal);
    it.step = static_cast<int>(std::max<long long>(1, scaled));
    it.falling = item != kPeopleItem && diff < 0;
    if (item == kPeopleItem)
        showPeopleChange(s, diff);
    else
        showResourceChange(s, Resource(item - 1), diff);
}

// One step of a counting item towards its target; true when it got there.
bool stepItem(MapState& s, int item, const InfoTextItem& it) {
    if (item == kPeopleItem) {
        const int target = city::cityEconomy().population;
        // People have no falling case: when the population is below the shown count, the first
        // step is already past the target and is set to it.
        s.shownPeople += it.step;
        if (s.shownPeople < target) return false;
        s.shownPeople = target;
        return true;
    }
    const Resource r = Resource(item - 1);
    // The target is read again at each step, so the count ends on the economy's current balance
    // even if it changed after the start.
    const int target = economyBalance(r);
    int& shown = s.shownBalances[r];
    shown += it.falling ? -it.step : it.step;
    // The last step may overshoot and is then pulled back: from 10 to 17 in steps of 3 the count
    // goes 13, 16, 19 and is set to 17.
    if (it.falling ? shown > target : shown < target) return false;
    shown = target;
    return true;
}

void runItem(MapState& s, int item, int dt) {
    InfoTextItem& it = s.infoTextSequence[item];
    // Remembered so that the people number and bar are also drawn in the frame where the count
    // ends.
    const InfoTextState before = it.state;
    it.accumulated += dt;
    if (it.state == InfoTextState::Waiting) {
        const int delay = itemDelay(s.infoTextTiming, item);
        // A negative delay switches the item off: it is done at once, without a text and without
        // touching its shown number.
        if (it.accumulated > delay) {
            if (delay < 0)
                it.state = InfoTextState::Done;
            else
                startItem(s, item, it);
        }
    }
    const int step = std::max(1, s.infoTextStep);
    // A long frame makes several steps at once: 100 ms gathered with a step of 40 makes two and
    // keeps 20 for the next frame.
    while (it.state == InfoTextState::Counting && it.accumulated > step) {
        it.accumulated -= step;
        if (stepItem(s, item, it)) {
            it.state = InfoTextState::Done;
            if (item == kPeopleItem) refreshUpPanel();
        }
    }
    // The number and the bar grow together while the people count.
    if (item == kPeopleItem &&
        (before == InfoTextState::Counting || it.state == InfoTextState::Counting)) {
        setText(s.nodes.upMen, number(s.shownPeople));
        cutProgressBar(s);
    }
}

// Gathers the nodes under one fresh parent, because a hover item takes a single node. Null
// children are skipped.
NodePtr holderWith(std::initializer_list<NodePtr> children) {
    NodePtr holder = shell::createSceneNode("empty");
    for (const NodePtr& c : children) add(holder, c);
    return holder;
}

}  // namespace

float progressBarWidth(int people, int lo, int hi, int barWidth) {
    // Guards the division below and shows a full bar when there is no next status.
    if (hi <= lo) return static_cast<float>(barWidth);
    // The share is kept in floating point. With 150 people in a range of 100 to 250 and a bar of
    // 300, it is 33.33 percent, about 100 wide. Counts below lo come out negative and end at the
    // minimum of 2.
    const float w = static_cast<float>(static_cast<double>(people - lo) * 100.0f / (hi - lo) *
                                       barWidth * kHundredth);
    if (w >= barWidth) return static_cast<float>(barWidth);
    if (w < 2) return 2;
    return w;
}

int progressMarkerOffset(int need, int lo, int hi, int barWidth) {
    if (hi <= lo) return barWidth;
    // Whole percents, unlike the bar: for a need of 150 in a range of 100 to 250 this is 33, and
    // on a bar of 300 the marker lands on 98 where the bar itself reaches about 100.
    const int p = (need - lo) * 100 / (hi - lo);
    const int x = static_cast<int>(static_cast<double>(p) * barWidth * kHundredth);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    return std::clamp(x, 2, std::max(2, barWidth));
}

void refreshUpPanel() {
    MapState& s = state();
    MapNodes& n = s.nodes;
    // Ends any difference between the shown and the true count, so a caller that wants the people
    // to count up must not call this first.
    s.shownPeople = city::cityEconomy().population;
    setText(n.upMen, number(s.shownPeople));

    if (n.up.node) {
        // The old emblems leave the panel before their pointers are overwritten below; otherwise
        // they would stay in it beneath the new ones.
        n.up.node->removeChild(n.upStatus[0], false);
        n.up.node->removeChild(n.upStatus[1], false);
    }
    const int status = townStatus();
    auto emblem = [](int k) {
        return shell::createSceneNode((boost::format("a3_up_status_%1%_open") % k).str());
    };
    // The status counts from 0 and the emblem names from 1: status 0 shows emblems 1 and 2, status
    // 8 shows emblem 9 and an empty node.
    n.upStatus[0] = emblem(status + 1);
    n.upStatus[1] =
        status + 2 > kStatusEmblems ? shell::createSceneNode("empty") : emblem(status + 2);
    const zest::PointF first = cfgPoint("up_status1_pos"), second = cfgPoint("up_status2_pos");
    if (n.upStatus[0]) n.upStatus[0]->setPosition(first.x, first.y);
    if (n.upStatus[1]) n.upStatus[1]->setPosition(second.x, second.y);
    add(n.up.node, n.upStatus[0]);
    add(n.up.node, n.upStatus[1]);
    cutProgressBar(s);
}

void placeProgressMarkers() {
    MapState& s = state();
    MapNodes& n = s.nodes;
    for (const NodePtr& m : n.upCastle)
        if (m) m->setVisible(false);
    // Reset before the early return, so that refreshCoverTexts finds no markers when there is no
    // next status.
    s.castleMarkerCount = 0;
    int lo = 0, hi = 0;
    statusRange(lo, hi);
    if (hi <= lo) return;  // no way to the next status: a full bar, no marker
    const int u = shell::playerProfile().castle_upgrade;
    const int maxUpgrades = shell::gameConfig().castleMaxUpgrades;
    const zest::PointF bar =
        n.upProgress ? zest::PointF{n.upProgress->getPosition().x, n.upProgress->getPosition().y}
                     : zest::PointF{};
    const zest::PointF shown = cfgPoint("up_show_pos");
    // Looks at the next kCastleMarkers upgrades from the current one, stopping at the last upgrade
    // there is.
    for (int k = u; k < u + kCastleMarkers && k < maxUpgrades; ++k) {
        const int need = city::castleMenNeeded(k);
        if (need >= hi) continue;  // beyond the current status range
        const int x = progressMarkerOffset(need, lo, hi, s.progressWidthInt);
        // Markers are packed from slot 0 whatever k is, so the first castleMarkerCount slots are
        // the valid ones. The loop bound keeps c below kCastleMarkers.
        const int c = s.castleMarkerCount;
        if (const NodePtr& m = n.upCastle[c]) {
            m->setPosition(bar.x + x, bar.y);
            m->setVisible(true);
            m->setFx("nofx");
        }
        s.markerHoverPos[c] = {bar.x + x + shown.x, bar.y + shown.y};
        setText(n.castleNeedTexts[c], number(need));
        ++s.castleMarkerCount;
    }
}

void refreshInfoResource(Resource r) {
    MapState& s = state();
    MapNodes& n = s.nodes;
    // Shows the balance the panel has counted to, not the economy's own, so the text does not jump
    // ahead of the count.
    const int v = s.shownBalances[r];
    const std::string text = v > 0    ? shell::formatText(mapText("a3_map", "info_res_plus"), v)
                             : v == 0 ? shell::formatText(mapText("a3_map", "info_res_null"), v)
                                      : shell::formatText(mapText("a3_map", "info_res_minus"), -v);
    // All the levels are taken over, not just that of r, and clamped because they index the star
    // nodes. The warnings read them from here.
    for (int k = 0; k < kResourceCount; ++k)
        s.shownLevels[k] = std::clamp(economyLevel(Resource(k)), 0, kStarLevels - 1);
    setText(n.plainTexts[r], text);
    setText(n.warnTexts[r], text);
    clear(n.starHolders[r]);
    if (const NodePtr& stars = n.stars[r][s.shownLevels[r]])
        add(n.starHolders[r], stars->copy(true));
}

void initInfoPanel() {
    MapState& s = state();
    for (int r = 0; r < kResourceCount; ++r) s.shownBalances[r] = economyBalance(Resource(r));
    for (int r = 0; r < kResourceCount; ++r) {
        // The text comes before the warning, since this call sets the level that the warning
        // tests.
        refreshInfoResource(Resource(r));
        refreshWarning(Resource(r));
    }
}

void stepInfoTexts() {
    MapState& s = state();
    InfoTextTiming& t = s.infoTextTiming;
    if (!t.running) return;
    const int dt = zest::getFrameDeltaMs();
    if (t.phase == 0) {
        t.elapsed += dt;
        if (t.elapsed > t.start) {
            t.phase = 1;
            // Every item goes back to waiting with no time gathered, so the delays are measured
            // from the end of the common start delay.
            s.infoTextSequence = {};
        }
        return;
    }
    bool done = true;
    for (int item = 0; item < kInfoTextItems; ++item) {
        // Called outside the && below, so that each item moves in every frame: the items run side
        // by side, each after its own delay, not one after another.
        runItem(s, item, dt);
        done = done && s.infoTextSequence[item].state == InfoTextState::Done;
    }
    if (!done) return;
    // Stars, levels and warnings change only here, once the last count has ended.
    for (int r = 0; r < kResourceCount; ++r) {
        refreshInfoResource(Resource(r));
        refreshWarning(Resource(r));
    }
    refreshCoverTexts();
    t.running = false;
}

void refreshCoverTexts() {
    MapState& s = state();
    shell::CoverNodeManager& hovers = s.infoHovers;
    for (int r = 0; r < kResourceCount; ++r) {
        // The popup follows the economy's level directly: food at level 3 takes
        // nt_a3_covernode_info_food_status_3.
        const std::string status = (boost::format("nt_a3_covernode_info_%1%_status_%2%") %
                                    kResourceNames[r] % economyLevel(Resource(r)))
                                       .str();
        hovers.setItemNode(kCoverGroup, std::string("info_") + kResourceNames[r],
                           holderWith({shell::getTextNode(status)}));
    }

    int lo = 0, hi = 0;
    statusRange(lo, hi);
    zest::TextNodePtr people = shell::getTextNode("nt_a3_covernode_up_man_num");
    zest::TextNodePtr name = shell::getTextNode("nt_a3_covernode_up_status_name");
    zest::TextNodePtr next = shell::getTextNode("nt_a3_covernode_up_newstatus_num");
    people->setText(number(s.shownPeople));
    // The names count from 1, so status 0 reads status_name_1.
    name->setText(
        mapText("a45_newstatus", (boost::format("status_name_%1%") % (townStatus() + 1)).str()));
    next->setText(number(hi));
    hovers.setItemNode(kCoverGroup, "up_man", holderWith({people, name, next}));

    // The area keys count from 1 while the marker arrays in the state count from 0.
    for (int m = 1; m <= kCastleMarkers; ++m) {
        const std::string key = (boost::format("up_castle_%1%") % m).str();
        if (m <= s.castleMarkerCount) {
            hovers.setItemNode(kCoverGroup, key, s.nodes.castleNeedTexts[m - 1]);
            hovers.setItemIntersect(kCoverGroup, key, "up_castle");
            hovers.setItemOffset(kCoverGroup, key, s.markerHoverPos[m - 1].x,
                                 s.markerHoverPos[m - 1].y);
        } else {
            // No such area: the item never opens.
            hovers.setItemIntersect(kCoverGroup, key, "empty");
        }
    }
}

}  // namespace A3_MAP
}  // namespace city_windows
