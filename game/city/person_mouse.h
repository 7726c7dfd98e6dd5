// A person of the city under the mouse: after the mouse has rested on it a
// while its name shows in the scene's label beside the pointer, and a click
// opens its card (window 30) with its face, texts and voice. Horses and the
// spectators show their name but take no click. While a name shows, no
// other hover text of the city shows beside it.
#pragma once

#include <string>

#include "z_types.h"

namespace city {

struct PeopleHooks;

namespace M_MAN {

// The person's part of the scene's input step: hover, click and label.
void handleInput(int index);
// Whether the person held the mouse in the last input step.
bool hovered(int index);
// Input switched off: the person's name goes at once.
void clearHover(int index);
// Whether the key or kind of a person takes no click.
bool takesNoClick(const std::string& key, const std::string& kind);
// The person stands on the map where a click finds it: on the map, drawn in
// its step (not inside a house) and of a kind that takes a click. `at` :=
// the middle of its hit area as it stands now.
bool standsForAClick(int index, zest::PointF& at);

// The people's mood-icon, hover and click hooks.
void installReactionHooks(PeopleHooks& hooks);

}  // namespace M_MAN

}  // namespace city
