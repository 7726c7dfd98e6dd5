// The city's inhabitants. Up to 200 people walk about the city map, stand and
// play their animations. Each is one record of a fixed array, filled from its
// table of the people file (run by the city scene in its own Lua state) and
// from the display texts `texts.man`: its modes with their step scripts, the
// terms under which a mode may be chosen, the presence groups under which
// the person is on the map at all, its start area, its name and action
// texts.
//
// A person's life on the map is an endless chain of weighted random modes,
// opened by its mode 0 whenever it enters the map. The steps of a mode, their
// motion and drawing are in step_scripts.h.
//
// The people file cannot end the game: a person whose table lacks one of the
// tables its load or its steps need is logged with that name and stays off
// the map while the others walk.
#pragma once

#include <array>
#include <string>

#include "city/city_scene.h"
#include "z_fx.h"
#include "z_lua.h"
#include "z_node.h"
#include "z_vector.h"

namespace city {

constexpr int kMaxModes = 20;
constexpr int kMaxTermsPerMode = 10;
constexpr int kMaxAddGroups = 10;
constexpr int kMaxSteps = 50;

struct ManRecord {
    bool visible = false;  // on the map: only then it walks, is drawn and reacts
    std::string key;       // its table in the people file and its texts
    bool scriptStarted = false;
    int modeCount = 0;
    std::array<int, kMaxModes> modeWeights{};  // mode i + 1's weight, `ver_modes`
    std::array<bool, kMaxModes> modeAllowed{};
    // Term t of mode m at m * 10 + t.
    std::array<std::string, kMaxModes * kMaxTermsPerMode> termKinds, termTexts;
    std::array<int, kMaxModes * kMaxTermsPerMode> termNumbers{};
    std::array<int, kMaxModes> termCounts{};
    zest::Rect startRect;
    int currentMode = 0;
    std::string modeName;
    int currentStep = 0;
    int stepCount = 0;
    std::string stepType;
    bool drawnInStep = false;
    std::string effectName;
    zest::Fx motionFx;
    std::array<std::string, 2> nodeNames;
    std::array<zest::NodePtr, 2> nodes;  // 0 faces left, 1 faces right
    int activeNode = 0;
    int pauseMs = 0;
    int stayMs = 0;
    int elapsedMs = 0;
    int lookX = 0;
    zest::Rect destRect;
    // Term t of presence group g at g * 10 + t.
    std::array<std::string, kMaxAddGroups * kMaxTermsPerMode> addTermKinds, addTermTexts;
    std::array<int, kMaxAddGroups * kMaxTermsPerMode> addTermNumbers{};
    std::array<int, kMaxAddGroups> addTermCounts{};
    int addGroupCount = 0;
    bool nameShown = false;
    int coverTextTime = 0;
    int hoverMs = 0;
    bool hasActionAll = false;
    std::string actionAllText;
    std::string displayName;
    std::string actionText;
    std::string opinionText;
    std::string faceNode;
    std::string manType;
    zest::NodePtr iconNode;
    zest::NodePtr iconHolder;  // carries `iconNode`
    zest::NodePtr arrowNode;   // over the person while its info window is open
    bool clicked = false;
    bool iconShowing = false;
    int iconPeriodMs = 0;
    int iconTimerMs = 0;
    bool hasCustomZ = false;
    int customZ = 0;
    bool happy = false;
    int mood = 0;
    // Its table held everything its load and steps need; a person without it
    // never comes on the map.
    bool usable = false;
};

namespace M_MAN {

// Person `index` (0 to kMaxPeople - 1).
ManRecord& man(int index);

// Fills person `index` from its table `table` named `key` of the people file.
// A missing table the person needs is logged with its name, and the person
// stays off the map.
void load(int index, const std::string& key, const zest::Lua::StackValue& table);
// Presence: every group needs a term that holds; on entering the map the
// allowed modes are fixed, the person placed in its start area and mode 0
// started. Then its opinion is re-rated.
void refresh(int index);
// After a change of player: off the map and not started, then refreshed.
void resetForProfile(int index);
// Mode `mode` (0 or more) when the person has it, else a weighted random
// allowed mode (also for -1); then its first step.
void startMode(int index, int mode);
// The step script's frame, for a person on the map.
void frame(int index);
// Its figures into the city's depth draw list, for a person on the map.
void render(int index);

// Whether a term of these values holds in the city as it stands.
bool termHolds(const std::string& kind, const std::string& text, int number);
// The weighted choice for a draw r from 0 to the allowed weights' sum - 1:
// the first allowed mode whose running sum reaches r; -1 when none is
// allowed.
int chooseMode(const ManRecord& m, int r);

// The people's places in the city scene's passes.
void installHooks(PeopleHooks& hooks);

}  // namespace M_MAN

}  // namespace city
