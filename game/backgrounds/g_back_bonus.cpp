// The bonus scene ("g_back_bonus"): 60 flashes and six windows; the same for every scenario.
#include "backgrounds/scenes.h"

namespace backgrounds {
namespace G_BACK_BONUS {

// Builds the scene once, on the first call, and returns the same object to load() and render()
// afterwards. The scenario number is still passed on, although the content names nothing that
// depends on it.
TableScene& scene() {
    static TableScene theScene([] {
        SceneContent c;
        c.clouds = {"effect_cloud_cloud_up", "effect_cloud_cloud_down", "effect_cloud_fog_1"};
        c.strips = {"effect_wave_fog_big_1", "effect_wave_fog_big_2", "effect_wave_fog_big_3"};
        // The numbered names are generated: 11 single nodes, 6 windows and 60 flashes make 77.
        c.nodes = joined({{"gb13_back", "gb13_cover", "gb13_build_1", "gb13_build_2",
                           "gb13_build_3", "gb13_tree_1", "gb13_tree_2", "gb13_leaf_1",
                           "gb13_leaf_2", "gb13_water_1", "gb13_water_2"},
                          numberedNames("gb13_window_%1%", 1, 6),
                          numberedNames("gb13_flash_%1%", 1, 60)});
        // The ranges here must match those above. The 77 nodes and 6 effects give 83 entries, with
        // the flashes and windows before the water and buildings.
        c.draw = joined({{"gb13_back", "effect_cloud_cloud_up", "gb13_cover"},
                         numberedNames("gb13_flash_%1%", 1, 60),
                         numberedNames("gb13_window_%1%", 1, 6),
                         {"gb13_water_1", "gb13_water_2", "gb13_build_1", "gb13_build_2",
                          "gb13_build_3", "effect_wave_fog_big_1", "effect_wave_fog_big_2",
                          "effect_wave_fog_big_3", "effect_cloud_fog_1", "effect_cloud_cloud_down",
                          "gb13_tree_1", "gb13_tree_2", "gb13_leaf_1", "gb13_leaf_2"}});
        return c;
    }());
    return theScene;
}

bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_BONUS
}  // namespace backgrounds
