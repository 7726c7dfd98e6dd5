// The atlantean scene ("g_back_atlant"): sun, bushes and tree from the scenario.
#include "backgrounds/scenes.h"

namespace backgrounds {
namespace G_BACK_ATLANT {

// Holds the one scene object that load() and render() share, built from its lists on the first
// call and kept until the program ends.
TableScene& scene() {
    static TableScene theScene([] {
        SceneContent c;
        c.clouds = {"effect_cloud_med"};
        c.strips = {"effect_wave_fog_1", "effect_wave_fog_2"};
        c.surfs = {"effect_surf_leaf"};
        // The names with "@" stand for the sun, bushes and tree that depend on the scenario, while
        // the others are fixed node names.
        c.nodes = {"gb3_back",
                   "gb3_atlant",
                   "gb3_cloud_up_1",
                   "gb3_cloud_up_2",
                   "gb3_cloud_up_3_1",
                   "gb3_cloud_up_3_2",
                   "gb3_cloud_down",
                   "gb3_earth",
                   "@bush_down[1]",
                   "@bush_down[2]",
                   "@bush_up[1]",
                   "@bush_up[2]",
                   "@sun",
                   "@tree"};
        // The drawing order is separate from the lists above: 14 nodes and 4 effects give 18
        // entries. A node added above appears only if it is named here too.
        c.draw = {"gb3_back",          "@sun",
                  "effect_cloud_med",  "gb3_cloud_up_3_1",
                  "gb3_cloud_up_3_2",  "gb3_cloud_down",
                  "gb3_cloud_up_2",    "@bush_down[1]",
                  "@bush_down[2]",     "gb3_earth",
                  "effect_surf_leaf",  "@tree",
                  "gb3_atlant",        "@bush_up[1]",
                  "@bush_up[2]",       "gb3_cloud_up_1",
                  "effect_wave_fog_1", "effect_wave_fog_2"};
        return c;
    }());
    return theScene;
}

bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_ATLANT
}  // namespace backgrounds
