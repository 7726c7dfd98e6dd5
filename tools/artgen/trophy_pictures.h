// The things the treasures hall's trophies show: each a small statuette or
// object in its colour, outlined darker and lit by a glint, drawn on the
// trophy's picture above its plinth.
#pragma once

#include "draw.h"

namespace artgen {

// The trophy's picture is this wide, and its thing stands in the rows
// above kTrophyThingFoot (the plinth with the caption below).
constexpr int kTrophyW = 68, kTrophyH = 88;
constexpr float kTrophyThingFoot = 64;

// Draws one trophy's thing in `colour` onto its picture.
using TrophyDrawing = void (*)(Canvas& c, const Rgba& colour);

void drawTablet(Canvas& c, const Rgba& colour);
void drawHornOfPlenty(Canvas& c, const Rgba& colour);
void drawApples(Canvas& c, const Rgba& colour);
void drawMedallion(Canvas& c, const Rgba& colour);
void drawSpearman(Canvas& c, const Rgba& colour);
void drawGorgon(Canvas& c, const Rgba& colour);
void drawHorseman(Canvas& c, const Rgba& colour);
void drawMaiden(Canvas& c, const Rgba& colour);
void drawHydra(Canvas& c, const Rgba& colour);
void drawSwordsman(Canvas& c, const Rgba& colour);
void drawSphinx(Canvas& c, const Rgba& colour);
void drawLion(Canvas& c, const Rgba& colour);
void drawHelmet(Canvas& c, const Rgba& colour);
void drawKrater(Canvas& c, const Rgba& colour);
void drawLittleJug(Canvas& c, const Rgba& colour);
void drawPegasus(Canvas& c, const Rgba& colour);
void drawBullHead(Canvas& c, const Rgba& colour);
void drawWaterBearer(Canvas& c, const Rgba& colour);
void drawGrapes(Canvas& c, const Rgba& colour);
void drawEwer(Canvas& c, const Rgba& colour);
void drawFish(Canvas& c, const Rgba& colour);
void drawFleece(Canvas& c, const Rgba& colour);
void drawGem(Canvas& c, const Rgba& colour);
void drawGreatLyre(Canvas& c, const Rgba& colour);
void drawAmphora(Canvas& c, const Rgba& colour);
void drawLyre(Canvas& c, const Rgba& colour);
void drawShip(Canvas& c, const Rgba& colour);

}  // namespace artgen
