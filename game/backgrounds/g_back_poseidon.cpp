// The sea god's scene ("g_back_poseidon"): ten spawners, no strips or clouds.
#include "backgrounds/scenes.h"

namespace backgrounds {
namespace G_BACK_POSEIDON {

// Returns the one TableScene of this background. The lambda runs on the first call, as C++
// initialises a function-local static a single time, so load and render share the same object and
// its content lists stay fixed from then on.
TableScene& scene() {
    static TableScene theScene([] {
        SceneContent c;
        // Two names are listed twice, effect_surf_wave1_2 and effect_surf_wave2_2, so ten entries
        // come from eight names. The draw list tells the copies apart by #1 and #2.
        c.surfs = {"effect_surf_wave1_1", "effect_surf_wave1_2", "effect_surf_wave1_2",
                   "effect_surf_wave2_1", "effect_surf_wave2_2", "effect_surf_wave2_2",
                   "effect_surf_ray1l_1", "effect_surf_ray1r_1", "effect_surf_ray2l_1",
                   "effect_surf_ray2r_1"};
        c.nodes = {"gb11_back",      "gb11_cover_1",   "gb11_cover_2",  "gb11_cover_3_1",
                   "gb11_cover_3_2", "gb11_cover_3_3", "gb11_alga_1",   "gb11_alga_2",
                   "gb11_alga_3",    "gb11_bubble_1",  "gb11_bubble_2", "gb11_bubble_3",
                   "gb11_blink_1"};
        // Each of the ten surfs and thirteen nodes appears here once, in an order of its own:
        // gb11_alga_3 comes well before gb11_alga_2, which is last.
        c.draw = {"gb11_back",
                  "gb11_cover_1",
                  "effect_surf_wave1_1",
                  "effect_surf_wave1_2#1",
                  "effect_surf_wave1_2#2",
                  "effect_surf_wave2_1",
                  "effect_surf_wave2_2#1",
                  "effect_surf_wave2_2#2",
                  "effect_surf_ray2l_1",
                  "effect_surf_ray2r_1",
                  "gb11_cover_2",
                  "gb11_bubble_1",
                  "gb11_bubble_2",
                  "gb11_bubble_3",
                  "gb11_blink_1",
                  "effect_surf_ray1l_1",
                  "effect_surf_ray1r_1",
                  "gb11_alga_1",
                  "gb11_alga_3",
                  "gb11_cover_3_1",
                  "gb11_cover_3_2",
                  "gb11_cover_3_3",
                  "gb11_alga_2"};
        return c;
    }());
    return theScene;
}

bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_POSEIDON
}  // namespace backgrounds
