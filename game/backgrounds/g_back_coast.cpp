// The coast scene ("g_back_coast"): seven surf spawners from two tables, each copy on its own.
#include "backgrounds/scenes.h"

namespace backgrounds {
namespace G_BACK_COAST {

// Creates the scene on first use and keeps it, so what load() sets up is what render() draws.
TableScene& scene() {
    static TableScene theScene([] {
        SceneContent c;
        c.strips = {"effect_wave_cloudbig"};
        c.clouds = {"effect_cloud_cloud_up"};
        // A repeated name asks for another spawner of the same table: four of the first wave and
        // three of the second.
        c.surfs = {"effect_surf_wave1_1", "effect_surf_wave1_1", "effect_surf_wave1_1",
                   "effect_surf_wave1_1", "effect_surf_wave2_1", "effect_surf_wave2_1",
                   "effect_surf_wave2_1"};
        c.nodes = {"gb9_back",   "gb9_cover_1",  "gb9_sea",     "gb9_trees",
                   "gb9_stones", "gb9_shadow_1", "gb9_shadow_2"};
        // The suffix picks one copy, counted from 1 within its own name, so "#1" occurs for both
        // waves. Changing the number of copies above means changing these entries as well.
        c.draw = {"gb9_back",
                  "gb9_sea",
                  "effect_surf_wave2_1#1",
                  "effect_surf_wave2_1#2",
                  "effect_surf_wave2_1#3",
                  "effect_surf_wave1_1#1",
                  "effect_surf_wave1_1#2",
                  "effect_surf_wave1_1#3",
                  "effect_surf_wave1_1#4",
                  "gb9_shadow_1",
                  "gb9_shadow_2",
                  "gb9_stones",
                  "effect_wave_cloudbig",
                  "effect_cloud_cloud_up",
                  "gb9_cover_1",
                  "gb9_trees"};
        return c;
    }());
    return theScene;
}

bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_COAST
}  // namespace backgrounds
