// The cave scene ("g_back_cave").
#include "backgrounds/scenes.h"

namespace backgrounds {
namespace G_BACK_CAVE {

// The lists are put together on the first call only; load() and render() then work on the same
// stored scene.
TableScene& scene() {
    static TableScene theScene([] {
        SceneContent c;
        c.clouds = {"effect_cloud_cloud_up"};
        c.strips = {"effect_wave_cloudbig"};
        // "gb8_chad" is made with the scene and never drawn.
        c.nodes = joined({{"gb8_back", "gb8_cover_1", "gb8_cover_2", "gb8_cover_3", "gb8_fog_1",
                           "gb8_fog_2", "gb8_dragon", "gb8_light_global"},
                          numberedNames("gb8_tree_%1%", 1, 5),
                          {"gb8_chad", "gb8_fire", "gb8_par_1"}});
        // With 16 nodes and 2 effects there are 17 entries here, one fewer than the total because
        // of the undrawn node. The five trees come after the first cover and before the second.
        c.draw = joined({{"gb8_back", "effect_wave_cloudbig", "effect_cloud_cloud_up",
                          "gb8_cover_1", "gb8_fog_1"},
                         numberedNames("gb8_tree_%1%", 1, 5),
                         {"gb8_cover_2", "gb8_fog_2", "gb8_cover_3", "gb8_fire", "gb8_par_1",
                          "gb8_dragon", "gb8_light_global"}});
        return c;
    }());
    return theScene;
}

bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_CAVE
}  // namespace backgrounds
