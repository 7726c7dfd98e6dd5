// The hidden-object game, the wall's centre panel for a slot whose state is
// 2: the hero's scene with four hidden objects (closed places such as a door
// or a torch) and the scattered parts of four objects. Found parts fly into
// the hidden-object tube; a completed object is carried from its slot onto
// the hidden object it opens, which frees the parts and hidden objects
// behind it. The fourth opening wins: the hero's gold is paid and the slot
// shows its picture. Nothing is drawn at random and nothing of a running
// game is saved: every game of a hero is the same and starts afresh.
#pragma once

#include <array>
#include <string>

#include "shell/hover_texts.h"
#include "shell/timers.h"
#include "z_gui_button.h"
#include "z_node.h"
#include "z_text_node.h"
#include "z_types.h"

namespace wall {

constexpr int kIspyObjects = 4;  // objects, slots of the tube and hidden objects
constexpr int kIspyMaxParts = 15;
constexpr int kIspyStartPauseMs = 800;
constexpr int kIspyBannerMs = 1000;
constexpr int kIspyAbortInputMs = 500;

// The tips of the hidden-object game, by number.
enum IspyTip : int {
    IspyTipWallpaperOpen = 104,
    IspyTipCommon = 105,
    IspyTipPart1 = 106,
    IspyTipPart2 = 107,
    IspyTipObject = 108,
    IspyTipUse = 109,
    IspyTipNewPart = 110,
    IspyTipGo = 111,
};

// The win sequence, each stage waiting for what its name says.
enum IspyWinStage : int {
    IspyWinPause = 0,       // 1200 ms
    IspyWinObject = 1,      // the win object's effect
    IspyWinShortPause = 2,  // 100 ms
    IspyWinBanner = 3,      // 1400 ms, then the finish
    IspyWinDone = 4,
};
constexpr int kIspyWinPauseMs = 1200;
constexpr int kIspyWinShortPauseMs = 100;
constexpr int kIspyWinBannerMs = 1400;

// One part of an object (objects and parts count from 1 in names, from 0
// here).
struct IspyPart {
    bool found = false;
    std::string name;         // "w_part_<hero>_<o>_<p>", also its hit area
    zest::NodePtr sceneNode;  // lying in the scene
    zest::NodePtr slotNode;   // in its place in the tube slot
    zest::NodePtr flyNode;    // carried by its flight into the slot
    int dependsOn = -1;       // the hidden object it lies behind, -1 none
};

struct IspyHidden {
    bool opened = false;
    bool hovered = false;  // the mouse is over it: its cover shows
    std::string name;      // "w_hidden_<hero>_<n>", also its hit area
    zest::NodePtr closedNode, openNode, coverNode;
    int dependsOn = -1;  // the hidden object that must be open first
};

// A hero's game as the configuration gives it, 0-based, read and checked
// when the scene is built.
struct IspyConfig {
    std::array<int, kIspyObjects> objectToHidden{};
    std::array<int, kIspyObjects> hiddenDepend{};
    std::array<int, kIspyObjects> numParts{};
    std::array<std::array<int, kIspyMaxParts>, kIspyObjects> partDepend{};
};
// Reads `a21_wall.ispy_<hero>` into `out`. Returns "" for a game that can be
// played and won, else what is wrong, naming the key: a missing table,
// `num_parts` outside 1..15, a `part_depend` list shorter than its object,
// a dependency outside 0..4, an `object_to_hidden` that is no permutation
// of 1..4, or dependencies that leave a hidden object closed for good.
std::string readIspyConfig(const std::string& hero, IspyConfig& out);

struct GameIspy {
    bool shown = false;
    int slot = -1;
    std::string heroName;
    bool running = false;
    // The hero's configuration passed its check; else the play button does
    // nothing.
    bool playable = false;
    IspyConfig config;
    zest::PointF drawPos;
    zest::NodePtr playGroup;
    zest::NodePtr playDecoration;
    zest::Gui::ButtonPtr playButton;
    shell::CountdownTimer startTimer;
    int startStage = 0;  // 0 the pause, 1 the banner
    shell::CountdownTimer inputTimer;
    bool winRunning = false;
    bool finished = false;
    shell::CountdownTimer winTimer;
    int winStage = IspyWinPause;
    zest::NodePtr background;
    std::array<int, kIspyObjects> numParts{};
    std::array<std::array<IspyPart, kIspyMaxParts>, kIspyObjects> parts;
    std::array<IspyHidden, kIspyObjects> hiddenObjects;
    bool dragging = false;
    int dragObject = 0;
    zest::NodePtr dragNode;
    std::array<zest::NodePtr, kIspyObjects> objectImages;
    std::array<int, kIspyObjects> objectToHidden{};
    shell::CoverTextManager hoverTexts;
    zest::NodePtr winObject;
    int reward = 0;
    zest::TextNodePtr goldText;
    int elapsedMs = 0;
};

// "mm:ss" of a play time, each part two digits at least (65 minutes give
// "65:00").
std::string ispyPlayTime(int elapsedMs);

namespace W_GAME_ISPY {
void init();
// Becomes the centre panel with the scene of the hero tube's selected slot.
void build();
void resetHiddenObjects();
void hideWallPanel();
bool isShown();
void start();
void abort();
void update();
void input();
void frame();
void render();
void partFound(int object, int part);
void startDrag(int object);
void endDrag();
void dropOnHidden(int hidden);
void win();
// The part is not found and lies open or behind an opened hidden object.
bool partAvailable(int object, int part);
// The hidden object may be used: its dependency (if any) is open.
bool hiddenReachable(int hidden);
const GameIspy& state();
// The record itself, for the panel's play half (game_ispy_play.cpp).
GameIspy& record();
// The win sequence's step of the frame (game_ispy_play.cpp).
void stepWin();
}  // namespace W_GAME_ISPY

}  // namespace wall
