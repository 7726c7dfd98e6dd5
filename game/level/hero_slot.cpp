/*
 * Runs one hero's slot: chips fly in, charge it rank by rank, and a click spends the reached rank
 * on the hero's action. startChipFly launches a chip, update finds it landed and addCharge counts
 * it; input leads through idleInput and click to fire, and endFire starts the reset that update
 * finishes. The flags `targeting`, `firing` and `resetting` decide which of these steps may act.
 * load must come first, and update and input both belong in each frame, because each steps timers
 * the other does not.
 */
#include "level/hero_slot.h"

#include <algorithm>
#include <boost/format.hpp>

#include "field/chain_input.h"
#include "field/hero_fire.h"
#include "field/hero_panel_queries.h"
#include "level/interface_controller.h"
#include "level/menu_panels.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/gameplay_log.h"
#include "shell/heroes.h"
#include "shell/hover_popups.h"
#include "shell/intersect_areas.h"
#include "z_core.h"
#include "z_cursor.h"
#include "z_fx.h"
#include "z_input.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_readers.h"
#include "z_sound.h"
#include "z_texture.h"

namespace level {

namespace {

const char* const kAreaGroup = "g_int";
const char* const kPopupSet = "g_heroes";

// The pattern has to use %1% and no higher argument: boost::format throws by default when
// arguments and pattern do not match.
std::string numbered(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }
std::string named(const char* pattern, const std::string& name) {
    return (boost::format(pattern) % name).str();
}

zest::Lua::StackValue heroesTable() { return shell::gameConfigLua().global("g_heroes"); }

// g_heroes[key] as an integer: the reminder periods.
int heroesNumber(const char* key) {
    zest::Lua::StackValue t = heroesTable();
    return t.isTable() ? t[key].toInt() : 0;
}

zest::PointF interfacePoint(const std::string& key) {
    zest::Lua::StackValue g = shell::gameConfigLua().global("g_interface");
    return g.isTable() ? zest::luaToVector(g[key]) : zest::PointF();
}

bool isKnownHero(const std::string& name) {
    for (int i = 0; i < shell::kHeroCount; ++i)
        if (name == shell::heroNameFromIndex(i)) return true;
    return false;
}

zest::NodePtr child(const zest::NodePtr& parent, const std::string& name) {
    zest::NodePtr n = zest::createNode(name);
    parent->addChild(n, true);
    return n;
}

// `holder`'s content becomes a fresh copy of `templ`, whose effect starts
// anew; the copy is returned.
zest::NodePtr replayIn(const zest::NodePtr& holder, const zest::NodePtr& templ) {
    // Taking out the former copy first keeps repeated replays from piling up in the holder; the
    // template itself is never shown, so it can be copied again.
    holder->removeChildren(true);
    zest::NodePtr copy = templ->copy(true);
    holder->addChild(copy, true);
    return copy;
}

void setFx(const zest::NodePtr& node, const char* fx) {
    if (node) node->setFx(fx);
}

bool mouseOverArea(const std::string& area) {
    return shell::isMouseInArea(kAreaGroup, area, shell::kNoAreaPosition, shell::kNoAreaPosition);
}

}  // namespace

// Keeps a rank's chip count usable as an index into `fill`: 0 becomes 1, and kHeroFills + 1
// becomes kHeroFills. Without the lower limit showFill would read entry -1 of a completed rank.
// `rank` counts from 0 here and is logged from 1, as in the Lua table.
int limitedCollect(int value, const std::string& heroName, int rank) {
    const int limited = std::clamp(value, 1, kHeroFills);
    if (limited != value)
        ZLOGF(zest::kLogWarning,
              boost::format("hero [%1%]: collect[%2%] = %3% lies outside 1..%4%, %5% is used") %
                  heroName % (rank + 1) % value % kHeroFills % limited);
    return limited;
}

// Starts from a blank slot, so nothing of the former hero survives, its texture group number
// included: freeTextures has to run before a slot is loaded anew. An empty name, or a hero that is
// refused, leaves the slot inactive and without nodes, and update, input and render then do
// nothing.
void HeroSlot::load(int index, const std::string& name, const std::string& levelName,
                    shell::CoverNodeManager* popupManager) {
    *this = HeroSlot();
    active = true;
    slotIndex = index;
    heroName = name;
    popups = popupManager;
    if (name.empty()) {
        active = false;
        return;
    }
    zest::Lua::StackValue heroes = heroesTable();
    const bool hasEntry = heroes.isTable() && heroes[name].isTable();
    if (!isKnownHero(name) || !hasEntry) {
        // Counting an unknown hero as the first of the order would credit
        // zeus in the tasks and the statistics.
        ZLOGF(zest::kLogError,
              boost::format("level [%1%]: hero [%2%] of slot %3% is %4%; the slot stays empty") %
                  levelName % name % (index + 1) %
                  (isKnownHero(name) ? "missing from g_heroes" : "no known hero"));
        active = false;
        return;
    }
    heroIndex = shell::heroIndexFromName(name);
    zest::Lua::StackValue hero = heroes[name];
    texturesId = hero["textures_id"].toInt();
    zest::loadTextureGroup(texturesId);
    zest::Lua::StackValue c = hero["collect"];
    // Lua counts from 1, so rank index 0 reads collect[1]. A missing table gives 0 for each rank,
    // which is raised to 1 with a warning.
    for (int r = 0; r < kHeroTopRank; ++r)
        collect[r] = limitedCollect(c.isTable() ? c[r + 1].toInt() : 0, name, r);
    chipColour = hero["chip"].toInt();
    needsTarget = hero["is_ready"].toBool();
    readyCursor = zest::luaToString(hero["ready_cursor"]);
    fireTime = hero["fire_time"].toInt();

    // No reminder plays yet: the timers are started when a rank is reached, and the cycle also
    // waits until show() lifts the suspension.
    remindStartTimer.finish();
    remindCycleTimer.finish();
    remindersSuspended = true;
    hidePos = interfacePoint(numbered("pos_hide_hero_slot_%1%", index + 1));
    showPos = interfacePoint(numbered("pos_show_hero_slot_%1%", index + 1));

    areaName = numbered("hero_slot_%1%", index + 1);
    leftButton.addKey(zest::kLeftButton);
    rightButton.addKey(zest::kRightButton);

    // One key more than there are ranks, because rank 0, the uncharged hero, has a popup of its
    // own.
    for (int k = 0; k <= kHeroTopRank; ++k) coverKeys[k] = name + numbered("_cover_%1%", k);
    clickKey = name + "_click";
    clickNoTargetKey = name + "_click_notarget";
    if (popups) {
        for (const std::string& key : coverKeys) popups->setItemIntersect(kPopupSet, key, areaName);
        popups->setItemIntersect(kPopupSet, clickKey, areaName);
        popups->setItemIntersect(kPopupSet, clickNoTargetKey, areaName);
    }
    enableRankPopup();

    // Needs the hero's name and the limited `collect` values, which set how many fill pictures are
    // made; showFill in turn needs those pictures.
    buildNodes();
    showFill();
}

// Makes two kinds of nodes. Those under `root` are drawn with the slot, with empty nodes holding
// the places of later effects; the ones made without a parent, from `flyChip` on, are mostly
// templates whose copies are played when something happens.
void HeroSlot::buildNodes() {
    root = zest::createNode("empty");
    back = child(root, "g_hero_back");
    buttonPassive = child(root, named("g_hero_%1%_but_passive", heroName));
    buttonActive = child(root, named("g_hero_%1%_but_active", heroName));
    buttonCover = child(root, "g_hero_but_cover");
    buttonDown = child(root, named("g_hero_%1%_but_down", heroName));
    ring = child(root, "g_hero_ring");
    for (int r = 0; r < kHeroTopRank; ++r) {
        // Picture k goes to entry k - 1. With collect[0] = 5, "g_hero_fill_1_1" to
        // "g_hero_fill_1_5" fill the entries 0 to 4 and the rest become null, which is why the
        // loops over `fill` test each node.
        for (int k = 1; k <= collect[r]; ++k) {
            fill[r][k - 1] =
                child(root, (boost::format("g_hero_fill_%1%_%2%") % (r + 1) % k).str());
            fill[r][k - 1]->setVisible(false);
        }
        for (int k = collect[r]; k < kHeroFills; ++k) fill[r][k].reset();
    }
    for (int r = 0; r < kHeroTopRank; ++r)
        spotPassive[r] = child(root, numbered("g_hero_spot_passive_%1%", r + 1));
    for (int r = 0; r < kHeroTopRank; ++r)
        spotActive[r] = child(root, numbered("g_hero_spot_active_%1%", r + 1));
    face = child(root, named("g_hero_%1%_face", heroName));
    for (int r = 0; r < kHeroTopRank; ++r) reminderFx[r] = child(root, "empty");
    for (int r = 0; r < kHeroTopRank; ++r) fireFx[r] = child(root, "empty");
    for (int r = 0; r < kHeroTopRank; ++r) rankFxHolder[r] = child(root, "empty");
    rankFullAnimHolder = child(root, "empty");
    rankDoneHolder = child(root, "empty");
    for (int r = 0; r < kHeroTopRank; ++r) rankFxCopy[r] = child(root, "empty");

    flyChip = zest::createNode(named("g_int_hero_flychip_%1%", heroName));
    for (int r = 0; r < kHeroTopRank; ++r) {
        spotReminder[r] = zest::createNode(numbered("g_hero_spot_reminder_%1%", r + 1));
        spotFire[r] = zest::createNode(numbered("g_hero_spot_fire_%1%", r + 1));
        // The ranks above the first share one effect.
        rankFx[r] = zest::createNode(r == 0 ? "g_hero_rank_1_fx" : "g_hero_rank_23_fx");
    }
    rankFullAnim = zest::createNode("g_hero_rank_full_anim");
    rankFullAnimCopy = zest::createNode("empty");
    rankDone = zest::createNode("g_hero_rank_done");
    rankDoneCopy = zest::createNode("empty");

    for (const zest::NodePtr& n : {buttonCover, buttonDown, buttonActive}) setFx(n, "noalpha");
    for (const zest::NodePtr& n : spotActive) setFx(n, "noalpha");
    // Invisible until the panel is shown.
    setFx(root, "noalpha");
}

// Shows at most one picture per rank: the last one of each completed rank and the one for the
// current charge. With rank 1, charge 2 and collect[0] = 5 these are fill[0][4] and fill[1][1];
// with charge 0 the current rank shows none.
void HeroSlot::showFill() {
    for (auto& rankFills : fill)
        for (const zest::NodePtr& n : rankFills)
            if (n) n->setVisible(false);
    auto showOne = [this](int r, int k) {
        if (fill[r][k]) fill[r][k]->setVisible(true);
    };
    for (int r = 0; r < rank && r < kHeroTopRank; ++r) showOne(r, collect[r] - 1);
    if (rank < kHeroTopRank && charge > 0) showOne(rank, charge - 1);
}

void HeroSlot::startChipFly(float x, float y) {
    if (rank == kHeroTopRank && !firing) return;
    const auto freeEntry = std::find(chipFlying.begin(), chipFlying.end(), false);
    if (freeEntry == chipFlying.end()) return;  // the chip is lost
    // The index ties the flag to the effect's key: the entry stays taken until checkChipArrivals
    // finds that effect finished.
    const size_t i = static_cast<size_t>(freeEntry - chipFlying.begin());
    chipFlying[i] = true;
    chipFlyKey[i] = interfaceEffects().playCloneMoving(flyChip, "g_int_hero_flychip", x, y,
                                                       showPos.x, showPos.y);
    // Chips launched close together share one sound; update allows the next when more than
    // kHeroFlySoundMs have passed.
    if (!flySoundRecent) {
        zest::playSound("g_hero_chip_fly", zest::kDefaultFade);
        flySoundRecent = true;
        flySoundElapsed = 0;
    }
}

// Counts one chip. At the top rank or during the reset it is only put aside in `pendingCharge`.
// Otherwise it fills the current rank: with collect[0] = 5 and charge 4, the fifth chip makes rank
// 1 and charge 0. Chips come one at a time, so nothing is left over when a rank completes.
void HeroSlot::addCharge() {
    if (rank == kHeroTopRank || resetting) {
        ++pendingCharge;
        return;
    }
    ++charge;
    if (charge < collect[rank]) {
        setFx(buttonPassive, "g_hero_but_passive_add");
        showFill();
        return;
    }
    // The old rank is the index of the spot just completed: reaching rank 1 lights spot 0.
    const int r = rank;
    rank = r + 1;
    charge = 0;
    setFx(spotActive[r], "g_hero_spot_active_app");
    rankFxCopy[r] = replayIn(rankFxHolder[r], rankFx[r]);
    // Only the first rank brings the active button in; at later ranks it is already there.
    if (rank == 1) setFx(buttonActive, "g_int_hero_active_app");
    remindStartTimer.start(heroesNumber("remind_start_after_power"));
    if (rank == kHeroTopRank) {
        remindCycleTimer.start(heroesNumber("remind_cycle_rank_max_pause"));
        rankDoneCopy = replayIn(rankDoneHolder, rankDone);
        zest::playSound("g_hero_rank_23", zest::kDefaultFade);
    } else {
        remindCycleTimer.start(heroesNumber("remind_cycle_rank_normal_pause"));
        zest::playSound(rank == 1 ? "g_hero_rank_1" : "g_hero_rank_23", zest::kDefaultFade);
    }
    showFill();
}

// Steps the sound limit, the reminders and the reset, and then takes in chips. The reset comes
// before the arrivals, so a chip that lands in the frame in which it ends already counts for the
// new charge.
void HeroSlot::update() {
    if (!active) return;
    if (flySoundRecent) {
        flySoundElapsed += zest::getFrameDeltaMs();
        if (flySoundElapsed > kHeroFlySoundMs) flySoundRecent = false;
    }
    // Plays once after a rank was reached, on the spot of the highest one: rank 2 gives index 1.
    // The test for rank 1 or more keeps the index from becoming -1.
    if (remindStartTimer.running && remindStartTimer.update() && rank >= 1) {
        const int k = rank - 1;
        root->removeChild(fireFx[k], true);
        fireFx[k] = spotFire[k]->copy(true);
        root->addChild(fireFx[k], true);
    }
    // The cycle timer is not stepped while the panel is hidden. When it runs out it starts over,
    // and the spots of all reached ranks play, not just the highest.
    if (remindCycleTimer.running && !remindersSuspended && remindCycleTimer.update()) {
        remindCycleTimer.restart();
        for (int k = 0; k < rank; ++k) {
            root->removeChild(reminderFx[k], true);
            reminderFx[k] = spotReminder[k]->copy(true);
            root->addChild(reminderFx[k], true);
        }
        if (rank == kHeroTopRank) rankFullAnimCopy = replayIn(rankFullAnimHolder, rankFullAnim);
    }
    // The spent rank is kept until this point; the popup is chosen after the rank is 0, since
    // enableRankPopup reads it.
    if (resetting && resetTimer.update()) {
        rank = charge = 0;
        resetting = false;
        showFill();
        enableRankPopup();
    }
    checkChipArrivals();
    // One held-back chip per frame, so 3 of them take three frames. The conditions rule out both
    // cases in which addCharge would put the chip aside again.
    if (rank < kHeroTopRank && !resetting && pendingCharge > 0) {
        --pendingCharge;
        addCharge();
    }
}

// Several chips may land in one frame; each frees its entry and counts once.
void HeroSlot::checkChipArrivals() {
    for (int i = 0; i < kHeroChipFlights; ++i) {
        if (!chipFlying[i] || !interfaceEffects().isFinished(chipFlyKey[i])) continue;
        chipFlying[i] = false;
        addCharge();
    }
}

// The fire timer is stepped here and not in update, so a running fire does not end while the
// interface is hidden. A slot that is not busy reacts to the mouse only when the field is quiet
// and no task is completing.
void HeroSlot::input() {
    if (!active || G_INT_VIEW::panel().interfaceHidden || resetting) return;
    if (!isBusy()) {
        if (isFieldQuiet() && !G_INT_TASK::isTaskCompleting()) idleInput();
        return;
    }
    // The right button cancels anywhere, the left one only over the hero's own slot; a left click
    // elsewhere cancels nothing, as it may be the choice of a target.
    if (targeting &&
        (rightButton.isReleased() || (leftButton.isReleased() && mouseOverArea(areaName))))
        cancelTargeting();
    if (firing && fireTimer.update()) endFire();
}

// Turns the mouse state into single events: `hovered` changes only when the mouse crosses the
// slot's edge, so sounds and effects start once per crossing. Entering also brings the rank popup
// back after a click popup.
void HeroSlot::idleInput() {
    const bool inside = mouseOverArea(areaName);
    if (inside && !hovered) {
        hovered = true;
        enableRankPopup();
        if (rank >= 1) {
            setFx(buttonCover, "g_int_hero_cover1_app");
            // No reminder cycle while the mouse is on a charged hero; leaving the slot starts it
            // again.
            remindCycleTimer.finish();
            zest::playSound("menu_cover", zest::kDefaultFade);
        }
    } else if (!inside && hovered) {
        hovered = false;
        if (rank >= 1) {
            setFx(buttonCover, "g_int_hero_cover1_dis");
            remindCycleTimer.restart();
        }
    }
    if (leftButton.isPressed()) {
        // Remembers where the press began. A press outside that is released over the slot is no
        // click, nor is a press on the slot released outside.
        pressed = hovered;
        if (hovered && rank >= 1) setFx(buttonDown, "g_int_hero_down_app");
    }
    if (leftButton.isReleased() && pressed) {
        if (hovered) {
            if (rank >= 1) {
                zest::playSound("menu_up", zest::kDefaultFade);
                click();
            } else {
                enableClickPopup();  // not charged yet
            }
        }
        pressed = false;
        setFx(buttonCover, "noalpha");
        setFx(buttonDown, "noalpha");
    }
}

// Takes back what click did for a hero that needs a target. Rank and charge are untouched, as
// nothing has been spent yet.
void HeroSlot::cancelTargeting() {
    zest::setCursor("cursor_menu");
    targeting = false;
    enableRankPopup();
    field::cancelHeroTargeting();
    remindCycleTimer.restart();
    setFx(buttonActive, "g_int_hero_active_app");
}

// Poseidon and cyclop are refused when the field has nothing for them to act on, and the rank is
// kept. A hero that needs a target only enters `targeting` here, and fire() has to follow once the
// target is chosen; the others fire at once.
void HeroSlot::click() {
    const bool hasTarget = heroName == "poseidon" ? field::anyStone()
                           : heroName == "cyclop" ? field::anyMonolithOrLock()
                                                  : true;
    if (!hasTarget) {
        enableNoTargetPopup();
        return;
    }
    remindCycleTimer.finish();
    setFx(buttonActive, "nofx");
    if (needsTarget) {
        targeting = true;
        zest::setCursor(readyCursor);
        disablePopups();
        field::heroFire(heroName, rank);
        return;
    }
    firing = true;
    // Odysseus acts on the clock, not on the field: his fire adds the time.
    if (heroName != "odysseus") field::heroFire(heroName, rank);
    fire();
}

// The common start of each fire, reached from click or after a target was picked, hence the
// clearing of `targeting`. The task progress is counted here, so a cancelled targeting adds none.
// The clock stays paused until endFire.
void HeroSlot::fire() {
    targeting = false;
    firing = true;
    fireTimer.start(fireTime);
    zest::setCursor("cursor_menu");
    disablePopups();
    G_INT_TASK::addTaskProgress(TaskHero, 1, heroIndex);
    if (heroName == "odysseus") {
        G_INT_TIMER::addTimeFromField(G_INT_TIMER::kTimeOdysseus, rank, showPos.x, showPos.y,
                                      slotIndex);
        zest::playSound("g_hero_odysseus_fire", zest::kDefaultFade);
    } else if (heroName == "zeus" && rank >= 1 && rank <= kHeroTopRank) {
        zest::playSound(numbered("g_hero_zeus_fire_%1%", rank), zest::kDefaultFade);
    }
    shell::writeGameplayLog(
        (boost::format("*** hero - %1% fire: %2% ***") % heroName % rank).str());
    G_INT_TIMER::panel().clockPaused = true;
}

// Ends the action and starts the reset of kHeroResetMs. Rank and charge keep their old values
// until update clears them.
void HeroSlot::endFire() {
    firing = false;
    resetting = true;
    resetTimer.start(kHeroResetMs);
    // Drops the chips put aside so far; those that land during the reset are put aside anew and
    // credited after it.
    pendingCharge = 0;
    // Hidden directly, because showFill would show the pictures of the rank that is still set.
    for (auto& rankFills : fill)
        for (const zest::NodePtr& n : rankFills)
            if (n) n->setVisible(false);
    setFx(buttonActive, "g_int_hero_active_dis");
    for (const zest::NodePtr& n : {buttonCover, buttonDown}) setFx(n, "noalpha");
    for (const zest::NodePtr& n : spotActive) setFx(n, "noalpha");
    G_INT_TIMER::panel().clockPaused = false;
}

// Lifts the reminders' suspension even without nodes, then slides the root from the hidden to the
// shown position; hide() runs the same way back.
void HeroSlot::show() {
    remindersSuspended = false;
    if (!root) return;
    root->setFx("g_int_hero_show");
    // The positions come from the configuration, so they are given to the effect after it has been
    // set on the node.
    if (zest::FxPtr fx = root->getFx())
        fx->startWithEnd(hidePos.x, hidePos.y, showPos.x, showPos.y);
}

void HeroSlot::hide() {
    remindersSuspended = true;
    if (!root) return;
    root->setFx("g_int_hero_hide");
    if (zest::FxPtr fx = root->getFx())
        fx->startWithEnd(showPos.x, showPos.y, hidePos.x, hidePos.y);
}

void HeroSlot::render() {
    if (active && root) zest::drawNode(root);
}

// The counterpart of the texture loading in load, for the group number read there.
void HeroSlot::freeTextures() { zest::freeTextureGroup(texturesId); }

// A chip counts as flying until checkChipArrivals has taken it in, even if its effect has already
// finished.
bool HeroSlot::isChipFlying() const {
    return std::find(chipFlying.begin(), chipFlying.end(), true) != chipFlying.end();
}

void HeroSlot::setPopup(const std::string& key, bool on) {
    if (popups) popups->setItemEnabled(kPopupSet, key, on);
}

void HeroSlot::disablePopups() {
    for (const std::string& key : coverKeys) setPopup(key, false);
    setPopup(clickKey, false);
    setPopup(clickNoTargetKey, false);
}

// Leaves just the popup of the current rank on: at rank 2 that is the "_cover_2" key. The loop
// passes over it, so a popup already on is not switched off in between.
void HeroSlot::enableRankPopup() {
    for (int k = 0; k <= kHeroTopRank; ++k)
        if (k != rank) setPopup(coverKeys[k], false);
    setPopup(clickKey, false);
    setPopup(clickNoTargetKey, false);
    setPopup(coverKeys[std::clamp(rank, 0, kHeroTopRank)], true);
}

// Stays until another choice replaces it, for instance when the mouse leaves the slot and enters
// it again.
void HeroSlot::enableClickPopup() {
    for (const std::string& key : coverKeys) setPopup(key, false);
    setPopup(clickNoTargetKey, false);
    setPopup(clickKey, true);
}

void HeroSlot::enableNoTargetPopup() {
    for (const std::string& key : coverKeys) setPopup(key, false);
    setPopup(clickKey, false);
    setPopup(clickNoTargetKey, true);
}

}  // namespace level
