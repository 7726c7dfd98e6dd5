// A field for the special elements, collection, flights and coins: node
// names recorded, the field's pools and flight records empty, the level's
// delayed calls cleared, and helpers that read what the pools hold.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "field/field_model.h"
#include "level/level_context.h"
#include "level/medallion_panel.h"
#include "resolution_fixture.h"
#include "shell/scene_nodes.h"
#include "z_fx.h"

namespace field_testing {

// Remembers the descriptor name of every node the game makes, from
// install() on (the game's reset takes the maker away again).
class RecordedNodeNames {
public:
    void install() {
        shell::setSceneNodeMaker([this](const std::string& name) {
            zest::NodePtr node = std::make_shared<zest::Node>();
            names_[node.get()] = name;
            return node;
        });
    }
    ~RecordedNodeNames() { shell::setSceneNodeMaker(nullptr); }
    std::string of(const zest::NodePtr& node) const {
        auto it = names_.find(node.get());
        return it == names_.end() ? std::string() : it->second;
    }

private:
    std::map<const zest::Node*, std::string> names_;
};

class SpecialsFixture : public ResolutionFixture {
protected:
    void SetUp() override {
        ResolutionFixture::SetUp();
        names.install();
    }
    void TearDown() override {
        level::G_MED::leave();
        ResolutionFixture::TearDown();
    }

    // "node/effect" of every entry the pool holds, in key order.
    std::vector<std::string> entries(const shell::EffectPool& pool) const {
        std::vector<std::string> out;
        for (int key = 0; key < 3 * shell::EffectPool::kSlots; ++key) {
            const int slot = pool.slotOfKey(key);
            if (slot < 0) continue;
            const zest::NodePtr node = pool.nodeAt(slot);
            const zest::FxPtr fx = node ? node->getFx() : zest::FxPtr();
            out.push_back(names.of(node) + "/" + (fx ? fx->name() : std::string()));
        }
        return out;
    }
    int entriesStartingWith(const shell::EffectPool& pool, const std::string& prefix) const {
        int n = 0;
        for (const std::string& e : entries(pool)) n += e.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
    // A marked cell whose first hit is due at `time`, as a commit leaves it.
    static void committed(int column, int row, int kind, int time = 0) {
        putElement(column, row, kind);
        cellAt(column, row).inChain = true;
        elementAt(column, row).hitTimes[0] = time;
    }
    static int taskSteps(int kind) {
        int n = 0;
        for (const field::FieldReport& r : reports("addTask")) n += r.source == kind ? r.amount : 0;
        return n;
    }
    // The hit times scheduled on the cell, in slot order.
    static std::vector<int> hitTimes(int column, int row) {
        std::vector<int> out;
        for (int t : elementAt(column, row).hitTimes)
            if (t != -1) out.push_back(t);
        return out;
    }

    RecordedNodeNames names;
};

}  // namespace field_testing
