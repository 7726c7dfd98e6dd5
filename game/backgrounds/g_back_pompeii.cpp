// The volcano town scene ("g_back_pompeii"): twelve windows.
#include "backgrounds/scenes.h"

namespace backgrounds {
namespace G_BACK_POMPEII {

// The first call builds the scene, and later calls return that same object, so loading and drawing
// share their state.
TableScene& scene() {
    static TableScene theScene([] {
        SceneContent c;
        c.strips = {"effect_wave_cloud_down"};
        c.clouds = {"effect_cloud_cloud_big", "effect_cloud_cloud_up", "effect_cloud_cloud_small"};
        c.nodes = joined(
            {{"gb6_back", "gb6_light", "gb6_lava", "gb6_cover", "gb6_smoke", "gb6_grass_all"},
             numberedNames("gb6_window_%1%", 1, 12)});
        // The 18 nodes and 4 effects make 22 entries. The windows follow the cover, since anything
        // listed earlier is drawn before it.
        c.draw = joined(
            {{"gb6_back", "effect_wave_cloud_down", "effect_cloud_cloud_up",
              "effect_cloud_cloud_big", "effect_cloud_cloud_small", "gb6_light", "gb6_cover"},
             numberedNames("gb6_window_%1%", 1, 12),
             {"gb6_lava", "gb6_smoke", "gb6_grass_all"}});
        return c;
    }());
    return theScene;
}

bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_POMPEII
}  // namespace backgrounds
