// The laboratory scene ("g_back_lab").
#include "backgrounds/scenes.h"

namespace backgrounds {
namespace G_BACK_LAB {

// One scene object is made at the first call and serves both load() and render().
TableScene& scene() {
    static TableScene theScene([] {
        SceneContent c;
        c.clouds = {"effect_cloud_cloud_up"};
        c.surfs = {"effect_surf_ray_1"};
        c.nodes =
            joined({{"gb10_back", "gb10_cover_1", "gb10_cover_2", "gb10_ray_global"},
                    numberedNames("gb10_light_%1%", 1, 10),
                    {"gb10_gem_1", "gb10_gem_2", "gb10_gem_3", "gb10_dust_1", "gb10_smoke_1"}});
        // All 19 nodes and both effects occur once, 21 entries in all. The ten lights come before
        // the global ray and the surf effect, and the second cover closes the list.
        c.draw = joined({{"gb10_back", "effect_cloud_cloud_up", "gb10_cover_1", "gb10_smoke_1",
                          "gb10_gem_1", "gb10_gem_2", "gb10_gem_3", "gb10_dust_1"},
                         numberedNames("gb10_light_%1%", 1, 10),
                         {"gb10_ray_global", "effect_surf_ray_1", "gb10_cover_2"}});
        return c;
    }());
    return theScene;
}

bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_LAB
}  // namespace backgrounds
