// The temple scene, by night or by day.
#include <boost/format.hpp>

#include "backgrounds/scene_support.h"
#include "backgrounds/scenes.h"
#include "shell/module_state.h"

namespace backgrounds {

namespace {

// `count` nodes from the scenario's array `key` (at most `max`); the count made.
template <size_t N>
int loadNodeArray(std::array<zest::NodePtr, N>& nodes, const zest::Lua::StackValue& table,
                  const std::string& tableName, const char* countKey, const char* key) {
    // Clears the whole array, not just the part about to be filled, so a scenario with fewer nodes
    // keeps none from the one before.
    for (zest::NodePtr& n : nodes) n.reset();
    const int count =
        cappedCount(table[countKey].toInt(), static_cast<int>(N), tableName + "." + countKey);
    // cappedCount limits the count from above only, so zero and negative values arrive here and
    // end the call with an empty array.
    if (count <= 0) return 0;
    const zest::Lua::StackValue array = table[key];
    if (!isTableOrLogged(array, tableName + "." + key)) return 0;
    // Lua arrays start at 1 and the C++ array at 0, so entry 1 of the file goes to slot 0.
    for (int i = 1; i <= count; ++i) nodes[i - 1] = sceneNode(array[i].toString());
    return count;
}

}  // namespace

// Builds the scene in two parts: first what the background file sets for every scenario, then what
// the scenario's own table adds. It returns true on both paths, so a missing scenario table still
// leaves a scene that can be drawn.
bool ZeusScene::load(int scenario) {
    scenario_ = scenario;
    scenarioTable_ = scenarioTableName(scenario);
    back_ = sceneNode(backgroundGlobal("back_node").toString());
    temple_ = sceneNode(backgroundGlobal("temple_node").toString());
    loadDecor(cloudUp_, "effect_cloud_up");
    loadDecor(cloudDown_, "effect_cloud_down");
    // The flags are kept as members because walk tests them again on each pass.
    hasStarBig_ = backgroundGlobal("is_surf_star_big").toBool();
    hasStarSmall_ = backgroundGlobal("is_surf_star_small").toBool();
    // A spawner whose flag is off is neither loaded nor drawn.
    if (hasStarBig_) loadDecor(starBig_, "effect_surf_star_big");
    if (hasStarSmall_) loadDecor(starSmall_, "effect_surf_star_small");

    const zest::Lua::StackValue table = backgroundGlobal(scenarioTable_);
    moon_.reset();
    // The counts drop to zero before the table is checked. On the early return below, walk then
    // draws just the back, the temple, the clouds and the flagged stars, with nothing left from an
    // earlier scenario.
    numTreeBig_ = numTreeSmall_ = numStarBlink_ = numLeafEffect_ = 0;
    for (zest::NodePtr& n : starBlinks_) n.reset();
    if (!isTableOrLogged(table, scenarioTable_)) {
        // Needed on this path alone: otherwise loadNodeArray clears the tree arrays itself.
        for (zest::NodePtr& n : treesBig_) n.reset();
        for (zest::NodePtr& n : treesSmall_) n.reset();
        return true;
    }
    moon_ = sceneNode(table["moon"].toString());
    numTreeBig_ = loadNodeArray(treesBig_, table, scenarioTable_, "num_tree_big", "tree_big_node");
    numTreeSmall_ =
        loadNodeArray(treesSmall_, table, scenarioTable_, "num_tree_small", "tree_small_node");
    numStarBlink_ = cappedCount(table["num_star_blink"].toInt(), kMaxStarBlinks,
                                scenarioTable_ + ".num_star_blink");
    // The file gives only the number of these nodes; their names are made here. A count of 3 gives
    // gb4_star_blink_1 to gb4_star_blink_3.
    for (int i = 1; i <= numStarBlink_; ++i)
        starBlinks_[i - 1] = sceneNode((boost::format("gb4_star_blink_%1%") % i).str());

    const int leaves = cappedCount(table["num_leaf_effect"].toInt(), kMaxLeafSpawners,
                                   scenarioTable_ + ".num_leaf_effect");
    const zest::Lua::StackValue leafTables = table["leaf_effect"];
    if (leaves > 0 && isTableOrLogged(leafTables, scenarioTable_ + ".leaf_effect")) {
        for (int i = 1; i <= leaves; ++i) {
            leafNames_[i - 1] = leafTables[i].toString();
            loadDecor(leaves_[i - 1], leafNames_[i - 1]);
        }
        // Set only once the leaf table has proved readable, so walk never reaches spawners that
        // were not loaded this time. Those past the count keep their old content but stay out of
        // the loop.
        numLeafEffect_ = leaves;
    }
    return true;
}

// Goes through the scene in drawing order, back to front. With a null `names` it draws; otherwise
// it appends the name of each part it would have drawn. Sharing one pass keeps drawList in step
// with render.
void ZeusScene::walk(std::vector<std::string>* names) {
    auto node = [names](const zest::NodePtr& n, const std::string& name) {
        if (!n) return;
        if (names)
            names->push_back(name);
        else
            zest::drawNode(n);
    };
    // Unlike a node, a decor part has no null check: one left empty by loadDecor is still listed
    // and still has render called.
    auto decor = [names](auto& d, const std::string& name) {
        if (names)
            names->push_back(name);
        else
            d.render();
    };
    auto numbered = [](const char* pattern, int i) { return (boost::format(pattern) % i).str(); };

    node(back_, "back_node");
    for (int i = 0; i < numStarBlink_; ++i)
        node(starBlinks_[i], numbered("gb4_star_blink_%1%", i + 1));
    if (hasStarBig_) decor(starBig_, "effect_surf_star_big");
    if (hasStarSmall_) decor(starSmall_, "effect_surf_star_small");
    node(moon_, "moon");
    decor(cloudUp_, "effect_cloud_up");
    for (int i = 0; i < numTreeSmall_; ++i)
        node(treesSmall_[i], numbered("tree_small_node[%1%]", i + 1));
    node(temple_, "temple_node");
    for (int i = 0; i < numTreeBig_; ++i) node(treesBig_[i], numbered("tree_big_node[%1%]", i + 1));
    for (int i = 0; i < numLeafEffect_; ++i) decor(leaves_[i], leafNames_[i]);
    decor(cloudDown_, "effect_cloud_down");
}

void ZeusScene::render() { walk(nullptr); }

std::vector<std::string> ZeusScene::drawList() const {
    std::vector<std::string> names;
    // The cast is sound because walk changes no member when it is given a list: it skips the
    // drawing calls, which are what move the scene.
    const_cast<ZeusScene*>(this)->walk(&names);
    return names;
}

namespace G_BACK_ZEUS {

// The scene is held in a shell::ModuleState, as the background's Lua state is, where the table
// scenes use plain statics. load and render fetch it anew on each call.
ZeusScene& scene() {
    static shell::ModuleState<ZeusScene> theScene;
    return *theScene;
}
bool load(int scenario) { return scene().load(scenario); }
void render() { scene().render(); }

}  // namespace G_BACK_ZEUS
}  // namespace backgrounds
