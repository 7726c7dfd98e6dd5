// The sea scene with its boats ("g_back_sea_boats" and "g_back_sea_boats_blue").
#include "backgrounds/scenes.h"

namespace backgrounds {
namespace G_BACK_SEA_BOATS {

// Returns the one TableScene that both sea keys of sceneTable reach, filled by the lambda on the
// first call and kept after it. The two keys differ in the background file run before load, not in
// these lists.
TableScene& scene() {
    static TableScene theScene([] {
        SceneContent c;
        c.strips = {"effect_wave_back", "effect_wave_coast"};
        c.surfs = {"effect_surf_ripples1_1", "effect_surf_ripples2_1", "effect_surf_ripples3_1",
                   "effect_surf_surf1_1",    "effect_surf_surf1_2",    "effect_surf_surf2_1",
                   "effect_surf_surf2_2",    "effect_surf_surf3_1",    "effect_surf_surf3_2",
                   "effect_surf_surf4_1",    "effect_surf_surf4_2",    "effect_surf_surfdark1_1",
                   "effect_surf_surfdark2_1"};
        c.clouds = {"effect_cloud_clouds"};
        // The names of the boats are not fixed here: the content gives a key for their number, a
        // key for their array and a limit of 10.
        c.countKey = "num_boats";
        c.arrayKey = "boat_node";
        c.maxCount = 10;
        // Holds the two strips, the thirteen surfs and the cloud once each, with surf4 down to
        // surf1. The closing "*" is the one entry that matches no name listed above.
        c.draw = {"effect_wave_back",
                  "effect_wave_coast",
                  "effect_surf_ripples1_1",
                  "effect_surf_ripples2_1",
                  "effect_surf_ripples3_1",
                  "effect_surf_surfdark1_1",
                  "effect_surf_surfdark2_1",
                  "effect_surf_surf4_1",
                  "effect_surf_surf4_2",
                  "effect_surf_surf3_1",
                  "effect_surf_surf3_2",
                  "effect_surf_surf2_1",
                  "effect_surf_surf2_2",
                  "effect_surf_surf1_1",
                  "effect_surf_surf1_2",
                  "effect_cloud_clouds",
                  "*"};
        return c;
    }());
    return theScene;
}

bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_SEA_BOATS
}  // namespace backgrounds
