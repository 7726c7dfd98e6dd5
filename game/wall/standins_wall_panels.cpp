// STAND-INS: see standins_wall_panels.h.
#include "wall/standins_wall_panels.h"

#include <map>

#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/standins.h"
#include "shell/window_texts.h"
#include "wall/a21_wall.h"
#include "wall/tube_hero.h"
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
    std::map<std::string, int> steps;
    CentrePlate puzzle, picture, ispy;
    TubePlate puzzleTube, ispyTube;
};
shell::ModuleState<PanelStandIns> g_panels;

void note(const std::string& call) { shell::standInCalls().push_back(call); }
void count(const std::string& step) { ++g_panels->steps[step]; }

void initPlate(CentrePlate& p, const char* panel) {
    note(std::string(panel) + "::init");
    p.shown = false;
    p.plate = nullptr;
}
// The plate of the selected slot's hero (when the name has %1%), at the
// centre picture's corner.
void showPlate(CentrePlate& p, const std::string& call, const char* node, const char* posKey) {
    note(call);
    p.shown = true;
    const std::string hero = slotHeroName(W_TUBE_HERO::state().selected);
    p.plate = shell::createSceneNode(shell::formatText(node, hero));
    const zest::PointF at = wallPoint(posKey);
    p.plate->setPosition(at.x, at.y);
}
void hidePlate(CentrePlate& p, const char* panel) {
    note(std::string(panel) + "::hideWallPanel");
    p.shown = false;
}
void renderPlate(const CentrePlate& p, const char* panel) {
    count(std::string(panel) + "::render");
    if (p.shown && p.plate) zest::drawNode(p.plate);
}

void buildTubePlate(TubePlate& t, const char* panel, const char* node) {
    note(std::string(panel) + "::build");
    t.slide.container = shell::createSceneNode("empty");
    t.slide.container->addChild(shell::createSceneNode(node), false);
    buildTube(t.slide, false);
}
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
    if (tubeDrawn(t.slide) && t.slide.container) zest::drawNode(t.slide.container);
}

const char* const kPuzzle = "W_GAME_PUZZLE";
const char* const kPicture = "W_PIC_OPEN";
const char* const kIspy = "W_GAME_ISPY";
const char* const kPuzzleTube = "W_TUBE_PUZZLE";
const char* const kIspyTube = "W_TUBE_ISPY";

}  // namespace

int panelStepCount(const std::string& step) {
    const auto it = g_panels->steps.find(step);
    return it == g_panels->steps.end() ? 0 : it->second;
}

void W_GAME_PUZZLE::init() { initPlate(g_panels->puzzle, kPuzzle); }
void W_GAME_PUZZLE::build() {
    showPlate(g_panels->puzzle, "W_GAME_PUZZLE::build", "w_game_puzzle_back",
              "puzzle_init_draw_pos");
}
void W_GAME_PUZZLE::hideWallPanel() { hidePlate(g_panels->puzzle, kPuzzle); }
bool W_GAME_PUZZLE::isShown() { return g_panels->puzzle.shown; }
void W_GAME_PUZZLE::update() { count("W_GAME_PUZZLE::update"); }
void W_GAME_PUZZLE::frame() { count("W_GAME_PUZZLE::frame"); }
void W_GAME_PUZZLE::render() { renderPlate(g_panels->puzzle, kPuzzle); }

void W_PIC_OPEN::init() { initPlate(g_panels->picture, kPicture); }
void W_PIC_OPEN::show() {
    showPlate(g_panels->picture, "W_PIC_OPEN::show", "w_pic_open_%1%", "puzzle_init_draw_pos");
}
void W_PIC_OPEN::hideWallPanel() { hidePlate(g_panels->picture, kPicture); }
bool W_PIC_OPEN::isShown() { return g_panels->picture.shown; }
void W_PIC_OPEN::render() { renderPlate(g_panels->picture, kPicture); }

void W_GAME_ISPY::init() { initPlate(g_panels->ispy, kIspy); }
void W_GAME_ISPY::build() {
    showPlate(g_panels->ispy, "W_GAME_ISPY::build", "w_game_ispy_%1%_back", "ispy_init_draw_pos");
}
void W_GAME_ISPY::hideWallPanel() { hidePlate(g_panels->ispy, kIspy); }
bool W_GAME_ISPY::isShown() { return g_panels->ispy.shown; }
void W_GAME_ISPY::update() { count("W_GAME_ISPY::update"); }
void W_GAME_ISPY::frame() { count("W_GAME_ISPY::frame"); }
void W_GAME_ISPY::render() { renderPlate(g_panels->ispy, kIspy); }

void W_TUBE_PUZZLE::build() {
    buildTubePlate(g_panels->puzzleTube, kPuzzleTube, "w_tube_puzzle_picture");
}
void W_TUBE_PUZZLE::show() { slideTubePlate(g_panels->puzzleTube, "W_TUBE_PUZZLE::show", true); }
void W_TUBE_PUZZLE::hide() { slideTubePlate(g_panels->puzzleTube, "W_TUBE_PUZZLE::hide", false); }
void W_TUBE_PUZZLE::update() { count("W_TUBE_PUZZLE::update"); }
void W_TUBE_PUZZLE::frame() { frameTubePlate(g_panels->puzzleTube, kPuzzleTube); }
void W_TUBE_PUZZLE::render() { renderTubePlate(g_panels->puzzleTube, kPuzzleTube); }

void W_TUBE_ISPY::build() { buildTubePlate(g_panels->ispyTube, kIspyTube, "w_tube_ispy_plate"); }
void W_TUBE_ISPY::show() { slideTubePlate(g_panels->ispyTube, "W_TUBE_ISPY::show", true); }
void W_TUBE_ISPY::hide() { slideTubePlate(g_panels->ispyTube, "W_TUBE_ISPY::hide", false); }
void W_TUBE_ISPY::update() { count("W_TUBE_ISPY::update"); }
void W_TUBE_ISPY::frame() { frameTubePlate(g_panels->ispyTube, kIspyTube); }
void W_TUBE_ISPY::render() { renderTubePlate(g_panels->ispyTube, kIspyTube); }

void A42_WALL_MESSAGE::open(int kind) { note("A42_WALL_MESSAGE::open " + std::to_string(kind)); }

void setWallpaper() { note("setWallpaper"); }

}  // namespace wall
