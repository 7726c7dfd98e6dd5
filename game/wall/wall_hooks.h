// What the hero wall asks of the folders above it: the trophy book
// (frontend/), which the wall steps every frame, whose pending award for
// the wall holds the wall's input until its delay ends or a click ends it,
// and which checks the trophies the wall's games earn. The wall declares the
// calls; the game's start-up fills them (app/wiring.cpp). Left unfilled, a
// call does nothing and a question answers false.
#pragma once

#include "shell/trophy_ids.h"

namespace wall {

struct WallHooks {
    // The trophy book looks at the game in `context`.
    void (*updateTrophies)(shell::TrophyContext context) = nullptr;
    // Whether the book holds an award of `context` to show.
    bool (*hasQueuedTrophyFor)(shell::TrophyContext context) = nullptr;
    // A click on the wall ends the delay of the award that waits for it.
    void (*hurryTrophy)(shell::TrophyContext context) = nullptr;
    // Trophy `id` is checked in `context`; the book queues what it awards.
    void (*checkTrophy)(shell::TrophyId id, shell::TrophyContext context) = nullptr;
    // The desktop did not take the wallpaper: the confirmation's message
    // that it could not be set, over the wall. `pictureKept` when the
    // picture was written all the same (the desktop keeps its own
    // wallpaper), so that the message says where it is.
    void (*reportWallpaperUnavailable)(bool pictureKept) = nullptr;
};

// Kept over game resets: set once, at start-up.
void setWallHooks(const WallHooks& hooks);
// The hooks set, for a test that replaces them and puts them back after.
const WallHooks& wallHooks();

void updateTrophies(shell::TrophyContext context);
bool hasQueuedTrophyFor(shell::TrophyContext context);
void hurryTrophy(shell::TrophyContext context);
void checkTrophy(shell::TrophyId id, shell::TrophyContext context);
void reportWallpaperUnavailable(bool pictureKept);

}  // namespace wall
