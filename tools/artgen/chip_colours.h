// The chips' colours by skin: the one table the field's chips, their black
// shells and triggers, and every chip task's icon (the tasks panel's and the
// start card's) are drawn from, so that an icon wears the colour of the
// chips its task counts. A task names its chips by skin, and the content
// names a chip icon by the skin's number + 1 (`chip_1` the red chips).
#pragma once

#include "draw.h"

namespace artgen {

// The skins the field deals.
constexpr int kChipSkinCount = 15;
// The colours a chip task may ask for: the skins, and one more the task
// counters and words know (gold), which no chip of the field wears.
constexpr int kChipTaskColours = 16;

// Each skin also carries a symbol of its own (the field's chips draw symbol
// `skin`), so colour-blind players tell the chips apart by the symbol and
// the shade. The later seven take shades the first eight leave out.
inline const Rgba kChipColours[kChipTaskColours] = {
    rgb(220, 48, 48),    // red, circle
    rgb(245, 140, 28),   // orange, triangle
    rgb(236, 204, 36),   // yellow, star
    rgb(56, 176, 72),    // green, diamond
    rgb(36, 184, 206),   // cyan, square
    rgb(48, 86, 220),    // blue, cross
    rgb(146, 66, 206),   // violet, crescent
    rgb(236, 96, 168),   // pink, heart
    rgb(206, 206, 216),  // pearl, ring
    rgb(150, 94, 50),    // brown, drop
    rgb(150, 212, 36),   // lime, clover
    rgb(18, 132, 128),   // teal, chevron
    rgb(140, 30, 52),    // dark red, bow tie
    rgb(36, 46, 136),    // navy, eye
    rgb(130, 128, 30),   // olive, two bars
    rgb(220, 180, 40),   // gold: a task's colour only
};

}  // namespace artgen
