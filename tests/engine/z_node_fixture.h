// Shared by the node, factory and scene tests: descriptor tables written into
// the engine's Lua state, a fake platform with a fixed frame delta, and a
// node that marks where it was drawn.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_node.h"
#include "z_scene.h"

namespace zest {
namespace testing_nodes {

// Draws one quad whose texture number is its mark, at its world position and
// with its world colour; runs a test's step in its own update.
class MarkNode : public Node {
public:
    explicit MarkNode(int mark = 0) : mark_(mark) {}

    NodePtr clone() const override { return NodePtr(new MarkNode(*this)); }
    void loadSpecific(const Lua::StackValue& table) override { mark_ = table["mark"].toInt(); }
    void updateSelf() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void renderSelf() override {
        platform::Quad q;
        q.tex = static_cast<platform::Texture>(mark_);
        for (platform::Vertex& v : q.v) {
            v.x = world_.x;
            v.y = world_.y;
            v.col = world_.color.toArgb();
        }
        platformInterface()->renderQuad(q);
    }

    int mark() const { return mark_; }

    int updates = 0;
    std::function<void(MarkNode&)> onUpdate;

private:
    MarkNode(const MarkNode&) = default;

    int mark_;
};

inline std::shared_ptr<MarkNode> markNode(int mark) { return std::make_shared<MarkNode>(mark); }

class NodeTest : public ::testing::Test {
protected:
    NodeTest() {
        platform_->frameDelta = 0.25f;
        clearScene();
    }
    ~NodeTest() override { clearScene(); }

    // Replaces NODES and FX in the engine's state.
    void setTables(const std::string& nodes, const std::string& fx = "") {
        ASSERT_EQ(Lua::State::instance().doFile(dir_.write(
                      "tables.lua", "NODES = {\n" + nodes + "\n}\nFX = {\n" + fx + "\n}")),
                  0);
    }

    // The marks of the quads drawn since the last call, in drawing order.
    std::vector<int> drawn() {
        std::vector<int> marks;
        for (const platform::Quad& q : platform_->quads) marks.push_back(static_cast<int>(q.tex));
        platform_->quads.clear();
        return marks;
    }

    testing_support::ScopedFakePlatform platform_;
    testing_support::TempDir dir_;
};

}  // namespace testing_nodes
}  // namespace zest
