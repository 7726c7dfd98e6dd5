/*
 * Checks a mesh node from its grid to the quads that reach the platform. A fake platform,
 * installed before any node is made, records the quads, so positions, texture coordinates and
 * colours can be compared as numbers. The other tests read single vertices after displacing them,
 * loading a node from Lua or cloning it in mid-animation.
 */
#include "z_mesh_node.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "support/fake_platform.h"
#include "z_lua.h"
#include "z_mesh_algorithms.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

// Writes the inherited world record directly, so a node can be drawn at a known place without a
// parent or a transform pass.
class PlacedMeshNode : public MeshNode {
public:
    void setWorld(const NodeData& d) {
        setNodeData(d);
        world_ = d;
    }
};

TEST(MeshNodeTest, TwoByTwoIsOneQuadEqualToTheImageWithTheTransform) {
    ScopedFakePlatform fake;
    PlacedMeshNode mesh;
    platform::Texture tex = fake->createTexture(128, 64);
    mesh.setGrid(2, 2);
    mesh.setTexture(tex);
    mesh.setTextureRect(32, 16, 64, 32);
    NodeData d;
    d.x = 100;
    d.y = 200;
    d.hscale = 2;
    d.vscale = 3;
    mesh.setWorld(d);
    mesh.renderSelf();
    ASSERT_EQ(fake->quads.size(), 1u);
    const platform::Quad& q = fake->quads[0];
    EXPECT_EQ(q.tex, tex);
    // Corners run clockwise from the top left. The right edge is 100 + 64 x 2 = 228 and the bottom
    // 200 + 32 x 3 = 296. Texture coordinates are fractions of the whole texture: 32 / 128 = 0.25
    // and (32 + 64) / 128 = 0.75.
    const float xs[4] = {100, 228, 228, 100}, ys[4] = {200, 200, 296, 296};
    const float us[4] = {0.25f, 0.75f, 0.75f, 0.25f}, vs[4] = {0.25f, 0.25f, 0.75f, 0.75f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(q.v[k].x, xs[k]) << k;
        EXPECT_FLOAT_EQ(q.v[k].y, ys[k]) << k;
        EXPECT_FLOAT_EQ(q.v[k].tx, us[k]) << k;
        EXPECT_FLOAT_EQ(q.v[k].ty, vs[k]) << k;
        EXPECT_EQ(q.v[k].col, 0xFFFFFFFFu);
    }
}

TEST(MeshNodeTest, DisplacementsColoursAndTheirIndexChecks) {
    ScopedFakePlatform fake;
    PlacedMeshNode mesh;
    // Three rows and five columns over 80 x 40 put the rest places 20 px apart both ways. The
    // calls below take the column first.
    mesh.setGrid(3, 5);
    mesh.setTextureRect(0, 0, 80, 40);
    mesh.setDisplacement(1, 1, 0, 0, kMeshFromCentre);
    EXPECT_EQ(mesh.vertex(1, 1).x, 40.0f);
    EXPECT_EQ(mesh.vertex(1, 1).y, 20.0f);
    // Vertex (3, 2) rests at (60, 40), and the offset is added to that.
    mesh.setDisplacement(3, 2, 1, -1, kMeshFromRest);
    EXPECT_EQ(mesh.vertex(3, 2).x, 61.0f);
    EXPECT_EQ(mesh.vertex(3, 2).y, 39.0f);
    // A mode that is none of the known ones measures from the corner.
    mesh.setDisplacement(0, 0, 7, 8, 5);
    EXPECT_EQ(mesh.vertex(0, 0).x, 7.0f);
    // Row = rows and column = columns are ignored.
    mesh.setDisplacement(5, 0, 9, 9, kMeshFromCorner);
    mesh.setDisplacement(0, 3, 9, 9, kMeshFromCorner);
    mesh.setColor(5, 0, Color(0, 0, 0, 0));
    mesh.setColor(-1, 0, Color(0, 0, 0, 0));
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(mesh.vertex(c, r).col, 0xFFFFFFFFu);
    // Node colour (0.5, 1, 1, 1) halves the red of each corner.
    mesh.setColor(0, 0, Color(1, 0.5f, 1, 1));
    NodeData d;
    d.color = Color(0.5f, 1, 1, 1);
    mesh.setWorld(d);
    mesh.renderSelf();
    // One quad for each cell between the vertices: (3 - 1) x (5 - 1) = 8.
    ASSERT_EQ(fake->quads.size(), 8u);
    // The vertex colour halves green and the node colour halves red, and 127.5 is cut to 0x7F. The
    // next corner has a white vertex, so only its red is halved.
    EXPECT_EQ(fake->quads[0].v[0].col, 0xFF7F7FFFu);
    EXPECT_EQ(fake->quads[0].v[1].col, 0xFF7FFFFFu);
}

