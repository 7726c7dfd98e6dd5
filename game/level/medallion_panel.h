// The medallion panel of a medallion level: the pick-up effect where the
// field collects the level's medallion part, and, once the level is won,
// the finale: the medallion flies in, this level's part is set into it,
// texts name it, and after a pause (or a click) everything fades and the
// level summary opens. Inactive in every level whose `levels_med` entry
// names no medallion.
#pragma once

#include <array>
#include <string>

#include "shell/effect_pool.h"
#include "shell/key_bindings.h"
#include "shell/scene_layers.h"
#include "shell/timers.h"
#include "z_node.h"
#include "z_text_node.h"

namespace level {

namespace G_MED {

// Parts already set in the medallion are drawn from at most this many nodes.
constexpr int kMaxPlacedParts = 20;

struct Panel {
    bool finale = false;
    std::string name;
    int part = 0;  // this level's part; parts 0 .. part - 1 are already set
    int textureGroup = 0;
    bool complete = false;  // this level's part completes the medallion
    int parts = 0;
    int phase = 0;  // finale phase 0..4
    shell::CountdownTimer phaseTimer;
    shell::InputAction click;
    int launchKey = -1;
    bool summaryOpened = false;
    std::string addName, startName, placeName, fullName;
    std::array<zest::NodePtr, kMaxPlacedParts> placed;
    zest::NodePtr main, ring, full, add, place;
    zest::NodePtr titleClose, titleComplete;  // holders of the title texts
    zest::TextNodePtr titleCloseText, titleCompleteText;
    zest::TextNodePtr descClose, descComplete, cont;

    shell::EffectPool effects{shell::LayerMedallionEffects};
    // The level has a medallion; every operation does nothing while false.
    bool active = false;
    // The level's data place a medallion piece (set by the field's loader).
    bool hasMedallion = false;
    // NODES name of the medallion piece on the field.
    std::string pieceNodeName;
    // This level's part was collected.
    bool partAdded = false;
};

// The panel of the level being played; each load makes it afresh. The
// field's loader and the tasks read and set what the level holds.
Panel& panel();

// Per-level load from `levels_med` and `g_interface.med_<name>`. A part
// number outside 0..20 is limited to that range with a Warning.
void load();
// The field collected the medallion piece at screen position (x, y).
void addMedallionPart(float x, float y);
void input();
// The finale; the interface's win sequence calls it in place of the summary.
void start();
void update();
void render();
void leave();

}  // namespace G_MED

}  // namespace level
