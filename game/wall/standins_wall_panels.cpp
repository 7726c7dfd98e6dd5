// STAND-INS: see standins_wall_panels.h.
#include "wall/standins_wall_panels.h"

#include <map>

#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/standins.h"
#include "shell/window_texts.h"
#include "wall/a21_wall.h"
#include "wall/game_puzzle.h"
#include "wall/tube_hero.h"
#include "wall/tube_puzzle.h"
#include "wall/wall_tube.h"
#include "z_node.h"

namespace wall {

namespace {

struct CentrePlate {
    bool shown = false;
    zest::NodePtr plate;
};
struct TubePlate {
    TubeSlide slide;
};
struct PanelStandIns {
    // Run count by full step name, such as "W_GAME_ISPY::frame"; a step that has not run has no
    // entry.
    std::map<std::string, int> steps;
    CentrePlate ispy;
    TubePlate ispyTube;
};
shell::ModuleState<PanelStandIns> g_panels;

void note(const std::string& call) { shell::standInCalls().push_back(call); }
// Indexing the map creates a missing entry at 0, so the first call leaves 1.
void count(const std::string& step) { ++g_panels->steps[step]; }

void initPlate(CentrePlate& p, const char* panel) {
    note(std::string(panel) + "::init");
    // Dropping the node as well as the flag leaves `renderPlate` nothing to draw until `showPlate`
    // makes a new one.
    p.shown = false;
    p.plate = nullptr;
}
// The plate of the selected slot's hero (when the name has %1%), at the
// centre picture's corner.
void showPlate(CentrePlate& p, const std::string& call, const char* node, const char* posKey) {
    note(call);
    p.shown = true;
    // The selection is read once, here. A later change of slot does not alter the plate until the
    // panel is built again, so the slot must be selected first.
    const std::string hero = slotHeroName(W_TUBE_HERO::state().selected);
    p.plate = shell::createSceneNode(shell::formatText(node, hero));
    const zest::PointF at = wallPoint(posKey);
    p.plate->setPosition(at.x, at.y);
}
void hidePlate(CentrePlate& p, const char* panel) {
    note(std::string(panel) + "::hideWallPanel");
    // The node is kept; the cleared flag alone stops the drawing and makes `isShown` false.
    p.shown = false;
}
void renderPlate(const CentrePlate& p, const char* panel) {
    // Counted before the test, so the number tells how often the step was called, not how often a
    // plate was drawn.
    count(std::string(panel) + "::render");
    if (p.shown && p.plate) zest::drawNode(p.plate);
}

void buildTubePlate(TubePlate& t, const char* panel, const char* node) {
    note(std::string(panel) + "::build");
    // The container and its plate are made before `buildTube` receives the slide, and every build
    // replaces the previous container.
    t.slide.container = shell::createSceneNode("empty");
    t.slide.container->addChild(shell::createSceneNode(node), false);
    buildTube(t.slide, false);
}
// `call` is the complete name to record, unlike the panel prefix that the neighbouring helpers
// extend themselves.
void slideTubePlate(TubePlate& t, const char* call, bool in) {
    note(call);
    if (in)
        slideTubeIn(t.slide);
    else
        slideTubeOut(t.slide);
}
void frameTubePlate(TubePlate& t, const char* panel) {
    count(std::string(panel) + "::frame");
    stepTube(t.slide);
}
void renderTubePlate(const TubePlate& t, const char* panel) {
    count(std::string(panel) + "::render");
    // Both tests are needed: before `build` has run there is no container to draw.
    if (tubeDrawn(t.slide) && t.slide.container) zest::drawNode(t.slide.container);
}

const char* const kIspy = "W_GAME_ISPY";
const char* const kIspyTube = "W_TUBE_ISPY";

}  // namespace

int panelStepCount(const std::string& step) {
    // Looks the step up with `find`, because indexing would add an entry for every name merely
    // asked about.
    const auto it = g_panels->steps.find(step);
    return it == g_panels->steps.end() ? 0 : it->second;
}

void W_GAME_ISPY::init() { initPlate(g_panels->ispy, kIspy); }
void W_GAME_ISPY::build() {
    // The hero's name fills %1%: a hero named "x" would give the node "w_game_ispy_x_back".
    showPlate(g_panels->ispy, "W_GAME_ISPY::build", "w_game_ispy_%1%_back", "ispy_init_draw_pos");
}
void W_GAME_ISPY::hideWallPanel() { hidePlate(g_panels->ispy, kIspy); }
bool W_GAME_ISPY::isShown() { return g_panels->ispy.shown; }
void W_GAME_ISPY::update() { count("W_GAME_ISPY::update"); }
void W_GAME_ISPY::frame() { count("W_GAME_ISPY::frame"); }
void W_GAME_ISPY::render() { renderPlate(g_panels->ispy, kIspy); }
void W_GAME_ISPY::abort() { note("W_GAME_ISPY::abort"); }

void W_TUBE_ISPY::build() { buildTubePlate(g_panels->ispyTube, kIspyTube, "w_tube_ispy_plate"); }
void W_TUBE_ISPY::show() { slideTubePlate(g_panels->ispyTube, "W_TUBE_ISPY::show", true); }
void W_TUBE_ISPY::hide() { slideTubePlate(g_panels->ispyTube, "W_TUBE_ISPY::hide", false); }
void W_TUBE_ISPY::update() { count("W_TUBE_ISPY::update"); }
void W_TUBE_ISPY::frame() { frameTubePlate(g_panels->ispyTube, kIspyTube); }
void W_TUBE_ISPY::render() { renderTubePlate(g_panels->ispyTube, kIspyTube); }

void A42_WALL_MESSAGE::open(int kind) {
    note("A42_WALL_MESSAGE::open " + std::to_string(kind));
    // The tubes are switched before the abort. The puzzle branch calls the puzzle's own module,
    // while the hidden-object branch ends in the recording functions above.
    if (kind == WallMessageAbortPuzzle) {
        W_TUBE_PUZZLE::hide();
        W_TUBE_HERO::show();
        W_GAME_PUZZLE::abort();
    } else if (kind == WallMessageAbortHiddenObjects) {
        W_TUBE_ISPY::hide();
        W_TUBE_HERO::show();
        W_GAME_ISPY::abort();
    }
}

void setWallpaper() { note("setWallpaper"); }

}  // namespace wall
