// The eleven background scenes and the table of background keys that the
// manager compares a key with, in this order, to pick a scene. Two keys may
// share a scene: they differ only in the file that is run.
#pragma once

#include <vector>

#include "backgrounds/table_scene.h"
#include "backgrounds/zeus_scene.h"

namespace backgrounds {

struct SceneEntry {
    const char* key;
    bool (*load)(int scenario);
    void (*render)();
};
const std::vector<SceneEntry>& sceneTable();

#define TAVOLIA_TABLE_SCENE(NAME) \
    namespace NAME {              \
    TableScene& scene();          \
    bool load(int scenario);      \
    void render();                \
    }

TAVOLIA_TABLE_SCENE(G_BACK_ATLANT)
TAVOLIA_TABLE_SCENE(G_BACK_BONUS)
TAVOLIA_TABLE_SCENE(G_BACK_CAVE)
TAVOLIA_TABLE_SCENE(G_BACK_COAST)
TAVOLIA_TABLE_SCENE(G_BACK_LAB)
TAVOLIA_TABLE_SCENE(G_BACK_MEADOW)
TAVOLIA_TABLE_SCENE(G_BACK_POMPEII)
TAVOLIA_TABLE_SCENE(G_BACK_POSEIDON)
TAVOLIA_TABLE_SCENE(G_BACK_SEA_BOATS)
TAVOLIA_TABLE_SCENE(G_BACK_SHIP)
#undef TAVOLIA_TABLE_SCENE

namespace G_BACK_ZEUS {
ZeusScene& scene();
bool load(int scenario);
void render();
}  // namespace G_BACK_ZEUS

}  // namespace backgrounds
