// The layers of the scene render list the game draws in, lowest first; the
// scene sorts its nodes by layer, then by depth. One name per layer, so a
// pool or a node says what it is drawn over instead of a number.
#pragma once

#include "z_cursor.h"

namespace shell {

enum SceneLayer : int {
    LayerTriggerEffects = 5,        // effects of cells a trigger revives
    LayerFieldWaves = 6,            // tip-tile flashes, whole-field hide and level-failed waves
    LayerFieldBorder = 7,           // the field border pieces
    LayerMedallionDrops = 8,        // medallion pieces dropping onto the field
    LayerBlinks = 9,                // idle blinks and input marks
    LayerFieldEffects = 10,         // knock-offs, flying and scattered elements, shards
    LayerStatusFireworks = 11,      // the new town status window's fireworks
    LayerFlights = 17,              // bolts, chest and door effects, coins, medallion landings
    LayerHeroFire = 18,             // hero fire
    LayerCityEffects = 19,          // the city scene's fireworks and kites
    LayerMapEffects = 30,           // the city map window's effects, over the city
    LayerTrophyFireworks = 50,      // the treasures hall's rockets and explosions
    LayerTrophyAward = 51,          // the treasures hall's award effects, at the trophy's depth
    LayerCastleEffects = 60,        // the castle's build animations
    LayerMapResultEffects = 70,     // the map result's block effects
    LayerSummaryEffects = 80,       // the level summary's effects
    LayerWallFlights = 90,          // the hero wall's flying pieces, under its own effects
    LayerWallEffects = 91,          // the hero wall's transient effects
    LayerComicsEffects = 95,        // the comics' fireworks
    LayerInterfaceEffects = 100,    // the level interface's effects, above the field
    LayerMedallionEffects = 101,    // the medallion panel's effects, above the interface's
    LayerTop = zest::kCursorLayer,  // the cursor, drawn over every window and curtain
};

}  // namespace shell
