// The sunken ship scene ("g_back_ship").
#include "backgrounds/scenes.h"

namespace backgrounds {
namespace G_BACK_SHIP {

// Returns the scene object that load and render share. Its lists are filled once, by the lambda,
// when the function is first called.
TableScene& scene() {
    static TableScene theScene([] {
        SceneContent c;
        // Eight entries from four names: wave1_1 and wave2_1 stand here three times each, and the
        // draw list refers to the copies as #1 to #3.
        c.surfs = {"effect_surf_wave1_1", "effect_surf_wave1_1", "effect_surf_wave1_1",
                   "effect_surf_wave2_1", "effect_surf_wave2_1", "effect_surf_wave2_1",
                   "effect_surf_ray1_1",  "effect_surf_ray2_1"};
        c.nodes = {"gb12_back",     "gb12_cover_1",  "gb12_ship_1",   "gb12_sail",
                   "gb12_bubble_1", "gb12_bubble_2", "gb12_bubble_3", "gb12_blink_1"};
        // The order differs from the lists above: gb12_bubble_1 follows bubbles 2 and 3, and the
        // two rays are far apart, with ray2_1 last.
        c.draw = {"gb12_back",
                  "effect_surf_wave1_1#1",
                  "effect_surf_wave1_1#2",
                  "effect_surf_wave1_1#3",
                  "effect_surf_ray1_1",
                  "gb12_cover_1",
                  "effect_surf_wave2_1#1",
                  "effect_surf_wave2_1#2",
                  "effect_surf_wave2_1#3",
                  "gb12_ship_1",
                  "gb12_sail",
                  "gb12_bubble_2",
                  "gb12_bubble_3",
                  "gb12_bubble_1",
                  "gb12_blink_1",
                  "effect_surf_ray2_1"};
        return c;
    }());
    return theScene;
}

bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_SHIP
}  // namespace backgrounds
