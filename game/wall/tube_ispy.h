// The hidden-object tube: the side panel of the hidden-object game, which
// slides in when a game starts and out when it ends or is abandoned. Its
// four slots, one per object, count the parts still to find, receive the
// found parts in two-stage flights from the scene, show the whole object
// once complete (to be picked up and carried into the scene) and are marked
// done once it has opened its hidden object. Its back button and Escape ask
// whether to abandon the game; its hint button points at the next step and
// then recharges for a time that grows with its uses.
#pragma once

#include <array>
#include <string>

#include "shell/hover_texts.h"
#include "wall/game_ispy.h"
#include "wall/wall_tube.h"
#include "z_gui_button.h"
#include "z_image_node.h"
#include "z_node.h"
#include "z_text_node.h"
#include "z_types.h"

namespace wall {

// One flight record per part a game can have: parts found in a burst all
// fly at once and all of them arrive.
constexpr int kIspyFlights = kIspyObjects * kIspyMaxParts;
constexpr int kIspyHintTimes = 10;
constexpr int kIspyMaxHintUses = 9;
// The loading bar is never narrower than this.
constexpr int kIspyBarMinWidth = 2;

struct IspyFlight {
    bool used = false;
    int object = 0, part = 0;
    zest::NodePtr node;  // "empty", carrying the part's fly node
    int stage = 0;       // 0 the first effect, 1 the second
    zest::PointF start, end;
};

struct TubeIspy {
    TubeSlide slide;  // its container is the tube's root
    int slot = -1;
    std::string heroName;
    zest::Gui::ButtonPtr backButton;
    zest::NodePtr tubePicture;
    std::array<zest::PointF, kIspyObjects> slotPos;
    std::array<zest::NodePtr, kIspyObjects> slotRoot, slotBack, slotExtra, slotComplete, slotDone,
        slotObject;
    std::array<zest::TextNodePtr, kIspyObjects> slotCount;
    std::array<IspyFlight, kIspyFlights> flights;
    std::array<std::array<bool, kIspyMaxParts>, kIspyObjects> collected{};
    std::array<bool, kIspyObjects> complete{};
    std::array<bool, kIspyObjects> used{};
    std::array<bool, kIspyObjects> slotHover{};
    shell::CoverTextManager hoverTexts;
    bool hintReady = true;
    int hintUses = 0;
    std::array<int, kIspyHintTimes> loadTimes{};
    int loadElapsed = 0;
    int loadDuration = 0;
    float loadPercent = 0;
    int barWidth = 0;
    int barFullWidth = 0;
    float barRectX = 0, barRectY = 0, barRectW = 0, barRectH = 0;
    zest::NodePtr hintGroup;
    zest::Gui::ButtonPtr hintButton;
    std::shared_ptr<zest::ImageNode> barBack, bar;
};

namespace W_TUBE_ISPY {
// Made at every opening of the wall, hidden.
void build();
void reset();
// Slides in for a new game of the hero tube's selected slot.
void show();
void hide();
void update();
void frame();
void render();
void startPartFlight(int object, int part);
void addPart(int flight);
void clearSlotTexts(int object);
void useHint();
void onBack();
// The tube's screen position of a slot's object node: where its parts land.
zest::PointF slotObjectPos(int object);
// What the game changes in a slot: the object carried away (its slot looks
// empty), put back, or used on its hidden object (the slot marked done).
void onObjectTaken(int object);
void onObjectBack(int object);
void onObjectUsed(int object);
// Drops every hover text, at the end of a won game.
void clearHoverTexts();
// The slot's object node, the parent of its parts' slot nodes and its whole
// object picture.
zest::NodePtr slotObjectNode(int object);
void setSlotCount(int object, int count);
const TubeIspy& state();
}  // namespace W_TUBE_ISPY

}  // namespace wall
