/*
 * Builds, starts, times, draws and abandons the hidden-object game of the selected hero slot.
 * build() reads the hero's configuration, turns its 1-based numbers into 0-based indices and marks
 * the game unplayable if a check fails; start() then creates the parts and switches the tubes.
 * From there frame() drives the start pause, the banner, the win sequence and the play clock on
 * one shared record. What is drawn and what can be used both follow from the `opened` flags of the
 * hidden objects, which build() and abort() clear through the same reset.
 */
#include "wall/game_ispy.h"

#include <boost/format.hpp>

#include "level_windows/tip_manager.h"
#include "shell/gameplay_log.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "wall/a21_wall.h"
#include "wall/tube_hero.h"
#include "wall/tube_ispy.h"
#include "z_core.h"
#include "z_log.h"
#include "z_readers.h"
#include "z_sound.h"

namespace wall {

namespace {

shell::ModuleState<GameIspy> g_ispy;

using zest::Lua::StackValue;

void setFx(const zest::NodePtr& node, const char* fx) {
    if (node) node->setFx(fx);
}

// The object and part numbers passed in are already 1-based: for hero "prometheus" with 2 and 3,
// "w_part_%1%_%2%_%3%" gives "w_part_prometheus_2_3".
std::string named(const char* format, const std::string& hero, int a) {
    return (boost::format(format) % hero % a).str();
}
std::string named(const char* format, const std::string& hero, int a, int b) {
    return (boost::format(format) % hero % a % b).str();
}

// Whether every hidden object can be opened: objects are used as soon as
// their target's dependency and every one of their parts are free.
bool canBeWon(const IspyConfig& c) {
    std::array<bool, kIspyObjects> opened{}, usedUp{};
    // A negative index means no dependency and counts as open; the test comes first, so it is
    // never used as an index.
    auto open = [&](int h) { return h < 0 || opened[h]; };
    // Passes repeat until one uses up no object. Say object 0 has a part behind hidden object 3,
    // and object 3 opens that one freely: the first pass skips object 0 and uses object 3, the
    // second uses object 0. Opening never closes anything, so the order of use cannot spoil a
    // winnable game, and with four objects the loop ends after five passes at most.
    for (bool progress = true; progress;) {
        progress = false;
        for (int o = 0; o < kIspyObjects; ++o) {
            const int target = c.objectToHidden[o];
            // The object's target must itself be reachable. A hidden object that depends on
            // itself, or two that depend on each other, never pass this test and so leave the game
            // refused.
            if (usedUp[o] || !open(c.hiddenDepend[target])) continue;
            bool partsFree = true;
            for (int p = 0; p < c.numParts[o]; ++p)
                partsFree = partsFree && open(c.partDepend[o][p]);
            if (!partsFree) continue;
            opened[target] = usedUp[o] = true;
            progress = true;
        }
    }
    for (bool o : opened)
        if (!o) return false;
    return true;
}

// A dependency as configured (0 none, 1..4) turned 0-based; false outside.
bool dependency(const StackValue& value, int& out) {
    const int v = value.toInt();
    // Configured 0 becomes -1 and 3 becomes 2. The value is written even when it is refused: 5
    // stores 4 and returns false, so the caller must not use `out` then.
    out = v - 1;
    return v >= 0 && v <= kIspyObjects;
}

void onPlay() { W_GAME_ISPY::start(); }

}  // namespace

std::string readIspyConfig(const std::string& hero, IspyConfig& out) {
    // The record starts clean, but a check that fails further down leaves it partly filled.
    // Callers have to go by the returned text before using it.
    out = IspyConfig{};
    const std::string key = "ispy_" + hero;
    const StackValue table = shell::field(shell::configTable("a21_wall"), key.c_str());
    auto at = [&](const char* list) {
        return (boost::format("a21_wall.%1%.%2%") % key % list).str();
    };
    if (!table.isTable()) return "a21_wall." + key + " is missing";
    const StackValue numParts = shell::field(table, "num_parts");
    const StackValue partDepend = shell::field(table, "part_depend");
    const StackValue objectToHidden = shell::field(table, "object_to_hidden");
    const StackValue hiddenDepend = shell::field(table, "hidden_depend");
    std::array<bool, kIspyObjects> taken{};
    for (int o = 0; o < kIspyObjects; ++o) {
        const int n = shell::field(numParts, o + 1).toInt();
        // The count is checked before it bounds the part loop below, because each row of
        // partDepend has room for just kIspyMaxParts entries.
        if (n < 1 || n > kIspyMaxParts)
            return (boost::format("%1%[%2%] = %3% lies outside 1..%4%") % at("num_parts") %
                    (o + 1) % n % kIspyMaxParts)
                .str();
        out.numParts[o] = n;
        const StackValue parts = shell::field(partDepend, o + 1);
        // A list longer than the count is accepted and its extra entries are ignored.
        if (!parts.isTable() || parts.length() < n)
            return (boost::format("%1%[%2%] has fewer than %3% entries") % at("part_depend") %
                    (o + 1) % n)
                .str();
        for (int p = 0; p < n; ++p)
            if (!dependency(shell::field(parts, p + 1), out.partDepend[o][p]))
                return (boost::format("%1%[%2%][%3%] lies outside 0..4") % at("part_depend") %
                        (o + 1) % (p + 1))
                    .str();
        const int h = shell::field(objectToHidden, o + 1).toInt() - 1;
        // Four targets in range with none taken twice must cover all four hidden objects. The list
        // 2, 1, 4, 3 is stored as 1, 0, 3, 2, while 2, 2, 4, 3 stops at its second entry.
        if (h < 0 || h >= kIspyObjects || taken[h])
            return at("object_to_hidden") + " is no permutation of 1..4";
        taken[h] = true;
        out.objectToHidden[o] = h;
        if (!dependency(shell::field(hiddenDepend, o + 1), out.hiddenDepend[o]))
            return (boost::format("%1%[%2%] lies outside 0..4") % at("hidden_depend") % (o + 1))
                .str();
    }
    // This runs last because it uses the targets and dependencies as array indices, which the
    // checks above have brought into range.
    if (!canBeWon(out))
        return "the dependencies of a21_wall." + key + " leave a hidden object closed";
    return "";
}

std::string ispyPlayTime(int elapsedMs) {
    // Whole seconds are kept and the rest is dropped: 125900 ms gives 125 s, shown as "02:05".
    const int s = elapsedMs / 1000;
    auto two = [](int v) { return (boost::format(v < 10 ? "0%1%" : "%1%") % v).str(); };
    return two(s / 60) + ":" + two(s % 60);
}

GameIspy& W_GAME_ISPY::record() { return *g_ispy; }
const GameIspy& W_GAME_ISPY::state() { return *g_ispy; }

void W_GAME_ISPY::init() {
    GameIspy& g = *g_ispy;
    g.shown = false;
    g.slot = -1;
    g.heroName.clear();
    const zest::PointF at = wallPoint("ispy_init_draw_pos");
    g.drawPos = {static_cast<float>(static_cast<int>(at.x)),
                 static_cast<float>(static_cast<int>(at.y))};
    g.dragging = false;
}

void W_GAME_ISPY::build() {
    GameIspy& g = *g_ispy;
    g.shown = true;
    g.running = false;
    g.winRunning = false;
    // The slot comes from the hero tube's selection, so that has to be right before this is
    // called.
    g.slot = W_TUBE_HERO::state().selected;
    g.heroName = slotHeroName(g.slot);
    g.background = shell::createSceneNode(shell::formatText("w_game_ispy_%1%_back", g.heroName));
    g.background->setPosition(g.drawPos.x, g.drawPos.y);

    g.playGroup = shell::createSceneNode("empty");
    g.playDecoration = shell::createSceneNode("w_button_play_ch");
    g.playButton = shell::getButton("w_game_ispy_start");
    g.playGroup->addChild(g.playDecoration, false);
    // A missing button leaves the decoration alone in the group, and the game then has no click
    // that starts it.
    if (g.playButton) {
        g.playButton->setClickCallback([](zest::Gui::Button*) { onPlay(); });
        g.playGroup->addChild(g.playButton, false);
    }
    const zest::PointF play = wallPoint("play_button_pos");
    g.playGroup->setPosition(play.x, play.y);

    // A game that cannot be played to its end is refused here, once, by
    // name: its play button stays, but does nothing.
    const std::string problem = readIspyConfig(g.heroName, g.config);
    g.playable = problem.empty();
    if (!g.playable)
        ZLOGF(zest::kLogError,
              boost::format("hidden-object game of [%1%] refused: %2%") % g.heroName % problem);
    // A refused game pairs each object with the hidden object of the same index and drops all
    // dependencies, since its configuration may be only partly filled.
    for (int i = 0; i < kIspyObjects; ++i)
        g.objectToHidden[i] = g.playable ? g.config.objectToHidden[i] : i;
    for (int n = 0; n < kIspyObjects; ++n) {
        IspyHidden& h = g.hiddenObjects[n];
        h.name = named("w_hidden_%1%_%2%", g.heroName, n + 1);
        h.dependsOn = g.playable ? g.config.hiddenDepend[n] : -1;
        // Both states are created up front; render() draws the closed node each time and lays the
        // open one over it once the object is opened.
        h.closedNode = shell::createSceneNode(h.name + "_1");
        h.openNode = shell::createSceneNode(h.name + "_2");
        h.coverNode = shell::createSceneNode(h.name + "_cover");
    }
    resetHiddenObjects();
}

void W_GAME_ISPY::resetHiddenObjects() {
    GameIspy& g = *g_ispy;
    g.dragging = false;
    for (IspyHidden& h : g.hiddenObjects) {
        h.opened = false;
        h.hovered = false;
        setFx(h.closedNode, "nofx");
        // The open and cover nodes are made invisible rather than removed, so a later effect can
        // bring them in. The cover in particular is drawn in every frame and depends on this to
        // stay unseen.
        setFx(h.openNode, "noalpha");
        setFx(h.coverNode, "noalpha");
    }
}

void W_GAME_ISPY::hideWallPanel() { g_ispy->shown = false; }

bool W_GAME_ISPY::isShown() { return g_ispy->shown; }

void W_GAME_ISPY::start() {
    GameIspy& g = *g_ispy;
    // A second press while the game runs must not rebuild the parts or restart the clock, and a
    // refused configuration must not be played.
    if (!g.playable || g.running) return;
    W_TUBE_HERO::hide();
    W_TUBE_ISPY::show();
    g.startTimer.start(kIspyStartPauseMs);
    g.startStage = 0;
    setFx(g.playGroup, "w_puzzle_button_dis");
    // Input returns in frame() after the 800 ms pause and the 1000 ms banner, 1800 ms in all.
    wallInputEnabled() = false;
    // From here render() draws the parts and frame() adds to the play time, so the pause and
    // banner count towards it.
    g.running = true;
    g.finished = false;
    g.winRunning = false;
    g.winStage = IspyWinPause;
    g.dragging = false;
    g.winObject = shell::createSceneNode(shell::formatText("w_ispy_win_object_%1%", g.heroName));
    const std::string goldKey = "ispy_gold_" + g.heroName;
    g.reward = shell::field(shell::configTable("g_interface"), goldKey.c_str()).toInt();
    g.goldText = shell::getTextNode("nt_w_ispy_win_gold");
    g.goldText->setText(
        shell::formatText(shell::displayText("a21_wall", "ispy_win_gold"), g.reward));

    for (int o = 0; o < kIspyObjects; ++o) {
        g.numParts[o] = g.config.numParts[o];
        const zest::NodePtr slotObject = W_TUBE_ISPY::slotObjectNode(o);
        for (int p = 0; p < g.numParts[o]; ++p) {
            IspyPart& part = g.parts[o][p];
            // The whole record is replaced, because a part found in an earlier game would
            // otherwise still count as found.
            part = IspyPart{};
            part.name = named("w_part_%1%_%2%_%3%", g.heroName, o + 1, p + 1);
            part.dependsOn = g.config.partDepend[o][p];
            part.sceneNode = shell::createSceneNode(part.name + "_spy");
            part.slotNode = shell::createSceneNode(part.name + "_int");
            // The slot shows a part only once it has arrived there.
            part.slotNode->setFx("noalpha");
            // The same picture is created twice: one node sits in the tube slot, the other is free
            // to move along the flight.
            part.flyNode = shell::createSceneNode(part.name + "_int");
            part.flyNode->setPosition(0, 0);
            if (slotObject) slotObject->addChild(part.slotNode, false);
        }
    }
    for (int o = 0; o < kIspyObjects; ++o) {
        // The picture of the whole object starts invisible in its slot, like the parts' own
        // pictures there.
        g.objectImages[o] = shell::createSceneNode(named("w_part_%1%_%2%_int", g.heroName, o + 1));
        g.objectImages[o]->setFx("noalpha");
        if (const zest::NodePtr slotObject = W_TUBE_ISPY::slotObjectNode(o))
            slotObject->addChild(g.objectImages[o], false);
        W_TUBE_ISPY::setSlotCount(o, g.numParts[o]);
    }
    g.hoverTexts.init("a21_wall");
    // Only hidden objects without a dependency get their hover text at the start; the others still
    // lie behind something closed.
    for (int n = 0; n < kIspyObjects; ++n)
        if (g.hiddenObjects[n].dependsOn < 0)
            g.hoverTexts.add(named("hidden_%1%_%2%", g.heroName, n + 1));
    setFx(wallShared().lightNode, "w_game_effect_light_1");
    g.elapsedMs = 0;
    shell::writeGameplayLog(
        (boost::format("========== hero ispy START - %1% ==========") % g.heroName).str());
}

void W_GAME_ISPY::frame() {
    GameIspy& g = *g_ispy;
    // The timers below stand still while another panel is shown, including the ones that give the
    // wall its input back.
    if (!g.shown) return;
    // This timer is started by abort(), which switches the input off for its length.
    if (g.inputTimer.running && g.inputTimer.update()) wallInputEnabled() = true;
    if (g.startTimer.running && g.startTimer.update()) {
        // One timer serves two waits. Its first end plays the banner and starts it again with the
        // banner's length; its second end, with startStage at 1, hands over the input.
        if (g.startStage == 0) {
            g.startStage = 1;
            g.startTimer.start(kIspyBannerMs);
            wallShared().effectPool.play("nt_w_ispy_start", "");
            zest::playSound("w_ispy_start", zest::kDefaultFade);
        } else {
            wallInputEnabled() = true;
            if (g.heroName == "prometheus")
                level_windows::TipManager::offerTip(IspyTipCommon,
                                                    level_windows::TipContextHeroWall);
        }
    }
    // The win sequence is stepped whether or not `running` is set; only the clock below depends on
    // that flag.
    stepWin();
    if (g.running) g.elapsedMs += zest::getFrameDeltaMs();
}

void W_GAME_ISPY::abort() {
    GameIspy& g = *g_ispy;
    // Clearing this is enough to take the parts off the screen and stop the clock. The part
    // records themselves stay until the next start() replaces them.
    g.running = false;
    setFx(g.playGroup, "w_puzzle_button_app");
    g.inputTimer.start(kIspyAbortInputMs);
    // The wall takes no input for 500 ms while the play button comes back; frame() ends that wait.
    wallInputEnabled() = false;
    resetHiddenObjects();
    setFx(wallShared().lightNode, "w_game_effect_light_1");
    shell::writeGameplayLog(
        (boost::format("========== hero ispy ABORT - %1% (time = %2%) ==========") % g.heroName %
         ispyPlayTime(g.elapsedMs))
            .str());
}

void W_GAME_ISPY::render() {
    const GameIspy& g = *g_ispy;
    if (!g.shown) return;
    if (g.background) zest::drawNode(g.background);
    for (const IspyHidden& h : g.hiddenObjects) {
        if (h.closedNode) zest::drawNode(h.closedNode);
        if (h.opened && h.openNode) zest::drawNode(h.openNode);
    }
    // The covers get a loop of their own, after all closed and open nodes, so that no neighbouring
    // hidden object is drawn over a cover.
    for (const IspyHidden& h : g.hiddenObjects)
        if (h.coverNode) zest::drawNode(h.coverNode);
    // Outside a running game the part records may still hold an abandoned game, so they are not
    // drawn.
    if (g.running)
        for (int o = 0; o < kIspyObjects; ++o)
            for (int p = 0; p < g.numParts[o]; ++p)
                if (partAvailable(o, p) && g.parts[o][p].sceneNode)
                    zest::drawNode(g.parts[o][p].sceneNode);
    if (g.playGroup) zest::drawNode(g.playGroup);
}

bool W_GAME_ISPY::partAvailable(int object, int part) {
    const IspyPart& p = g_ispy->parts[object][part];
    // Just the direct dependency is looked at, by its `opened` flag. `part` has to lie below
    // numParts of the object, as start() fills no entries beyond that.
    return !p.found && (p.dependsOn < 0 || g_ispy->hiddenObjects[p.dependsOn].opened);
}

bool W_GAME_ISPY::hiddenReachable(int hidden) {
    // This asks about the object in front, not about the hidden object itself, so it stays true
    // after the hidden object has been opened.
    const int d = g_ispy->hiddenObjects[hidden].dependsOn;
    return d < 0 || g_ispy->hiddenObjects[d].opened;
}

}  // namespace wall
