// A background scene described as data: which decor tables it loads, which
// nodes it creates (fixed names or entries of the scenario table) and the
// order it draws them in. Ten of the eleven scenes are one such description
// each; the temple scene, with its flags and indirect leaf tables, has its
// own class.
#pragma once

#include <string>
#include <vector>

#include "backgrounds/cloud_layer.h"
#include "backgrounds/scrolling_layer.h"
#include "backgrounds/surf_spawner.h"
#include "z_node.h"

namespace backgrounds {

struct SceneContent {
    // Decor tables, in field order; a table may be listed more than once,
    // each copy drawing its own random counts and times.
    std::vector<std::string> strips, clouds, surfs;
    // Nodes in load order: a NODES name as written, or "@key" / "@key[i]" for
    // a string of the scenario table.
    std::vector<std::string> nodes;
    // Nodes counted by the scenario table: `countKey` entries of the array
    // `arrayKey`, at most `maxCount` (0: none).
    std::string countKey, arrayKey;
    int maxCount = 0;
    // A node moved to a position of the scenario table right after it is
    // made, its effect restarted there (empty: none).
    std::string movedNode, positionKey;
    // Draw order: a decor table's name ("name#2" for its second copy), a node
    // as listed in `nodes`, or "*" for the counted nodes.
    std::vector<std::string> draw;
};

// "prefix1" .. "prefixN" by the "%1%" pattern, for long runs of nodes.
std::vector<std::string> numberedNames(const std::string& pattern, int first, int last);
// Joins lists, for descriptions built from runs.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts);

class TableScene {
public:
    explicit TableScene(SceneContent content);

    bool load(int scenario);
    void render();

    // The items `render` draws now, by their names in the draw order (the
    // counted nodes as "arrayKey[i]").
    std::vector<std::string> drawList() const;
    int scenario() const { return scenario_; }
    const std::string& scenarioTable() const { return scenarioTable_; }
    int countedNodes() const { return counted_; }
    // The node created for a `nodes` entry; empty for an unknown one.
    zest::NodePtr node(const std::string& entry) const;
    const ScrollingLayer& strip(int i) const { return strips_[i]; }
    const CloudLayer& clouds(int i) const { return clouds_[i]; }
    const SurfSpawner& surf(int i) const { return surfs_[i]; }

private:
    enum class Kind { Strip, Clouds, Surf, Node, Counted };
    struct Item {
        Kind kind;
        int index;
        std::string name;
    };
    Item resolve(const std::string& token) const;
    zest::NodePtr entryNode(const zest::Lua::StackValue& table, bool tableOk,
                            const std::string& entry) const;

    SceneContent content_;
    std::vector<Item> items_;
    int scenario_ = 0;
    std::string scenarioTable_;
    std::vector<ScrollingLayer> strips_;
    std::vector<CloudLayer> clouds_;
    std::vector<SurfSpawner> surfs_;
    std::vector<zest::NodePtr> nodes_;
    std::vector<zest::NodePtr> countedNodes_;
    int counted_ = 0;
};

}  // namespace backgrounds
