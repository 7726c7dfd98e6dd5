// The hero tube: the wall's side panel with the eight hero slots, their
// portraits and states, the back button that leaves the wall and the
// wallpaper controls of a finished slot. Choosing a slot puts its centre
// panel on the wall. It slides out while a game runs, and takes part in the
// medallion opening: it marks the slot being opened and offers the hero's
// tip at its end.
#pragma once

#include <array>
#include <memory>

#include "shell/hover_popups.h"
#include "wall/a21_wall.h"
#include "wall/wall_tube.h"
#include "z_gui_button.h"
#include "z_gui_list.h"
#include "z_node.h"
#include "z_types.h"

namespace wall {

// The wall's tips by number: each hero's, offered when its slot opens, and
// the two the wall offers every frame.
enum WallTip : int {
    TipWallPrometheus1 = 92,
    TipWallAthena = 94,
    TipWallPoseidon = 95,
    TipWallCyclop = 96,
    TipWallHeracles = 97,
    TipWallOdysseus = 98,
    TipWallAphrodite = 99,
    TipWallPlayer = 100,
    TipWallIspyPart1 = 106,
    TipWallIspyTip = 112,
};
// The tip offered when the slot's medallion has been opened.
int heroTipOfSlot(int slot);

struct TubeHero {
    TubeSlide slide;
    zest::Color inactiveColour;
    zest::Gui::ButtonPtr backButton;
    zest::Gui::ButtonPtr wallpaperButton;
    std::shared_ptr<zest::Gui::List> modeList;
    zest::NodePtr tubeBack;
    std::array<zest::NodePtr, kWallSlots> slotGroup;
    std::array<zest::NodePtr, kWallSlots> cover;  // the hover highlight
    std::array<zest::NodePtr, kWallSlots> selectMark;
    std::array<zest::NodePtr, kWallSlots> portraitOpen;
    std::array<zest::NodePtr, kWallSlots> portraitClosed;
    std::array<zest::NodePtr, kWallSlots> gameMark;  // a game waits to be played
    std::array<zest::PointF, kWallSlots> slotPos;
    std::array<bool, kWallSlots> hover{};
    int selected = -1;
    bool opening = false;  // a medallion opening runs for `openingSlot`
    int openingSlot = -1;
    // Hover popups of the selected slot's state: locked, puzzle, hidden
    // objects (a finished slot has none).
    shell::CoverNode lockedPopup, puzzlePopup, ispyPopup;
};

namespace W_TUBE_HERO {
// Builds the tube visible, selects the initial slot and shows its centre
// panel.
void build();
// The slot the wall opens on: 7 when it offers a game, else the lowest slot
// that offers one, else 0.
int initialSlot();
void update();
void frame();
void render();
void show();
void hide();
void selectSlot(int slot);
void showSelectedHero();
void refreshSlot(int slot);
void refreshGameMark(int slot);
void beginMedallionOpening(int slot);
void onMedallionOpened();
void onBack();
void onWallpaper();
void onMode(int index);
const TubeHero& state();
}  // namespace W_TUBE_HERO

}  // namespace wall
