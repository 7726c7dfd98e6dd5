/*
 * Draws the hall of trophies, answers the mouse in it and plays the award of a new trophy. open
 * reads the trophy names from the configuration, has createNodes build node names from them, and
 * registers update for input, frame for time and render for drawing; they all work on the one Hall
 * in g_state. An award is a state machine in awardStage, stepped by frame or rushed by hurryAward.
 * The hall is left by requesting a transition chosen from entry and overWall, and close then ends
 * the sounds and effects and brings back the music of the screen returned to.
 */
#include "frontend/a25_treasures.h"

#include <boost/format.hpp>

#include "city/city_scene.h"
#include "frontend/a24_statistics.h"
#include "frontend/a37_trophy.h"
#include "frontend/trophy_book.h"
#include "level/level_context.h"
#include "shell/dialog.h"
#include "shell/gameplay_log.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/scene_layers.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_config.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_cursor.h"
#include "z_input.h"
#include "z_log.h"
#include "z_random.h"
#include "z_readers.h"
#include "z_scene.h"
#include "z_sound.h"
#include "z_texture.h"

namespace frontend {
namespace A25_TREASURES {

const std::array<const char*, shell::kTrophyCount> kTrophyNames = {
    "picture",  "horn",    "apples",   "medallion", "spearman", "gorgon",  "horseman",
    "woman",    "hydra",   "swordman", "sphinx",    "leo",      "helmet",  "redvase",
    "smalljug", "horse",   "minotaur", "womanjug",  "grape",    "juggold", "fish",
    "fleece",   "emerald", "fatlyre",  "vase",      "lyre",     "ship"};

namespace {

const shell::WindowId kId = shell::WindowId::A25_TREASURES;
const char* const kTable = "a25_treasures";
const char* const kWaterLoop = "treasures_ambient_water_loop";
const char* const kMusic = "music_hall";
const char* const kPopupSet = "a25_treasures_trophies";
// A name text taller than this leaves the description the lower place.
constexpr float kTallNameHeight = 45;

// The single nodes of the scene, made at every open.
const char* const kSceneNodes[] = {"a25_back",         "a25_zeus_cover",
                                   "a25_road",         "a25_pool_l_back",
                                   "a25_pool_r_back",  "a25_water_l_back",
                                   "a25_water_r_back", "a25_pillar_l",
                                   "a25_pillar_r",     "a25_leo_l_back",
                                   "a25_leo_r_back",   "a25_leo_l_water",
                                   "a25_leo_r_water",  "a25_leo_l_blink",
                                   "a25_leo_r_blink",  "a25_leo_l_wave",
                                   "a25_leo_r_wave",   "a25_leo_l_muzzle",
                                   "a25_leo_r_muzzle", "a25_kaemka_l",
                                   "a25_kaemka_r",     "a25_torch_l",
                                   "a25_torch_r",      "a25_dust_1",
                                   "a25_scroll_light", "a25_zeus_scepter_light",
                                   "a25_global_light", "a25_global_light_2"};
const char* const kButtonDecor[] = {"a25_button_shadow_1", "a25_button_shadow_2",
                                    "a25_torch_l_light2", "a25_torch_r_light2"};
// Glints per group 1 to 6.
constexpr int kGlintsInGroup[kGlintGroups] = {10, 10, 5, 5, 5, 5};
const char* const kRaySpawnerKeys[kRaySpawners] = {
    "effect_surf_ray_left_1", "effect_surf_ray_left_2",  "effect_surf_ray_mid_1",
    "effect_surf_ray_mid_2",  "effect_surf_ray_right_1", "effect_surf_ray_right_2"};
// The order in which the trophies under the mouse are tested: the first hit
// ends the scan.
const char* const kClickOrder[] = {
    "ship",     "lyre",     "vase",    "fatlyre",  "fleece",    "fish",     "emerald",
    "womanjug", "grape",    "juggold", "minotaur", "horse",     "smalljug", "redvase",
    "helmet",   "swordman", "hydra",   "spearman", "medallion", "horn",     "leo",
    "sphinx",   "horseman", "woman",   "gorgon",   "apples",    "picture"};

// The pools get their layers here as well as in open, so the state has them from the start.
Hall freshHall() {
    Hall h;
    h.awardPool.reset(shell::LayerTrophyAward);
    h.fireworksPool.reset(shell::LayerTrophyFireworks);
    return h;
}
struct HallState {
    Hall hall = freshHall();
};
shell::ModuleState<HallState> g_state;

Hall& H() { return g_state->hall; }

std::string format1(const char* fmt, int n) { return (boost::format(fmt) % n).str(); }

bool owns(int id) {
    // An id out of range, such as the -1 of trophyIdOf, counts as not owned and does not index the
    // profile.
    return id >= 0 && id < shell::kTrophyCount && shell::playerProfile().is_trophy[id];
}

zest::Lua::StackValue hallValue(const char* key) { return shell::configValue(kTable, key); }

// A rectangle {x1, y1, x2, y2} of the table, its corners truncated.
std::array<int, 4> hallRect(const char* key) {
    const zest::Lua::StackValue r = hallValue(key);
    std::array<int, 4> out{};
    // Table fields count from 1, so out[0] reads field 1.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<int>(shell::field(r, i + 1).toNumber());
    return out;
}

zest::PointF randomPoint(const std::array<int, 4>& r) {
    return {static_cast<float>(zest::randomInRange(r[0], r[2])),
            static_cast<float>(zest::randomInRange(r[1], r[3]))};
}

// A null node is passed over, so a scene node or button that could not be made leaves a gap in the
// picture and nothing worse.
void draw(const zest::NodePtr& node) {
    if (node) zest::drawNode(node);
}
void drawScene(const char* name) {
    // find and not operator[], which would add an empty entry for a name that was never made.
    const auto it = H().scene.find(name);
    if (it != H().scene.end()) draw(it->second);
}
void drawGlints(int group) {
    // Groups count from 1 and the array from 0: group 3 reads kGlintsInGroup[2], which is 5, and
    // draws a25_coin_blink_3_1 to a25_coin_blink_3_5. createNodes makes the nodes from the same
    // counts, so the two stay in step.
    for (int k = 1; k <= kGlintsInGroup[group - 1]; ++k)
        drawScene((boost::format("a25_coin_blink_%1%_%2%") % group % k).str().c_str());
}
void drawTrophies(std::initializer_list<const char*> names) {
    for (const char* name : names) renderTrophy(name);
}

void makeScene(const std::string& name) { H().scene[name] = shell::createSceneNode(name); }

// Takes the first free slot and sends a trail from start to end. With every slot busy the launch
// is dropped, not put off, as updateFireworks has already drawn the next interval. The trail's key
// is kept so that updateFireworks can tell when the flight is over; the explosion is chosen now
// but played only then.
void launchRocket() {
    Fireworks& fw = H().fireworks;
    Rocket* free = nullptr;
    for (Rocket& r : fw.rockets)
        if (!r.used) {
            free = &r;
            break;
        }
    if (!free) return;
    const int side = zest::randomInRange(0, 2);
    free->start = randomPoint(hallRect(side == 0 ? "fw_start_rect_left" : "fw_start_rect_right"));
    free->end = randomPoint(hallRect("fw_end_rect"));
    free->trailKey = H().fireworksPool.playMoving("a25_A_trace01", "a25_celeb_move", free->start.x,
                                                  free->start.y, free->end.x, free->end.y);
    free->used = true;
    free->phase = 1;
    free->explosion =
        format1("a25_fw_%1%", zest::randomInRange(0, hallValue("fw_num_expl_nodes").toInt()) + 1);
    zest::playSound(format1("city_celeb_fw_trail_%1%", zest::randomInRange(1, 4)),
                    zest::kDefaultFade);
}

void wayToWall() {
    shell::writeGameplayLog("+++ A25 CLICK WALL AREA +++");
    using K = shell::TransitionKind;
    // A hall entered from the wall goes back to it, whatever overWall says; a hall shown again
    // over the wall returns by the link; only otherwise does the click lead on to the wall as a
    // new step.
    if (H().entry == HallEntrance::HeroWall)
        shell::requestTransition(K::TreasuresBackToWall);
    else if (H().overWall)
        shell::requestTransition(K::TreasuresLinkBackToWall);
    else
        shell::requestTransition(K::TreasuresToWall);
}

// The wall area: the particle cursor while the mouse is in it, and a click
// there leads to the hero wall. True while the mouse is in it.
bool wallArea() {
    Hall& h = H();
    const bool inside =
        shell::isMouseInArea(kTable, "wall", shell::kNoAreaPosition, shell::kNoAreaPosition);
    // wallHover remembers the last frame, so fire and stopParticles are called once when the mouse
    // crosses the edge and not in every frame.
    if (inside && !h.wallHover) {
        h.wallHover = true;
        if (h.cursor) h.cursor->fire();
    } else if (!inside && h.wallHover) {
        h.wallHover = false;
        if (h.cursor) h.cursor->stopParticles(false);
    }
    if (h.wallHover && shell::keyClick.isReleased()) wayToWall();
    return h.wallHover;
}

// The music slides down over 400 ms and starts back 3600 ms after the dip
// began.
void dipMusic() {
    const int dip = awardMusicDip(shell::gameOptions().musicVolume);
    if (dip >= 0) zest::slideSoundVolumeAndBack(kMusic, dip, 400, 3200);
}

// One step of the award; a hurried one does not wait for its timer.
void awardStage(bool hurried) {
    // Each call takes one step at most. Once the popup is closed, the award lasts about 4500 ms:
    // 1500 waiting in stage 3 and 3000 in stage 4. The fireworks stop launching after 2000, some
    // 500 into stage 4.
    Hall& h = H();
    const zest::PointF at = h.awardId >= 0 && h.awardId < shell::kTrophyCount
                                ? h.trophyAddPos[h.awardId]
                                : zest::PointF{};
    const zest::NodePtr trophy =
        h.awardId >= 0 && h.awardId < shell::kTrophyCount ? h.trophies[h.awardId] : nullptr;
    switch (h.awardStage) {
        case 0:
            // This wait does not heed hurried; hurryAward takes no step below stage 2, so the
            // popup keeps its short delay.
            if (!h.awardTimer.update()) return;
            A37_TROPHY::open(h.awardId, true);
            h.awardStage = 1;
            startFireworks();
            return;
        case 2:
            if (trophy) trophy->setFx("noalpha");
            // Ownership is written before the bolt, so owns() is true from here on although the
            // trophy's appearing effect starts only at the end of stage 3. renderTrophy allows for
            // this by drawing the empty place beneath the awarded trophy. The index is in range
            // because startTrophyAward starts no award for any other.
            shell::playerProfile().is_trophy[h.awardId] = true;
            shell::writeGameplayLog((boost::format("++++++++++ TROPHY: %1% - %2% ++++++++++") %
                                     (h.awardId + 1) % h.awardName)
                                        .str());
            h.awardStage = 3;
            h.awardTimer.start(kAwardBoltMs);
            h.awardPool.playAt("a25_lightbolt", "", at.x, at.y);
            // This starts a countdown and does not end the show: updateFireworks goes on launching
            // until it has run out.
            h.fireworks.stopRunning = true;
            h.fireworks.stopElapsed = 0;
            zest::playSound("treasures_trophy_app", zest::kDefaultFade);
            dipMusic();
            return;
        case 3:
            if (!hurried && !h.awardTimer.update()) return;
            h.awardStage = 4;
            h.awardTimer.start(kAwardShowMs);
            h.awardPool.playAt("a25_add", "", at.x, at.y);
            h.awardPool.play("a25_trophy_" + h.awardName, "");
            if (trophy) trophy->setFx("a25_trophy_app");
            h.awardPool.play("a25_trophy_flash_" + h.awardName, "");
            return;
        case 4:
            if (!hurried && !h.awardTimer.update()) return;
            h.awardRunning = false;
            TrophyBook::check(shell::TrophyId::EveryTrophy, shell::TrophyContext::TreasuresHall);
            // The profile has held the trophy since stage 2, so its popup now gets the real name
            // in place of the closed one.
            refreshTrophies();
            return;
        default:  // 1: the popup is open; its close moves the award on
            return;
    }
}

// A click or Escape while the hall holds its input for an award: the award
// after its card plays its remaining stages at once (the trophy becomes the
// player's, its bolt, star and flash start), and an award that waits for
// this hall is brought on now. The card itself is never skipped: it stands
// over the hall and takes its own clicks.
void hurryAward() {
    // The loop ends because a hurried step always moves on: from 2 to 3, to 4, then awardRunning
    // turns false. In stages 0 and 1 it does not turn at all, and the award still running keeps
    // the book from being hurried.
    Hall& h = H();
    while (h.awardRunning && h.awardStage >= 2) awardStage(true);
    if (!h.awardRunning) TrophyBook::hurry(shell::TrophyContext::TreasuresHall);
}

// Level and in-game menu share the track of the current level. The main menu and the city map also
// set the map's input, off for the one and on for the other, while the castle plays the map's
// music and leaves that input alone.
void switchBackMusic(HallEntrance entry) {
    const auto music = [](const std::string& name) {
        zest::switchMusic(name, zest::kDefaultFade, zest::kDefaultFade);
    };
    switch (entry) {
        case HallEntrance::MainMenu:
            music("music_menu");
            city::M_MAP::disableInput();
            return;
        case HallEntrance::CityMap:
            music("music_map");
            city::M_MAP::enableInput();
            return;
        case HallEntrance::Level:
        case HallEntrance::InGameMenu:
            music(level::levelContext().levelMusic);
            return;
        case HallEntrance::Castle:
            music("music_map");
            return;
        case HallEntrance::HeroWall:
            music("music_hero");
            return;
    }
}

}  // namespace

Hall& hall() { return H(); }
HallEntrance& HallEntry() { return H().entry; }
bool& hallOverWall() { return H().overWall; }
bool hallCovered() { return shell::isCovered(kId); }
void setHallCovered(bool covered) { shell::setCovered(kId, covered); }

int trophyIdOf(const std::string& name) {
    // The names are those open read from the configuration. If two numbers carry the same name,
    // the lower one is found.
    for (int i = 0; i < shell::kTrophyCount; ++i)
        if (H().trophyNames[i] == name) return i;
    return -1;
}

bool open() {
    Hall& h = H();
    shell::registerWindowHandlers(kId, update, frame, render);
    shell::openWindow(kId);
    const zest::Lua::StackValue params = hallValue("trophy_param");
    for (int i = 0; i < shell::kTrophyCount; ++i) {
        const zest::Lua::StackValue param = shell::field(params, i + 1);
        h.trophyNames[i] = zest::luaToString(shell::field(param, "name"));
        h.trophyAddPos[i] = zest::luaToVector(shell::field(param, "add_pos"));
    }
    h.awardName.clear();
    createNodes();
    zest::setCursor("cursor_menu");
    setHallCovered(false);
    // entry is not reset here and still holds the value of the last visit, so nothing in open may
    // depend on it.
    h.overWall = false;
    h.awardPool.reset(shell::LayerTrophyAward);
    h.fireworksPool.reset(shell::LayerTrophyFireworks);
    // Cleared before startTrophyAward, which sets it only when the book has a trophy to give;
    // otherwise the number of an earlier award would remain.
    h.awardId = -1;
    startTrophyAward();
    h.cursor = shell::getParticleNode("a25_wall_cover_cursor");
    h.cursor->stopParticles(false);
    h.wallHover = false;
    zest::switchMusic(kMusic, zest::kDefaultFade, zest::kDefaultFade);
    zest::playSound(kWaterLoop, zest::kDefaultFade);
    return true;
}

void createNodes() {
    Hall& h = H();
    // closeNow does not empty this map, so the nodes of the last visit are dropped here.
    h.scene.clear();
    for (const char* name : kSceneNodes) makeScene(name);
    for (int g = 1; g <= kGlintGroups; ++g)
        for (int k = 1; k <= kGlintsInGroup[g - 1]; ++k)
            makeScene((boost::format("a25_coin_blink_%1%_%2%") % g % k).str());
    for (const char* name : kButtonDecor) makeScene(name);
    bindButtons();
    for (int i = 0; i < shell::kTrophyCount; ++i) {
        h.closedNames[i] = shell::getTextNode("nt_a25_covernode_trophy_name");
        h.closedNames[i]->setText(shell::frontText(kTable, "covernode_name_close"));
        h.names[i] = shell::getTextNode("nt_a25_covernode_trophy_name");
        h.names[i]->setText(shell::frontText(kTable, ("trophy_name_" + h.trophyNames[i]).c_str()));
        // The height can be measured only after setText above. A name 44 high takes the first
        // description node, one of exactly 45 already the second.
        h.descriptions[i] = shell::getTextNode(h.names[i]->getHeight() < kTallNameHeight
                                                   ? "nt_a25_covernode_trophy_desc_1"
                                                   : "nt_a25_covernode_trophy_desc_2");
        // Names are looked up by trophy name but descriptions by number from 1: trophy 0 reads
        // trophy_desc_1.
        h.descriptions[i]->setText(
            shell::frontText(kTable, format1("trophy_desc_%1%", i + 1).c_str()));
    }
    for (int i = 0; i < shell::kTrophyCount; ++i)
        h.trophies[i] = shell::createSceneNode("a25_trophy_full_" + h.trophyNames[i]);
    for (int i = 0; i < shell::kTrophyCount; ++i)
        h.places[i] = shell::createSceneNode("a25_trophy_place_" + h.trophyNames[i]);
    h.popups.load(kPopupSet);
    // Must follow the loading of the popups and the making of the texts, since it hangs the texts
    // into the popups.
    refreshTrophies();
    for (int k = 1; k <= 6; ++k) makeScene(format1("a25_ray_big_%1%_d", k));
    for (int k = 1; k <= 2; ++k) makeScene(format1("a25_ray_med_%1%_d", k));
    // A spawner without its table stays idle.
    for (int s = 0; s < kRaySpawners; ++s) {
        const zest::Lua::StackValue table = hallValue(kRaySpawnerKeys[s]);
        if (table.isTable())
            h.spawners[s].load(table);
        else
            ZLOGF(zest::kLogWarning, boost::format("treasures hall: [%1%.%2%] not found; no rays") %
                                         kTable % kRaySpawnerKeys[s]);
    }
}

void bindButtons() {
    Hall& h = H();
    // Either button may be null; update tests for that and draw skips it.
    h.ok = shell::getButton("a25_ok");
    if (h.ok) h.ok->setClickCallback([](zest::Gui::Button*) { onOk(); });
    h.statistics = shell::getButton("a25_stat");
    if (h.statistics) h.statistics->setClickCallback([](zest::Gui::Button*) { onStatistics(); });
}

// Puts the texts made in createNodes into the popups, choosing the name by ownership; the
// description is shown either way. It runs at open and again at the end of an award, so the old
// children are removed first, or the real name would lie over the closed one. A trophy without a
// popup is logged and skipped, and the others still get theirs.
void refreshTrophies() {
    Hall& h = H();
    for (int i = 0; i < shell::kTrophyCount; ++i) {
        const std::string key = "trophy_" + h.trophyNames[i];
        const int index = h.popups.indexOf(kTable, key);
        if (index < 0) {
            ZLOGF(zest::kLogWarning,
                  boost::format("treasures hall: no popup for [%1%.%2%]; it shows none") % kTable %
                      key);
            continue;
        }
        const zest::NodePtr content = h.popups.item(index).contentNode();
        if (!content) continue;
        content->removeChildren(true);
        content->addChild(owns(i) ? h.names[i] : h.closedNames[i], true);
        content->addChild(h.descriptions[i], true);
    }
}

bool update() {
    Hall& h = H();
    // The tests are ranked: a window over the hall, then an award, then Escape, then popups and
    // buttons, then the wall, then the trophies. Where one of them returns, those below it get
    // nothing in this frame.
    if (hallCovered()) return true;
    // The click that ended the award is answered as any other.
    if (shell::playerHurries()) hurryAward();
    // Asked after hurryAward, to see the state the click left behind: an award just played out no
    // longer blocks, while one still in its delay or a trophy still queued does.
    if (TrophyBook::hasQueuedFor(shell::TrophyContext::TreasuresHall) || h.awardRunning)
        return true;
    if (shell::keyEscape.isReleased()) {
        onOk();
        return true;
    }
    h.popups.update();
    if (h.ok) h.ok->processInput();
    if (h.statistics) h.statistics->processInput();
    if (wallArea()) return true;
    // The order begins with ship, which render draws last, and ends with picture, which it draws
    // first of the trophies, so that where areas overlap the one in front tends to be hit.
    for (const char* name : kClickOrder)
        if (clickTrophy(name)) break;
    return true;
}

bool clickTrophy(const std::string& name) {
    // A name the configuration gives no trophy is not clickable.
    const int id = trophyIdOf(name);
    if (id < 0) return false;
    if (!shell::isMouseInArea(kTable, "trophy_" + name, shell::kNoAreaPosition,
                              shell::kNoAreaPosition))
        return false;
    // An empty place counts as hit too and shields the trophies tested after it, but only an owned
    // one opens the popup. The false tells the popup apart from the one awardStage opens with
    // true.
    if (owns(id) && shell::keyClick.isReleased()) {
        A37_TROPHY::open(id, false);
        shell::writeGameplayLog(
            (boost::format("+++ A25 CLICK TROPHY: name = %1% +++") % name).str());
    }
    return true;
}

void onOk() {
    using K = shell::TransitionKind;
    // Tested before entry, which still names the way the hall was first entered: a player who came
    // from the map, went on to the wall and returned here goes back to the wall, not to the map.
    if (H().overWall) {
        shell::requestTransition(K::TreasuresLinkBackToWall);
        return;
    }
    // There is no default, so a new HallEntrance needs a case here and in switchBackMusic; without
    // one, ok would do nothing.
    switch (H().entry) {
        case HallEntrance::MainMenu:
            shell::requestTransition(K::TreasuresToMainMenu);
            return;
        case HallEntrance::CityMap:
            shell::requestTransition(K::TreasuresToMap);
            return;
        case HallEntrance::Level:
            shell::requestTransition(K::TreasuresToLevel);
            return;
        case HallEntrance::InGameMenu:
            shell::requestTransition(K::TreasuresToInGameMenu);
            return;
        case HallEntrance::Castle:
            shell::requestTransition(K::TreasuresToCastle);
            return;
        case HallEntrance::HeroWall:
            shell::requestTransition(K::TreasuresBackToWall);
            return;
    }
}

void onStatistics() {
    shell::writeGameplayLog("+++ A25 CLICK STATISTICS BUTTON +++");
    A24_STATISTICS::open();
}

void startTrophyAward() {
    Hall& h = H();
    // A reference, because the trophy is taken out of the book: setting current to -1 keeps it
    // from being awarded twice. An id out of range is left where it is.
    int& current = TrophyBook::book().current;
    const int id = current;
    if (id < 0 || id >= shell::kTrophyCount) return;
    h.awardId = id;
    h.awardName = h.trophyNames[id];
    current = -1;
    // For an owned trophy awardId and awardName are set but no award runs. renderTrophy goes by
    // the name alone, so it still draws that trophy's place beneath it.
    if (owns(id)) return;
    h.awardRunning = true;
    h.awardStage = 0;
    h.awardTimer.start(kAwardPopupDelayMs);
}

bool frame() {
    Hall& h = H();
    // Moved before the test for an award, so that rockets still in the air finish after the award
    // is over.
    updateFireworks();
    if (!h.awardRunning) {
        TrophyBook::update(shell::TrophyContext::TreasuresHall);
        // Read a second time because the book's update can start an award; its first stage is then
        // served in this same frame.
        if (!h.awardRunning) return true;
    }
    // update does not reach the popups during an award, so one left open by the mouse has to be
    // hidden from here.
    h.popups.hideAll();
    awardStage(false);
    return true;
}

// Puts back all counters and slots, since an earlier award leaves stopped set and would keep new
// rockets from launching. The first interval is drawn here as well, so the first rocket waits its
// turn and does not go up at once. The bounds in fw_time are compared with summed frame times and
// are therefore milliseconds.
void startFireworks() {
    Fireworks& fw = H().fireworks;
    fw.on = true;
    fw.stopRunning = false;
    fw.stopElapsed = 0;
    fw.stopped = false;
    const zest::Lua::StackValue times = hallValue("fw_time");
    fw.minInterval = shell::field(times, 1).toInt();
    fw.maxInterval = shell::field(times, 2).toInt();
    fw.interval = zest::randomInRange(fw.minInterval, fw.maxInterval);
    fw.elapsed = 0;
    for (Rocket& r : fw.rockets) r = Rocket();
}

void updateFireworks() {
    Hall& h = H();
    Fireworks& fw = h.fireworks;
    if (!fw.on) return;
    const int dt = zest::getFrameDeltaMs();
    bool justStopped = false;
    // A second clock beside the one for launches. When it passes kFireworksStopMs, launches end,
    // but the loop over the rockets below still runs, so those in flight burst and free their
    // slots.
    if (fw.stopRunning) {
        fw.stopElapsed += dt;
        if (fw.stopElapsed > kFireworksStopMs) {
            fw.stopped = true;
            fw.stopRunning = false;
            justStopped = true;
        }
    }
    if (!justStopped && !fw.stopped) {
        fw.elapsed += dt;
        // At most one launch per frame: with an interval of 300, a frame of 900 ms gives one
        // rocket, because elapsed goes back to 0 and the surplus is dropped.
        if (fw.elapsed > fw.interval) {
            fw.interval = zest::randomInRange(fw.minInterval, fw.maxInterval);
            fw.elapsed = 0;
            launchRocket();
        }
    }
    for (Rocket& r : fw.rockets) {
        if (!r.used) continue;
        // The pool tells by key when an effect has ended, so flight and burst last as long as
        // their effects do. The else below keeps a rocket to one phase change per frame.
        if (r.phase == 1 && h.fireworksPool.isFinished(r.trailKey)) {
            r.explosionKey = h.fireworksPool.playAt(r.explosion, "", r.end.x, r.end.y);
            r.phase = 2;
            zest::playSound(format1("city_celeb_fw_fire_%1%", zest::randomInRange(1, 4)),
                            zest::kDefaultFade);
        } else if (r.phase == 2 && h.fireworksPool.isFinished(r.explosionKey)) {
            r.used = false;
        }
    }
}

int awardMusicDip(int musicVolume) {
    // With the music off, -1 makes dipMusic leave the sound alone.
    if (musicVolume <= 0) return -1;
    // The division drops the remainder: 80 gives 20 and 7 gives 1. Volumes 1 to 3 would give 0 and
    // take 3 instead.
    return musicVolume / 4 > 0 ? musicVolume / 4 : 3;
}

void renderTrophy(const std::string& name) {
    Hall& h = H();
    const int id = trophyIdOf(name);
    // A name the configuration gives to no trophy is not drawn at all, not even as an empty place.
    if (id < 0) return;
    if (owns(id)) {
        // awardName is kept after the award has ended, so the place stays under this trophy for
        // the rest of the visit.
        if (name == h.awardName) draw(h.places[id]);
        draw(h.trophies[id]);
    } else {
        draw(h.places[id]);
    }
    // Drawn right after their trophy, the award's effects lie at its depth, and whatever render
    // draws later can cover them. Without an award the name is empty and matches no trophy.
    if (name == h.awardName) h.awardPool.render();
}

bool render() {
    // The order of the calls is the depth of the picture, from back to front, so moving one
    // changes what hides what: picture, for example, lies under a25_zeus_cover. The trophies are
    // split into groups for this reason, with the scenery and the rays drawn between them.
    Hall& h = H();
    for (const char* name : {"a25_back", "a25_scroll_light"}) drawScene(name);
    renderTrophy("picture");
    for (const char* name : {"a25_zeus_cover", "a25_zeus_scepter_light"}) drawScene(name);
    drawTrophies({"horn", "apples", "medallion", "spearman", "gorgon", "horseman", "woman"});
    for (const char* name :
         {"a25_water_l_back", "a25_water_r_back", "a25_leo_l_back", "a25_leo_r_back",
          "a25_leo_l_water", "a25_leo_r_water", "a25_leo_l_blink", "a25_leo_r_blink",
          "a25_leo_l_wave", "a25_leo_r_wave", "a25_leo_l_muzzle", "a25_leo_r_muzzle"})
        drawScene(name);
    drawGlints(3);
    drawGlints(4);
    for (const char* name :
         {"a25_pool_l_back", "a25_pool_r_back", "a25_road", "a25_kaemka_l", "a25_kaemka_r"})
        drawScene(name);
    drawGlints(5);
    drawGlints(6);
    drawGlints(2);
    drawTrophies({"hydra", "swordman", "sphinx", "leo", "helmet", "redvase", "smalljug", "horse",
                  "minotaur"});
    drawGlints(1);
    for (int k = 1; k <= 6; ++k) drawScene(format1("a25_ray_big_%1%_d", k).c_str());
    for (int k = 1; k <= 2; ++k) drawScene(format1("a25_ray_med_%1%_d", k).c_str());
    for (backgrounds::SurfSpawner& s : h.spawners) s.render();
    drawTrophies({"womanjug", "grape", "juggold", "fish", "fleece", "emerald", "fatlyre", "vase",
                  "lyre", "ship"});
    for (const char* name : {"a25_global_light", "a25_global_light_2", "a25_dust_1"})
        drawScene(name);
    // The rockets come before the pillars and torches and so pass behind them; buttons and popups
    // follow later and stay on top.
    h.fireworksPool.render();
    for (const char* name :
         {"a25_pillar_l", "a25_pillar_r", "a25_torch_l_light2", "a25_torch_r_light2", "a25_torch_l",
          "a25_torch_r", "a25_button_shadow_1", "a25_button_shadow_2"})
        drawScene(name);
    draw(h.ok);
    draw(h.statistics);
    h.popups.render();
    // Drawn last so that the particles lie over the popups. The node follows the mouse in every
    // frame, also outside the wall area, so it is already in place when wallArea fires it.
    if (h.cursor) {
        const zest::PointF mouse = zest::mousePosition();
        h.cursor->setPosition(mouse.x, mouse.y);
        zest::drawNode(h.cursor);
    }
    return true;
}

void close() {
    closeNow();
    zest::stopSound(kWaterLoop, zest::kDefaultFade);
    H().awardPool.clear();
    H().fireworksPool.clear();
    // Reads entry, which must therefore keep its value until the hall is closed.
    switchBackMusic(H().entry);
    shell::closeWindow(kId);
}

// Releases the textures, the scene and the cursors only. Called without close, it leaves the water
// loop, the music, the effect pools and the window's open state as they are.
bool closeNow() {
    zest::freeTextureGroup(kTextureGroup);
    zest::clearScene();
    zest::clearCursors();
    // clearCursors has just removed the cursors, so one is set again for the screen that follows.
    zest::setCursor("cursor_menu");
    return true;
}

}  // namespace A25_TREASURES
}  // namespace frontend
