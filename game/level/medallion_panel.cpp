/*
 * Prepares a level's medallion nodes and runs the finale as a chain of phases: 0 the piece flies
 * in, 1 it is set, 2 the panel waits, 3 it fades, 4 the summary opens. load decides whether the
 * panel is active, start enters phase 0, and update moves on when the current effect or timer
 * ends. input never changes the phase itself; it ends what update is waiting for. leave gives back
 * the texture group that load took.
 */
#include "level/medallion_panel.h"

#include <algorithm>
#include <boost/format.hpp>

#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_hooks.h"
#include "level/level_stats.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/trophy_ids.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_fx.h"
#include "z_input.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_readers.h"
#include "z_sound.h"
#include "z_texture.h"

namespace level {

namespace G_MED {

namespace {
shell::ModuleState<Panel> g_panel;
}  // namespace

Panel& panel() { return *g_panel; }

namespace {

using zest::Lua::StackValue;

// A pick-up right of this flies to the left, the rest to the right.
constexpr float kPickUpMiddleX = 550;
constexpr float kDebugPickUpX = 512, kDebugPickUpY = 380;
constexpr int kLastPhaseMs = 100;
// Used both for the trophy checks and for the question whether awards are still queued, so the
// summary waits for the same context the finale checked.
constexpr shell::TrophyContext kEndContext = shell::TrophyContext::LevelEnd;

// Without a levels_med table this hands back the non-table value itself, so the caller has to test
// isTable before reading fields from the result.
StackValue levelEntry(const std::string& level) {
    StackValue all = shell::gameConfigLua().global("levels_med");
    if (!all.isTable()) return all;
    return all[level];
}

StackValue interfaceValue(const std::string& key) {
    StackValue g = shell::gameConfigLua().global("g_interface");
    if (!g.isTable()) return g;
    return g[key];
}

zest::PointF interfacePoint(const char* key) { return zest::luaToVector(interfaceValue(key)); }

int interfaceMs(const char* key) { return interfaceValue(key).toInt(); }

std::string formatted(const char* pattern, const std::string& name, int n) {
    return (boost::format(pattern) % name % n).str();
}

void setFx(const zest::NodePtr& node, const char* fx) {
    if (node) node->setFx(fx);
}

// Returns the holder and passes the text out through the reference. The title effects are set on
// the holder, not on the text node inside it.
zest::NodePtr holderOf(zest::TextNodePtr& text, const std::string& content) {
    zest::NodePtr holder = zest::createNode("empty");
    text = shell::getTextNode("nt_g_med_title");
    text->setText(content);
    holder->addChild(text, false);
    return holder;
}

void draw(const zest::NodePtr& node) {
    if (node) zest::drawNode(node);
}

// The launch has landed: this level's part is set into the medallion.
void land() {
    Panel& p = panel();
    p.phase = 1;
    // The ring comes off here and goes back on at the end, so it remains the last child, after the
    // new piece and the full picture.
    p.main->removeChild(p.ring, false);
    p.main->addChild(p.place, false);
    p.main->setFx("g_med_placed");
    const zest::hgeVector at = p.main->getPosition();
    // A completing part swaps the closed texts for the complete ones and has its own pause, effect
    // and sound; any other part leaves the closed texts standing.
    if (p.complete) {
        p.phaseTimer.start(interfaceMs("med_start_time_startcomplete"));
        p.main->addChild(p.full, false);
        setFx(p.full, "g_med_full_app");
        setFx(p.titleClose, "g_med_title_close_change");
        setFx(p.titleComplete, "g_med_title_complete_app");
        setFx(p.descClose, "g_med_desc_close_change");
        setFx(p.descComplete, "g_med_desc_complete_app");
        // The medallion named player shows its title without a description.
        if (p.name == "player") p.descComplete->setText(std::string());
        panel().effects.playMoving("g_med_complete_main", "g_med_complete_main", at.x, at.y, 0, 0);
        zest::playSound("g_med_main_full", zest::kDefaultFade);
    } else {
        p.phaseTimer.start(interfaceMs("med_start_time_startpart"));
        panel().effects.playMoving("g_med_part_place", "g_med_part_place", at.x, at.y, 0, 0);
    }
    p.main->addChild(p.ring, false);
    zest::playSound("g_med_land", zest::kDefaultFade);
}

void fadeAway() {
    Panel& p = panel();
    p.phase = 3;
    p.phaseTimer.start(interfaceMs("med_start_time_dis"));
    p.main->setFx("g_med_dis");
    // The pair of texts faded here is the one land left on show; the other pair keeps the effect
    // it already has.
    if (p.complete) {
        setFx(p.titleComplete, "g_med_title_complete_dis");
        setFx(p.descComplete, "g_med_desc_complete_dis");
    } else {
        setFx(p.titleClose, "g_med_title_close_dis");
        setFx(p.descClose, "g_med_desc_close_dis");
    }
    setFx(p.cont, "g_med_continue_dis");
    zest::playSound("g_med_main_dis", zest::kDefaultFade);
}

}  // namespace

// A level without a medallion name leaves early with active false, before any texture group is
// loaded or node made. The other operations test that flag first, so they never touch the empty
// handles.
void load() {
    Panel& p = panel();
    shell::assignFresh(p);
    p.click.addKey(zest::kLeftButton);
    p.active = true;

    const std::string& level = levelContext().levelName;
    StackValue entry = levelEntry(level);
    p.name = entry.isTable() ? zest::luaToString(entry["name"]) : std::string();
    if (p.name.empty()) {
        panel().active = false;
        return;
    }
    panel().hasMedallion = true;
    const int part = entry["num"].toInt();
    // The limit protects the placed array: a num of 25 becomes 20, and the loop below then fills
    // indices 0 to 19, exactly the array's size. A num of -3 becomes 0 and places nothing.
    p.part = std::clamp(part, 0, kMaxPlacedParts);
    if (p.part != part)
        ZLOGF(zest::kLogWarning,
              boost::format("level [%1%]: medallion part %2% is outside 0..%3%; %4% is used") %
                  level % part % kMaxPlacedParts % p.part);
    StackValue look = interfaceValue("med_" + p.name);
    if (look.isTable()) {
        p.textureGroup = look["textures_id"].toInt();
        p.parts = look["num_parts"].toInt();
    }
    zest::loadTextureGroup(p.textureGroup);

    // The node names are built from the medallion's name and the part: player with part 3 gives
    // g_med_player_3_gf for the piece on the field.
    panel().pieceNodeName = formatted("g_med_%1%_%2%_gf", p.name, p.part);
    p.addName = formatted("g_med_%1%_%2%_add", p.name, p.part);
    p.startName = formatted("g_med_%1%_%2%_start", p.name, p.part);
    p.placeName = formatted("g_med_%1%_%2%_place", p.name, p.part);
    p.fullName = (boost::format("g_med_%1%_full") % p.name).str();

    p.main = zest::createNode("g_med_main");
    p.ring = zest::createNode("g_med_ring");
    // Parts set by earlier levels go in before the ring, which keeps the ring the last child.
    for (int i = 0; i < p.part; ++i) {
        p.placed[i] = zest::createNode(formatted("g_med_%1%_%2%_place", p.name, i));
        p.main->addChild(p.placed[i], false);
    }
    p.main->addChild(p.ring, false);
    p.add = zest::createNode(p.addName);
    p.place = zest::createNode(p.placeName);
    p.full = zest::createNode(p.fullName);
    // Parts count from 0, so a medallion of 5 parts is completed by part 4, while part 3 still
    // leaves it open.
    p.complete = p.part >= p.parts - 1;

    p.titleClose = holderOf(p.titleCloseText, shell::displayText("g_med", "title_close"));
    p.titleComplete = holderOf(p.titleCompleteText, shell::displayText("g_med", "title_" + p.name));
    p.descClose = shell::getTextNode("nt_g_med_desc");
    p.descClose->setText(shell::displayText("g_med", "desc_close"));
    p.descComplete = shell::getTextNode("nt_g_med_desc");
    p.descComplete->setText(shell::displayText("g_med", "desc_complete"));
    p.cont = shell::getTextNode("nt_g_med_continue");
}

void addMedallionPart(float x, float y) {
    if (!panel().active) return;
    panel().partAdded = true;
    Panel& p = panel();
    // An x of exactly 550 already takes the left effect; the debug pick-up at 512 takes the right
    // one.
    p.add->setFx(x >= kPickUpMiddleX ? "g_med_add_left" : "g_med_add_right");
    p.add->setPosition(x, y);
    zest::playSound("g_med_add", zest::kDefaultFade);
}

void input() {
    if (!panel().active) return;
    Panel& p = panel();
    if (levelContext().levelModeName == "med" &&
        shell::debugChord(shell::keyA, shell::keyArrowRight))
        addMedallionPart(kDebugPickUpX, kDebugPickUpY);
    // A click counts once the medallion's own effect has finished, and then in phases 0 and 2
    // alone; in the others it is ignored.
    if (!p.finale || !shell::isNodeFxFinished(p.main) || !p.click.isReleased()) return;
    if (p.phase == 0) {
        // The launch ends at once; the next update sets the part.
        panel().effects.remove(p.launchKey);
        zest::stopSound("g_med_start", zest::kDefaultFade);
    } else if (p.phase == 2) {
        // Ends the pause early; update sees the finished timer and starts the fade, so a click and
        // a run-out pause take the same path.
        p.phaseTimer.finish();
    }
}

void start() {
    if (!panel().active) return;
    Panel& p = panel();
    p.finale = true;

    // This effect is started just to read where its descriptor places it, which becomes the
    // launch's starting point.
    zest::Fx scratch;
    scratch.startNamed("g_med_start", zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos,
                       zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos);
    const zest::hgeVector from = scratch.getPosition();
    const zest::PointF end = interfacePoint("med_back_end_pos");
    const zest::hgeVector placeAt = p.place->getPosition();
    // The target is the piece's place within the medallion plus the medallion's end position: a
    // place of (10, -20) and an end of (500, 400) give (510, 380). The key is kept so that update
    // can watch the flight and input can cut it short.
    p.launchKey = panel().effects.playMoving(p.startName, "g_med_start", from.x, from.y,
                                             placeAt.x + end.x, placeAt.y + end.y);

    const zest::PointF begin = interfacePoint("med_back_start_pos");
    p.main->setFx("g_med_app");
    if (zest::FxPtr fx = p.main->getFx()) fx->startWithEnd(begin.x, begin.y, end.x, end.y);

    setFx(p.titleClose, "g_med_title_close_app");
    setFx(p.descClose, "g_med_desc_close_app");
    // These three wait under noalpha: land changes the complete texts if the part completes the
    // medallion, and update changes the continue line when the pause begins.
    setFx(p.titleComplete, "noalpha");
    setFx(p.descComplete, "noalpha");
    setFx(p.cont, "noalpha");

    zest::playSound("g_med_main_app", zest::kDefaultFade);
    levelContext().levelCalls.add([] { zest::playSound("g_med_start", zest::kDefaultFade); }, 1000);
    p.phase = 0;
}

void update() {
    if (!panel().active || !panel().finale) return;
    Panel& p = panel();
    switch (p.phase) {
        case 0:
            // Also holds after input has removed the launch effect, so a skipped flight lands like
            // a finished one.
            if (panel().effects.isFinished(p.launchKey)) land();
            break;
        case 1:
            if (!p.phaseTimer.update()) return;
            p.phase = 2;
            p.phaseTimer.start(interfaceMs("med_start_time_idle"));
            setFx(p.cont, "g_med_continue_app");
            break;
        case 2:
            if (p.phaseTimer.update()) fadeAway();
            break;
        case 3:
            if (!p.phaseTimer.update()) return;
            // Checked before phase 4 begins, so that any award queued here is already there when
            // that phase asks for it and holds the summary back.
            for (shell::TrophyId id : LevelStats::kWinTrophies)
                LevelTrophies::check(id, kEndContext);
            p.phase = 4;
            p.phaseTimer.start(kLastPhaseMs);
            break;
        case 4:
            // Opened once: the summary pauses the level, and until it has
            // done so this step must not open a second one.
            if (p.summaryOpened || !p.phaseTimer.update() ||
                LevelTrophies::hasQueuedFor(kEndContext))
                return;
            p.summaryOpened = true;
            openLevelSummary();
            break;
        default:
            break;
    }
}

// The collected piece is drawn from its pick-up on, even before the finale. Within the finale the
// texts come first, then the medallion, with the pool's effects last and so on top.
void render() {
    if (!panel().active || !(panel().partAdded || panel().finale)) return;
    Panel& p = panel();
    if (panel().partAdded) draw(p.add);
    if (p.finale) {
        draw(p.titleClose);
        draw(p.titleComplete);
        draw(p.descClose);
        draw(p.descComplete);
        draw(p.cont);
        draw(p.main);
    }
    panel().effects.render();
}

// Has to run before the next load, which resets the panel and with it the number of the texture
// group to free. An inactive panel loaded no group and frees none.
void leave() {
    if (!panel().active) return;
    zest::freeTextureGroup(panel().textureGroup);
    panel().effects.clear();
}

}  // namespace G_MED

}  // namespace level
