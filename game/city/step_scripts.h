// A person's mode is a short script of steps from the people file: stand
// still, be invisible for a while, walk a path, walk to a random point of an
// area, play an animation or an effect in place. The script runs every frame
// while the person is on the map; when the last step of a mode ends, the
// person chooses its next mode in the same frame, so it never stops.
//
// Step kinds ("type"): "step_nodraw" and "step_pause" last a draw from
// "pause"; "step_move" walks the path its effect "fx" describes; "step_goto"
// walks from where the person stands to a random point of "dest_rect";
// "step_stayanim_time" and "step_stayfx_time" stand for a draw from "ttime"
// looking towards "dirx", the latter under its effect's alpha. "node" names
// the figures facing left and right. Any other kind never ends and draws no
// figure.
#pragma once

#include <string>

#include "z_lua.h"

namespace city {

struct ManRecord;

namespace M_MAN {

// The degrees of a motion's direction in radians.
constexpr float kDegreesPerRadian = 57.295647f;

// Whether a motion at `degrees` shows the figure facing left: strictly
// between 90 and 270, or between -270 and -90.
bool facesLeft(float degrees);

// Starts step `currentStep` + 1 of the running mode.
void loadStep(ManRecord& m);
// One frame of the running step; at its end the next step, or a new mode.
void stepScript(int index);
// The figure, then the mood-icon carrier, then the marker into the depth
// draw list, each at the person's row.
void addToDrawList(ManRecord& m);

// Which tables a step of this kind reads (besides "type"); a step lacking
// one is a fault of the people file. Null-terminated.
const char* const* tablesOfStep(const std::string& type);

// The person's step table "step_<n>" of mode `modeName`.
zest::Lua::StackValue stepTable(const ManRecord& m, const std::string& modeName, int n);

}  // namespace M_MAN

}  // namespace city
