// The puzzle tube: the wall's side panel while a picture puzzle is played.
// It shows a small copy of the hero's picture to rebuild, a back button that
// asks whether to abandon the game, and a help that charges over time and,
// once charged, solves the puzzle at once. It slides in when the puzzle
// starts and out when the puzzle is won or abandoned.
#pragma once

#include <memory>
#include <string>

#include "shell/hover_texts.h"
#include "wall/wall_tube.h"
#include "z_gui_button.h"
#include "z_image_node.h"
#include "z_node.h"

namespace wall {

struct TubePuzzle {
    TubeSlide slide;
    int slot = -1;
    std::string heroName;
    zest::NodePtr tubeBack;
    zest::NodePtr atlantPicture;  // a decoration of the tube
    zest::NodePtr pictureFrame;   // where the small picture lies
    zest::NodePtr smallPicture;   // on the tube only while it is out
    zest::Gui::ButtonPtr backButton;
    zest::NodePtr helpGroup;
    zest::Gui::ButtonPtr helpButton;  // shown once charged
    std::shared_ptr<zest::ImageNode> barBack, bar;
    float barRect[4] = {0, 0, 0, 0};  // the bar's full texture rectangle
    int barFullWidth = 0;
    bool helpEnabled = true;
    bool helpReady = false;
    int helpTime = 0;  // ms to charge
    int helpElapsed = 0;
    float helpPercent = 0;
    int barWidth = 0;  // the part of the bar shown, 2 to full
    shell::CoverTextManager hoverTexts;
};

namespace W_TUBE_PUZZLE {
// At every wall opening: built hidden at its hidden place.
void build();
// The help uncharged from zero, its button hidden and its bar empty.
void resetHelp();
// Slides in with the hero's small picture and charges the help afresh.
void show();
void hide();
void update();
void frame();
void render();
// The charged help: the puzzle won at once.
void skipPuzzle();
// Back or Escape: the question whether to abandon the puzzle.
void onBack();
const TubePuzzle& state();
}  // namespace W_TUBE_PUZZLE

}  // namespace wall
