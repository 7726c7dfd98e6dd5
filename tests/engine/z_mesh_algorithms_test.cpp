/*
 * Checks the surface algorithms by applying them to small vertex grids and comparing the moved and
 * tinted vertices with the same formulas worked out here. A Lua table names the algorithm and sets
 * its parameters, the registry creates it, and `apply` adds a time step to the algorithm's own
 * clock before it writes the vertices. That clock runs on between calls, so a second `apply` in a
 * test continues from the first.
 */
#include "z_mesh_algorithms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/fake_platform.h"
#include "support/lua_table.h"
#include "z_lua.h"
#include "z_mesh_node.h"
#include "z_text_algorithm.h"

namespace zest {
namespace {

using testing_support::luaTable;
using testing_support::ScopedFakePlatform;

constexpr float kTwoPi = 6.2831855f;

// Gives null when the table has no known name. Registration can be repeated on each call because a
// name that is already taken keeps its creator.
MeshAlgorithmPtr make(const std::string& fields) {
    registerBuiltinAlgorithms();
    return createMeshAlgorithm(luaTable(fields));
}

// A rows x columns grid spread over a 100 x 100 picture, untextured.
std::shared_ptr<MeshNode> grid(int rows, int columns) {
    auto mesh = std::make_shared<MeshNode>();
    // Rows come first here, while `vertex` takes the column first. Rest places are 100 / (columns
    // - 1) apart: 25 px for 5 columns, 33.3 px for 4.
    mesh->setGrid(rows, columns);
    mesh->setTextureRect(0, 0, 100, 100);
    return mesh;
}

// Reads the lowest byte of the packed colour, which is blue; it stands for all three channels as
// long as the tint is grey.
float grey(const platform::Vertex& v) { return static_cast<float>(v.col & 0xFF) / 255.0f; }

TEST(MeshAlgorithmTest, RegistryKeepsTheFirstCreatorAndIgnoresUnknownNames) {
    registerBuiltinAlgorithms();
    // The refused creator makes a rect, so if it had replaced the first one, the cast to the wave
    // class below would fail.
    EXPECT_FALSE(
        registerMeshAlgorithm("wave", [] { return std::make_shared<RectMeshAlgorithm>(); }));
    EXPECT_TRUE(std::dynamic_pointer_cast<WaveMeshAlgorithm>(make("name = 'wave'")));
    EXPECT_FALSE(make("name = 'ripple'"));
    EXPECT_FALSE(make(""));
    for (const char* name : {"wave", "rect", "twist", "flag"})
        EXPECT_TRUE(meshAlgorithmRegistry().count(name));
}

TEST(MeshAlgorithmTest, BuiltinRegistrationAlsoRegistersTheTextAlgorithmsApart) {
    registerBuiltinAlgorithms();
    for (const char* name : {"wave", "zoom", "move"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(textAlgorithmRegistry().count(name));
    }
    // Each registry answers "wave" with its own kind.
    EXPECT_TRUE(std::dynamic_pointer_cast<WaveTextAlgorithm>(
        createTextAlgorithm(luaTable("name = 'wave'"))));
    EXPECT_TRUE(std::dynamic_pointer_cast<WaveMeshAlgorithm>(make("name = 'wave'")));
}

// The comparison is on the exact string, so the texts list their parameters in the order and
// number format that `describe` writes.
TEST(MeshAlgorithmTest, DescribeGivesTextThatLoadsTheSameAlgorithm) {
    const char* texts[] = {
        "name = \"wave\", amplitude = 10, frequency = 5, velocity = 100, darkness = 0.1, border = "
        "1",
        "name = \"rect\", amplitude = 0.4, frequency = 7, border = 0",
        "name = \"twist\", amplitude = 0.5, frequency = 2, twist = 0.01, border = 2",
        "name = \"flag\", amplitude = 6, frequency = 3, velocity = 50, darkness = 0.2, border = 0, "
        "angle = 90",
    };
    for (const char* text : texts) {
        MeshAlgorithmPtr a = make(text);
        ASSERT_TRUE(a) << text;
        EXPECT_EQ(a->describe(), std::string("{ ") + text + " }");
        const std::string again = a->describe();
        // Cuts the brace and the space off both ends, 4 characters in all, which leaves the bare
        // field list that `make` takes.
        MeshAlgorithmPtr b = make(again.substr(2, again.size() - 4));
        EXPECT_EQ(b->describe(), again);
    }
    // The angle is given and described in degrees but held in radians.
    auto flag = std::dynamic_pointer_cast<FlagMeshAlgorithm>(make("name = 'flag', angle = 90"));
    EXPECT_FLOAT_EQ(flag->angle, 1.5707963f);
}

TEST(MeshAlgorithmTest, WaveKeepsItsBorderAndCentreAndShadesTheCentre) {
    auto mesh = grid(5, 5);
    auto wave = make(
        "name = 'wave', amplitude = 10, frequency = 5, velocity = 100, darkness = 0.1, border = 1");
    // The wave's centre (X = Y = 0) needs c x 100 / C = 50: vertex (2, 2) of
    // a 4 x 4 grid sits there.
    auto even = grid(4, 4);
    // With frequency 5 the phase 5t is 0, pi / 2 and 3 pi / 2 at these times. The grey runs from 1
    // at the lowest displacement down to 1 - 0.1 at the highest, so g = 0 lies halfway, at 0.95.
    const float times[] = {0.0f, kTwoPi / 20.0f, kTwoPi * 0.15f};  // g = 0, 10, -10
    const float greys[] = {0.95f, 0.9f, 1.0f};
    float elapsed = 0;
    for (int k = 0; k < 3; ++k) {
        wave->apply(*even, times[k] - elapsed);
        // A zero step leaves the clock alone, so one algorithm shapes both grids for the same
        // moment.
        wave->apply(*mesh, 0.0f);
        elapsed = times[k];
        EXPECT_NEAR(grey(even->vertex(2, 2)), greys[k], 0.005f) << k;
        EXPECT_NEAR(even->vertex(2, 2).x, 2 * 100.0f / 3, 1e-3);  // never moves
        for (int i = 0; i < 5; ++i) {
            // One vertex each on the left, right, top and bottom edge; over all i they cover the
            // whole border and visit the corners twice.
            for (const auto& cr : {std::make_pair(0, i), std::make_pair(4, i), std::make_pair(i, 0),
                                   std::make_pair(i, 4)}) {
                const platform::Vertex& v = mesh->vertex(cr.first, cr.second);
                EXPECT_EQ(v.x, cr.first * 25.0f);
                EXPECT_EQ(v.y, cr.second * 25.0f);
                EXPECT_EQ(v.col, 0xFFFFFFFFu);
            }
        }
    }
}

TEST(MeshAlgorithmTest, WaveMovesAVertexAlongItsRadius) {
    auto mesh = grid(5, 5);
    auto wave =
        make("name = 'wave', amplitude = 10, frequency = 5, velocity = 100, darkness = 0.1");
    wave->apply(*mesh, 0.3f);
    // Vertex (4, 2): X = 4 x 100 / 5 - 50 = 30, Y = 2 x 100 / 5 - 50 = -10.
    const float x = 30, y = -10, d = std::sqrt(x * x + y * y);
    // Here d = 31.62 and g = sin(-0.081) x 10 = -0.81, which pulls the vertex inwards to about
    // (99.23, 50.26). The wave measures X and Y over 5 steps, but the result is added to the rest
    // place (100, 50), which is measured over 4.
    const float g = std::sin((0.3f - d / 100.0f) * 5.0f) * 10.0f;
    EXPECT_NEAR(mesh->vertex(4, 2).x, 100.0f + x * g / d, 1e-3);
    EXPECT_NEAR(mesh->vertex(4, 2).y, 50.0f + y * g / d, 1e-3);
}

TEST(MeshAlgorithmTest, RectPullsTheEdgeMidpointsAndLeavesTheCorners) {
    auto mesh = grid(5, 5);
    auto rect = make("name = 'rect', amplitude = 0.4, frequency = 7");
    // The phase 7 x (2 pi / 7) is one full turn, where the pull has its full strength: 1 - 0.4 =
    // 0.6 of the half side.
    rect->apply(*mesh, kTwoPi / 7.0f);
    // Midpoints at 0.6 of their 50 px from the centre (50, 50).
    EXPECT_NEAR(mesh->vertex(2, 0).y, 50.0f - 30.0f, 1e-2);
    EXPECT_NEAR(mesh->vertex(2, 4).y, 50.0f + 30.0f, 1e-2);
    EXPECT_NEAR(mesh->vertex(0, 2).x, 50.0f - 30.0f, 1e-2);
    EXPECT_NEAR(mesh->vertex(4, 2).x, 50.0f + 30.0f, 1e-2);
    for (const auto& cr :
         {std::make_pair(0, 0), std::make_pair(4, 0), std::make_pair(0, 4), std::make_pair(4, 4)}) {
        EXPECT_NEAR(mesh->vertex(cr.first, cr.second).x, cr.first * 25.0f, 1e-3);
        EXPECT_NEAR(mesh->vertex(cr.first, cr.second).y, cr.second * 25.0f, 1e-3);
    }
    EXPECT_NEAR(mesh->vertex(2, 2).x, 50.0f, 1e-4);
}

TEST(MeshAlgorithmTest, TwistIsAtRestWhenTheSwirlPassesZeroAndTurnsOtherwise) {
    auto mesh = grid(5, 5);
    auto twist = make("name = 'twist', amplitude = 1, frequency = 2, twist = 0.01");
    twist->apply(*mesh, 3.1415927f / 2.0f);  // sin(2t) = sin(pi) ~ 0
    // Offsets are measured over C - 1 and R - 1 grid steps, so at rest every
    // vertex, the far edges included, is exactly at its own grid place.
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) {
            EXPECT_NEAR(mesh->vertex(c, r).x, c * 25.0f, 1e-3);
            EXPECT_NEAR(mesh->vertex(c, r).y, r * 25.0f, 1e-3);
        }
    // The clock already stands at pi / 2, so this step takes it to 3 pi / 4. The turn grows with
    // the distance from the centre: 50 x 0.01 = 0.5 rad here, which puts the vertex near (93.88,
    // 26.03).
    twist->apply(*mesh, 3.1415927f / 4.0f);  // sin(2t) = sin(3pi/2) = -1
    // Vertex (4, 2): offset (50, 0) from the centre, turned by -0.5 rad.
    const float phi = 50.0f * -0.01f;
    EXPECT_NEAR(mesh->vertex(4, 2).x, 50.0f + 50.0f * std::cos(phi), 1e-3);
    EXPECT_NEAR(mesh->vertex(4, 2).y, 50.0f + 50.0f * std::sin(phi), 1e-3);
}

TEST(MeshAlgorithmTest, FlagAtNinetyDegreesDependsOnlyOnTheRow) {
    auto mesh = grid(5, 5);
    auto flag = make(
        "name = 'flag', amplitude = 6, frequency = 3, velocity = 50, darkness = 0.2, angle = 90");
    flag->apply(*mesh, 0.4f);
    for (int r = 0; r < 5; ++r) {
        // The phase counts rows over 100 / 5 = 20 px, while the rest places are 25 px apart. Row 2
        // gives sin((0.8 + 0.4) x 3) x 6 = -2.66, so its vertices move up by 2.66 px and left by
        // half of that.
        const float e = std::sin((r * 20.0f / 50.0f + 0.4f) * 3.0f) * 6.0f;
        for (int c = 0; c < 5; ++c) {
            EXPECT_NEAR(mesh->vertex(c, r).x, c * 25.0f + e * 0.5f, 1e-3) << c << "," << r;
            EXPECT_NEAR(mesh->vertex(c, r).y, r * 25.0f + e, 1e-3);
            EXPECT_EQ(mesh->vertex(c, r).col, mesh->vertex(0, r).col);
        }
    }
}

TEST(MeshAlgorithmTest, ZeroVelocityOrAmplitudeStaysFinite) {
    // Velocity and amplitude can both end up as divisors, so they are tried as explicit zeros and
    // also left out of the table.
    for (const char* text :
         {"name = 'wave', amplitude = 0, frequency = 5, velocity = 0, darkness = 0.1",
          "name = 'flag', amplitude = 0, frequency = 5, velocity = 0, darkness = 0.1",
          "name = 'wave', amplitude = 3, frequency = 5, darkness = 0.1", "name = 'flag'",
          "name = 'rect'", "name = 'twist'"}) {
        auto mesh = grid(4, 4);
        auto a = make(text);
        a->apply(*mesh, 0.25f);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                EXPECT_TRUE(std::isfinite(mesh->vertex(c, r).x)) << text;
                EXPECT_TRUE(std::isfinite(mesh->vertex(c, r).y)) << text;
            }
        // Without amplitude the surface is flat: the grey of a flat wave.
        if (std::string(text).find("amplitude = 0") != std::string::npos) {
            // The first two texts have darkness 0.1, and a flat surface counts as the middle of
            // the wave: 1 - 0.1 / 2.
            EXPECT_NEAR(grey(mesh->vertex(1, 1)), 0.95f, 0.005f) << text;
        }
    }
}

}  // namespace
}  // namespace zest
