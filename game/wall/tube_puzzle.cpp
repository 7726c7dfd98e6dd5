/*
 * Runs the side panel of the picture puzzle, from its slide in to the end of its slide out,
 * together with a help that charges over time. build() makes the nodes, and show() starts each
 * game by sliding the panel in, restarting the charge and placing the hero's small picture. From
 * then on frame() advances slide and charge, update() takes input once the panel rests, and
 * render() draws it. The charge ends in helpCharged(), which reveals the button that leads to
 * skipPuzzle(). All of them share g_tube, so build() has to come first.
 */
#include "wall/tube_puzzle.h"

#include <algorithm>

#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/gameplay_log.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "wall/a21_wall.h"
#include "wall/a42_wall_message.h"
#include "wall/game_puzzle.h"
#include "wall/tube_hero.h"
#include "z_core.h"

namespace wall {

namespace {

shell::ModuleState<TubePuzzle> g_tube;

const char* const kLoadingText = "help_puzzle_loading";
const char* const kReadyText = "help_puzzle_ready";
// The bar never shows narrower than this.
constexpr int kBarMinWidth = 2;

void setVisible(const zest::NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

void addTo(const zest::NodePtr& parent, const zest::NodePtr& child) {
    if (parent && child) parent->addChild(child, false);
}

bool wallTipAround() {
    return level_windows::TipManager::hasPendingTip(level_windows::TipContextHeroWall) ||
           level_windows::isTipWindowOpen();
}

// Swaps the loading bar for the button and the loading hover text for the ready one. Setting
// helpReady also stops charge(), so this runs once per charge.
void helpCharged() {
    TubePuzzle& t = *g_tube;
    t.helpReady = true;
    setVisible(t.helpButton, true);
    setVisible(t.barBack, false);
    setVisible(t.bar, false);
    t.hoverTexts.remove(kLoadingText);
    t.hoverTexts.add(kReadyText);
}

// The charge, while the help is neither ready nor off and no question
// stands over the wall. A charging time of 0 or less is no time at all.
void charge() {
    TubePuzzle& t = *g_tube;
    if (t.helpReady || !t.helpEnabled || wallMessageOpen()) return;
    // Time is added only past the check above, so an open question pauses the charge and closing
    // it resumes from the same point.
    t.helpElapsed += zest::getFrameDeltaMs();
    t.helpPercent = t.helpTime > 0
                        ? static_cast<float>(t.helpElapsed) * 100.f / static_cast<float>(t.helpTime)
                        : 100.f;
    // With a full width of 200 and 5000 of 20000 ms elapsed, the percentage is 25 and the bar
    // about 50 wide. The last frame can overshoot the charging time, hence the upper limit on the
    // next line.
    t.barWidth = static_cast<int>(t.helpPercent * static_cast<float>(t.barFullWidth) * 0.01f);
    t.barWidth = std::max(std::min(t.barWidth, t.barFullWidth), kBarMinWidth);
    if (t.bar)
        t.bar->image().setTextureRect(t.barRect[0], t.barRect[1], static_cast<float>(t.barWidth),
                                      t.barRect[3], true);
    // A charging time of 0 passes this test on the first step, so the help is ready at once.
    if (t.helpElapsed >= t.helpTime) helpCharged();
}

}  // namespace

void W_TUBE_PUZZLE::build() {
    TubePuzzle& t = *g_tube;
    t.slot = -1;
    t.heroName.clear();
    t.helpEnabled = true;
    t.backButton = shell::getButton("w_tube_puzzle_back");
    if (t.backButton) t.backButton->setClickCallback([](zest::Gui::Button*) { onBack(); });
    t.slide.container = shell::createSceneNode("empty");
    t.tubeBack = shell::createSceneNode("w_tube_back");
    t.pictureFrame = shell::createSceneNode("w_tube_puzzle_picture");
    t.helpGroup = shell::createSceneNode("empty");
    t.atlantPicture = shell::createSceneNode("w_game_puzzle_atlant");
    // The container above is new, so a picture left from an earlier one must not be kept for
    // show() to remove.
    t.smallPicture = nullptr;
    for (const zest::NodePtr& n : {t.tubeBack, t.atlantPicture, t.pictureFrame})
        addTo(t.slide.container, n);
    addTo(t.slide.container, t.backButton);
    addTo(t.slide.container, t.helpGroup);
    // Needs the container made above, because it moves that node to the hidden place. resetHelp()
    // likewise needs helpGroup to exist, since it hangs the button and bar there.
    buildTube(t.slide, false);
    resetHelp();
}

void W_TUBE_PUZZLE::resetHelp() {
    TubePuzzle& t = *g_tube;
    t.helpEnabled = wallConfig("puzzle_is_help").toBool();
    t.hoverTexts.init("a21_wall");
    t.hoverTexts.add(kLoadingText);
    // Every call fetches the button and both bar pieces again, so the previous ones are taken out
    // first or they would pile up in the group.
    if (t.helpGroup) t.helpGroup->removeChildren(false);
    t.helpReady = false;
    t.helpTime = wallConfig("puzzle_help_loading_time").toInt();
    t.helpElapsed = 0;
    t.helpPercent = 0;
    t.barWidth = 0;
    t.helpButton = shell::getButton("w_tube_puzzle_help");
    if (t.helpButton) t.helpButton->setClickCallback([](zest::Gui::Button*) { skipPuzzle(); });
    t.barBack = shell::getImageNode("w_button_phelp_loading_1");
    t.bar = shell::getImageNode("w_button_phelp_loading_2");
    float x = 0, y = 0, w = 0, h = 0;
    // The full rectangle is kept because charge() changes only its width: x, y and height are
    // passed back unchanged each frame, and the full width is what the percentage is taken of.
    t.bar->image().textureRect(x, y, w, h);
    t.barRect[0] = x;
    t.barRect[1] = y;
    t.barRect[2] = w;
    t.barRect[3] = h;
    t.barFullWidth = static_cast<int>(w);
    addTo(t.helpGroup, t.helpButton);
    addTo(t.helpGroup, t.barBack);
    addTo(t.helpGroup, t.bar);
    setVisible(t.helpButton, false);
    // The button is already hidden here, so with the help switched off the group shows nothing at
    // all, and charge() never brings it back.
    if (!t.helpEnabled) {
        setVisible(t.barBack, false);
        setVisible(t.bar, false);
    }
}

void W_TUBE_PUZZLE::show() {
    TubePuzzle& t = *g_tube;
    slideTubeIn(t.slide);
    resetHelp();
    t.slot = W_TUBE_HERO::state().selected;
    t.heroName = slotHeroName(t.slot);
    // A picture can still hang here if the panel is called back before its slide out has ended,
    // since frame() drops it only at that end.
    if (t.smallPicture && t.slide.container) t.slide.container->removeChild(t.smallPicture, false);
    t.smallPicture =
        shell::createSceneNode(shell::formatText("w_game_puzzle_pic_small_%1%", t.heroName));
    const zest::PointF at = wallPoint("tube_puzzle_pic_pos");
    t.smallPicture->setPosition(at.x, at.y);
    addTo(t.slide.container, t.smallPicture);
}

// Only starts the slide. The panel stays drawn, with its picture, until frame() sees the slide
// finish.
void W_TUBE_PUZZLE::hide() { slideTubeOut(g_tube->slide); }

void W_TUBE_PUZZLE::frame() {
    TubePuzzle& t = *g_tube;
    if (t.slide.hidden) return;
    stepTube(t.slide);
    // True only in the frame in which the slide out ends, because later frames leave at the first
    // check. The picture therefore stays on the panel for the whole way out.
    if (t.slide.hidden) {
        if (t.smallPicture && t.slide.container)
            t.slide.container->removeChild(t.smallPicture, false);
        t.smallPicture = nullptr;
    }
    charge();
}

void W_TUBE_PUZZLE::update() {
    TubePuzzle& t = *g_tube;
    if (!tubeTakesInput(t.slide)) return;
    if (shell::keyEscape.isReleased()) {
        onBack();
        // Leaving here keeps the back button from handling the same frame and asking the question
        // a second time.
        return;
    }
    // A tip holds back the hover texts and the help button only; Escape and the back button keep
    // working.
    const bool tip = wallTipAround();
    if (!tip && t.helpEnabled) t.hoverTexts.update();
    if (t.backButton) t.backButton->processInput();
    if (!tip && !W_GAME_PUZZLE::state().winRunning && t.helpReady && t.helpEnabled && t.helpButton)
        t.helpButton->processInput();
}

void W_TUBE_PUZZLE::render() {
    TubePuzzle& t = *g_tube;
    if (!tubeDrawn(t.slide)) return;
    if (t.slide.container) zest::drawNode(t.slide.container);
    if (t.helpEnabled) t.hoverTexts.render();
}

void W_TUBE_PUZZLE::skipPuzzle() {
    TubePuzzle& t = *g_tube;
    const GamePuzzle& puzzle = W_GAME_PUZZLE::state();
    // Checked here as well as in update(), so a call by another route cannot win a puzzle that is
    // not being played, is already being won, or whose help is still charging. helpReady stays set
    // afterwards, until the next show() resets it.
    if (!puzzle.playing || puzzle.winRunning || !t.helpReady) return;
    W_GAME_PUZZLE::win();
    t.hoverTexts.remove(kReadyText);
    shell::writeGameplayLog("*** puzzle skipped ***");
}

void W_TUBE_PUZZLE::onBack() { A42_WALL_MESSAGE::open(WallMessageAbortPuzzle); }

const TubePuzzle& W_TUBE_PUZZLE::state() { return *g_tube; }

}  // namespace wall
