// The meadow scene ("g_back_meadow").
#include "backgrounds/scenes.h"

namespace backgrounds {
namespace G_BACK_MEADOW {

TableScene& scene() {
    static TableScene theScene([] {
        SceneContent c;
        c.clouds = {"effect_cloud_cloud_up"};
        // The columns stand where the scenario puts them; their effect starts there.
        c.positionKey = "columns_pos";
        c.movedNode = "gb7_columns";
        c.nodes = joined({{"gb7_back", "gb7_cover", "gb7_fog", "gb7_columns", "gb7_grass",
                           "gb7_plant_1", "gb7_plant_2", "gb7_plant_3"},
                          numberedNames("gb7_petal_%1%", 1, 6)});
        c.draw = joined({{"gb7_back", "effect_cloud_cloud_up", "gb7_cover", "gb7_columns",
                          "gb7_grass", "gb7_plant_1", "gb7_fog", "gb7_plant_2", "gb7_plant_3"},
                         numberedNames("gb7_petal_%1%", 1, 6)});
        return c;
    }());
    return theScene;
}

bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_MEADOW
}  // namespace backgrounds
