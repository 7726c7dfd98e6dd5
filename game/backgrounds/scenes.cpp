/*
 * Connects background keys to plain load and render functions, so the manager can run a scene
 * without knowing its type. The list is built on the first call and then shared; the manager takes
 * the first entry whose key matches. Thirteen keys lead to eleven scenes, as the sea boats and
 * Zeus pairs each share one.
 */
#include "backgrounds/scenes.h"

namespace backgrounds {

const std::vector<SceneEntry>& sceneTable() {
    static const std::vector<SceneEntry> table = {
        {"g_back_sea_boats", G_BACK_SEA_BOATS::load, G_BACK_SEA_BOATS::render},
        {"g_back_sea_boats_blue", G_BACK_SEA_BOATS::load, G_BACK_SEA_BOATS::render},
        {"g_back_atlant", G_BACK_ATLANT::load, G_BACK_ATLANT::render},
        {"g_back_zeus_night", G_BACK_ZEUS::load, G_BACK_ZEUS::render},
        {"g_back_zeus_day", G_BACK_ZEUS::load, G_BACK_ZEUS::render},
        {"g_back_pompeii", G_BACK_POMPEII::load, G_BACK_POMPEII::render},
        {"g_back_meadow", G_BACK_MEADOW::load, G_BACK_MEADOW::render},
        {"g_back_cave", G_BACK_CAVE::load, G_BACK_CAVE::render},
        {"g_back_coast", G_BACK_COAST::load, G_BACK_COAST::render},
        {"g_back_lab", G_BACK_LAB::load, G_BACK_LAB::render},
        {"g_back_poseidon", G_BACK_POSEIDON::load, G_BACK_POSEIDON::render},
        {"g_back_ship", G_BACK_SHIP::load, G_BACK_SHIP::render},
        {"g_back_bonus", G_BACK_BONUS::load, G_BACK_BONUS::render},
    };
    return table;
}

}  // namespace backgrounds