TEST(MeshNodeTest, SingleRowsOrColumnsDrawNothing) {
    ScopedFakePlatform fake;
    // A quad needs two rows and two columns; sizes below that, zero and negative ones included,
    // must be accepted quietly.
    for (auto size : {std::make_pair(1, 5), std::make_pair(5, 1), std::make_pair(0, 0),
                      std::make_pair(-3, 4)}) {
        MeshNode mesh;
        mesh.setGrid(size.first, size.second);
        mesh.setTextureRect(0, 0, 10, 10);
        mesh.renderSelf();
    }
    EXPECT_TRUE(fake->quads.empty());
}

TEST(MeshNodeTest, LoadTakesTheImageGridAndAlgorithm) {
    ScopedFakePlatform fake;
    registerBuiltinAlgorithms();
    const char* code =
        "IMAGES = {}\n"
        "T = { image = 'missing', rows = 4, columns = 3, algorithm = { name = 'wave', amplitude = "
        "2, "
        "frequency = 1, velocity = 10, darkness = 0 } }\n"
        "U = { rows = 2, columns = 2, algorithm = 'wave' }";
    ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), code), 0);
    MeshNode mesh;
    mesh.loadSpecific(Lua::State::instance().global("T"));
    EXPECT_EQ(mesh.getRows(), 4);
    EXPECT_EQ(mesh.getColumns(), 3);
    float x, y, w, h;
    mesh.getTextureRect(x, y, w, h);
    EXPECT_EQ(w, 1.0f);  // the lookup's default image
    EXPECT_TRUE(std::dynamic_pointer_cast<WaveMeshAlgorithm>(mesh.algorithm()));
    MeshNode plain;
    plain.loadSpecific(Lua::State::instance().global("U"));
    // The algorithm has to be a table. A bare name in its place leaves the node without one.
    EXPECT_FALSE(plain.algorithm());
}

TEST(MeshNodeTest, ACloneContinuesFromTheSameTimeIndependently) {
    ScopedFakePlatform fake;
    fake->setFixedDelta(0.25f);
    registerBuiltinAlgorithms();
    ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(),
                            "T = { name = 'flag', amplitude = 5, frequency = 2, velocity = 40 }"),
              0);
    MeshNode mesh;
    mesh.setGrid(3, 3);
    mesh.setTextureRect(0, 0, 60, 60);
    mesh.setAlgorithm(createMeshAlgorithm(Lua::State::instance().global("T")));
    // Moves the algorithm's clock by the fixed frame time of 0.25 s, so the clone starts with a
    // clock that is not zero.
    mesh.updateSelf();
    NodePtr copy = mesh.clone();
    auto* other = dynamic_cast<MeshNode*>(copy.get());
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->algorithm(), mesh.algorithm());
    EXPECT_EQ(other->algorithm()->time(), 0.25f);
    other->updateSelf();
    EXPECT_EQ(other->algorithm()->time(), 0.5f);
    // A clock shared with the clone would already show 0.5 here.
    EXPECT_EQ(mesh.algorithm()->time(), 0.25f);
    // Brings the original level with its clone; equal clocks must then give equal vertices.
    mesh.updateSelf();
    EXPECT_EQ(mesh.vertex(1, 1).y, other->vertex(1, 1).y);
}

}  // namespace
}  // namespace zest
