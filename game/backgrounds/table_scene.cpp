/*
 * Turns a scene description into a fixed list of draw items and the objects they point at. The
 * constructor sizes the object vectors and resolves the draw tokens to a kind and an index; load
 * then fills the objects in place from the scenario, and render and drawList walk the same item
 * list. The vectors keep their size afterwards, so the stored indexes stay valid when another
 * scenario is loaded.
 */
#include "backgrounds/table_scene.h"

#include <boost/format.hpp>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "backgrounds/scene_support.h"
#include "z_readers.h"

namespace backgrounds {

// Both ends are included: "tree%1%" with 1 and 3 gives tree1, tree2, tree3. A first above last
// gives an empty list.
std::vector<std::string> numberedNames(const std::string& pattern, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back((boost::format(pattern) % i).str());
    return names;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

namespace {

// The position of the `copy`-th (1-based) occurrence of `name` in `list`; -1 without.
int occurrence(const std::vector<std::string>& list, const std::string& name, int copy) {
    // The copy number drops on matches alone, because the name is compared first. For "a" with
    // copy 2 in {a, b, a}, index 0 lowers it to 1 and index 2 lowers it to 0, so 2 is returned.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name && --copy == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace

// The sizes are read from content_, not from the parameter, which has been moved from by then.
// This relies on content_ being declared before the vectors. maxCount must not be negative, as it
// becomes an unsigned size.
TableScene::TableScene(SceneContent content)
    : content_(std::move(content)),
      strips_(content_.strips.size()),
      clouds_(content_.clouds.size()),
      surfs_(content_.surfs.size()),
      nodes_(content_.nodes.size()),
      countedNodes_(static_cast<size_t>(content_.maxCount)) {
    for (const std::string& token : content_.draw) items_.push_back(resolve(token));
}

// Looks a token up among strips, clouds, surfs and nodes in that order, so a name present in two
// lists means the earlier kind. The copy number counts afresh within each decor list; nodes take
// their first match.
TableScene::Item TableScene::resolve(const std::string& token) const {
    if (token == "*") return {Kind::Counted, 0, token};
    std::string name = token;
    int copy = 1;
    const size_t hash = token.find('#');
    if (hash != std::string::npos) {
        name = token.substr(0, hash);
        copy = std::atoi(token.c_str() + hash + 1);
    }
    int i = occurrence(content_.strips, name, copy);
    if (i >= 0) return {Kind::Strip, i, token};
    i = occurrence(content_.clouds, name, copy);
    if (i >= 0) return {Kind::Clouds, i, token};
    i = occurrence(content_.surfs, name, copy);
    if (i >= 0) return {Kind::Surf, i, token};
    i = occurrence(content_.nodes, name, 1);
    if (i >= 0) return {Kind::Node, i, token};
    // A description naming nothing it owns is a mistake of this source.
    throw std::logic_error("background scene draws unknown item " + token);
}

// An entry without "@" names its node directly and works without the scenario table; the others
// give an empty pointer when the table is unusable.
zest::NodePtr TableScene::entryNode(const zest::Lua::StackValue& table, bool tableOk,
                                    const std::string& entry) const {
    if (entry.empty() || entry[0] != '@') return sceneNode(entry);
    if (!tableOk) return zest::NodePtr();
    std::string key = entry.substr(1);
    const size_t bracket = key.find('[');
    if (bracket == std::string::npos) return sceneNode(table[key].toString());
    // The number is read before the key is cut, since the cut removes it. For "@trees[3]" atoi
    // stops at the bracket and gives 3, and the key becomes "trees". The index goes to Lua
    // unchanged.
    const int index = std::atoi(key.c_str() + bracket + 1);
    key = key.substr(0, bracket);
    const zest::Lua::StackValue array = table[key];
    if (!isTableOrLogged(array, scenarioTable_ + "." + key)) return zest::NodePtr();
    return sceneNode(array[index].toString());
}

bool TableScene::load(int scenario) {
    scenario_ = scenario;
    scenarioTable_ = scenarioTableName(scenario);
    // Only scenes with scenario entries need the table.
    bool needsTable = !content_.countKey.empty() || !content_.positionKey.empty();
    // An "@" entry needs the table too. The flag guards the table check below, so a scene of fixed
    // names does not have a missing table reported.
    for (const std::string& n : content_.nodes)
        needsTable = needsTable || (!n.empty() && n[0] == '@');
    const zest::Lua::StackValue table = backgroundGlobal(scenarioTable_);
    const bool tableOk = needsTable && isTableOrLogged(table, scenarioTable_);

    zest::PointF moveTo{0, 0};
    if (tableOk && !content_.positionKey.empty())
        moveTo = zest::luaToVector(table[content_.positionKey]);

    for (size_t i = 0; i < strips_.size(); ++i) loadDecor(strips_[i], content_.strips[i]);
    for (size_t i = 0; i < clouds_.size(); ++i) loadDecor(clouds_[i], content_.clouds[i]);
    for (size_t i = 0; i < surfs_.size(); ++i) loadDecor(surfs_[i], content_.surfs[i]);

    for (size_t i = 0; i < nodes_.size(); ++i) {
        // Entries are compared as written, so a moved node listed as "@key" must be named "@key"
        // in movedNode as well.
        nodes_[i] = entryNode(table, tableOk, content_.nodes[i]);
        if (nodes_[i] && content_.nodes[i] == content_.movedNode && tableOk)
            nodes_[i]->setPosition(moveTo.x, moveTo.y, true);
    }

    // Cleared first, so a reload whose table or array is unusable draws no counted nodes of the
    // previous scenario.
    counted_ = 0;
    for (zest::NodePtr& n : countedNodes_) n.reset();
    if (tableOk && content_.maxCount > 0) {
        const int count = cappedCount(table[content_.countKey].toInt(), content_.maxCount,
                                      scenarioTable_ + "." + content_.countKey);
        const zest::Lua::StackValue array = table[content_.arrayKey];
        if (count > 0 && isTableOrLogged(array, scenarioTable_ + "." + content_.arrayKey)) {
            // Lua entries 1..count go to slots 0..count-1. The vector holds maxCount slots, so the
            // capped count keeps the index in range.
            for (int i = 1; i <= count; ++i) countedNodes_[i - 1] = sceneNode(array[i].toString());
            counted_ = count;
        }
    }
    return true;
}

void TableScene::render() {
    for (const Item& item : items_) {
        switch (item.kind) {
            case Kind::Strip:
                strips_[item.index].render();
                break;
            case Kind::Clouds:
                clouds_[item.index].render();
                break;
            case Kind::Surf:
                surfs_[item.index].render();
                break;
            case Kind::Node:
                if (nodes_[item.index]) zest::drawNode(nodes_[item.index]);
                break;
            case Kind::Counted:
                for (int i = 0; i < counted_; ++i) zest::drawNode(countedNodes_[i]);
                break;
        }
    }
}

// Follows the same order and conditions as render, without drawing; a change to one must be made
// in the other. Two counted nodes of the array "trees" are listed as trees[1] and trees[2].
std::vector<std::string> TableScene::drawList() const {
    std::vector<std::string> list;
    for (const Item& item : items_) {
        switch (item.kind) {
            case Kind::Node:
                if (nodes_[item.index]) list.push_back(item.name);
                break;
            case Kind::Counted:
                for (int i = 1; i <= counted_; ++i)
                    list.push_back((boost::format("%1%[%2%]") % content_.arrayKey % i).str());
                break;
            default:
                list.push_back(item.name);
        }
    }
    return list;
}

zest::NodePtr TableScene::node(const std::string& entry) const {
    const int i = occurrence(content_.nodes, entry, 1);
    return i >= 0 ? nodes_[i] : zest::NodePtr();
}

}  // namespace backgrounds
