/*
 * Computes, frame by frame, where the vertices of a mesh grid go and how grey they are. A table's
 * name picks a creator from the registry, the new object loads its parameters from the same table,
 * and the mesh node then calls apply once per update. Each apply advances the object's own clock
 * first and derives absolute positions from that clock and the grid size, so errors do not build
 * up from frame to frame. The built-in names can be created only after registerBuiltinAlgorithms
 * has run.
 */
#include "z_mesh_algorithms.h"

#include <boost/format.hpp>
#include <cmath>

#include "z_mesh_node.h"
#include "z_text_algorithm.h"
#include "z_types.h"

namespace zest {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kDegToRad = 0.017453292f;

// Narrows Lua's number to float. The keys passed here must match the names that describe writes,
// or a described algorithm would not load back.
float number(const Lua::StackValue& table, const char* key) {
    return static_cast<float>(table[key].toNumber());
}

// The grey level of a vertex lifted by `g` of a wave of `amplitude`: the
// troughs darken by up to `darkness`. Without amplitude nothing is lifted,
// and the grey is that of a flat wave.
float shade(float g, float amplitude, float darkness) {
    if (amplitude == 0.0f) return 1.0f - darkness * 0.5f;
    // With amplitude 4 and darkness 0.5, g = 4 gives 0.5, g = 0 gives 0.75 and g = -4 gives 1. The
    // result stays within 1 - darkness to 1 as long as g stays within the amplitude.
    return (amplitude - g) * darkness / (amplitude * 2.0f) + (1.0f - darkness);
}

// The delay of a travelling wave over `distance`; a wave without velocity
// has none (every point in phase) instead of an infinite one.
float travel(float distance, float velocity) {
    return velocity != 0.0f ? distance / velocity : 0.0f;
}

struct Grid {
    int rows, columns;
    float width, height;
};

// Width and height are those of the texture rectangle, the same units the node uses for vertex
// positions. The rectangle's origin is read only because the getter returns it, and is dropped.
Grid readGrid(const MeshNode& mesh) {
    Grid g;
    g.rows = mesh.getRows();
    g.columns = mesh.getColumns();
    float x, y;
    mesh.getTextureRect(x, y, g.width, g.height);
    return g;
}

}  // namespace

// ---- wave --------------------------------------------------------------------------------

std::string WaveMeshAlgorithm::describe() const {
    return (boost::format("{ name = \"wave\", amplitude = %1%, frequency = %2%, velocity = %3%, "
                          "darkness = %4%, "
                          "border = %5% }") %
            amplitude % frequency % velocity % darkness % border)
        .str();
}

// Leaves time_ alone, so loading new parameters into a running wave changes its shape without
// restarting its clock.
void WaveMeshAlgorithm::load(const Lua::StackValue& t) {
    amplitude = number(t, "amplitude");
    frequency = number(t, "frequency");
    velocity = number(t, "velocity");
    darkness = number(t, "darkness");
    border = t["border"].toInt();
}

void WaveMeshAlgorithm::apply(MeshNode& mesh, float dt) {
    time_ += dt;
    const Grid g = readGrid(mesh);
    const float fc = static_cast<float>(g.columns), fr = static_cast<float>(g.rows);
    // The outer `border` columns and rows are skipped and keep the position and colour they
    // already have. With 5 columns and a border of 1, columns 1 to 3 move; a border of half the
    // grid or more leaves nothing to do.
    for (int c = border; c < g.columns - border; ++c) {
        for (int r = border; r < g.rows - border; ++r) {
            const float x = static_cast<float>(c) * g.width / fc - g.width * 0.5f;
            const float y = static_cast<float>(r) * g.height / fr - g.height * 0.5f;
            const float d = std::sqrt(x * x + y * y);
            // Points further out use an earlier time, so the ripple runs outwards when velocity is
            // positive. At velocity 100, a point 50 from the centre repeats what the centre phase
            // was 0.5 time units before. Frequency is in radians per time unit, as it goes
            // straight into the sine.
            const float lift = std::sin((time_ - travel(d, velocity)) * frequency) * amplitude;
            // x / d and y / d form the unit vector away from the centre, so the lift pushes along
            // the radius. At the centre itself there is no such direction, and the division would
            // give NaN.
            if (d > 0.0f)
                mesh.setDisplacement(c, r, x * lift / d, y * lift / d, kMeshFromRest);
            else
                mesh.setDisplacement(c, r, 0.0f, 0.0f, kMeshFromRest);
            const float m = shade(lift, amplitude, darkness);
            mesh.setColor(c, r, Color(m, m, m, 1.0f));
        }
    }
}

// ---- rect --------------------------------------------------------------------------------

std::string RectMeshAlgorithm::describe() const {
    return (boost::format("{ name = \"rect\", amplitude = %1%, frequency = %2%, border = %3% }") %
            amplitude % frequency % border)
        .str();
}

void RectMeshAlgorithm::load(const Lua::StackValue& t) {
    amplitude = number(t, "amplitude");
    frequency = number(t, "frequency");
    border = t["border"].toInt();
}

// Scales each vertex's offset from the centre by a factor that depends only on its angle and the
// time. The clock advances even for a grid too small to draw.
void RectMeshAlgorithm::apply(MeshNode& mesh, float dt) {
    time_ += dt;
    const Grid g = readGrid(mesh);
    // Without two rows and two columns there are no cells to draw, and the
    // corner angle would divide by zero.
    if (g.rows < 2 || g.columns < 2) return;
    const float s = std::cos(frequency * time_) * amplitude;
    const float lastC = static_cast<float>(g.columns - 1), lastR = static_cast<float>(g.rows - 1);
    // The angle of the corner, measured from the row axis because the column offset is the first
    // argument. A square grid gives pi/4; a wider one gives more, so the zeros of m stay on the
    // real diagonals.
    const float k = std::atan2(lastC, lastR);
    const float piMinusK = kPi - k, kMinusPi = k - kPi;
    for (int c = border; c < g.columns - border; ++c) {
        for (int r = border; r < g.rows - border; ++r) {
            const float a = std::atan2(static_cast<float>(c) - lastC * 0.5f,
                                       static_cast<float>(r) - lastR * 0.5f);
            // 1 on the lines through the centre parallel to the edges, 0 on
            // the diagonals, linear in the angle between them.
            float m;
            // Each half turn is split at k, pi/2 and pi - k, and the negative half mirrors the
            // positive one. For a 5 x 5 grid, k is pi/4: vertex (4, 2) has a = pi/2 and m = 1,
            // while corner (4, 4) has a = k and m = 0. The centre has a = 0, which takes the
            // second branch and also gives 1.
            if (a > 0.0f) {
                if (a < k)
                    m = (k - a) / k;
                else if (a < kHalfPi)
                    m = (a - k) / (kHalfPi - k);
                else if (a < piMinusK)
                    m = (piMinusK - a) / (piMinusK - kHalfPi);
                else
                    m = (a - piMinusK) / k;
            } else {
                if (a > -k)
                    m = (-k - a) / (-k);
                else if (a > -kHalfPi)
                    m = (a + k) / (k - kHalfPi);
                else if (a > kMinusPi)
                    m = (kMinusPi - a) / (kMinusPi + kHalfPi);
                else
                    m = (a - kMinusPi) / (-k);
            }
            // The sine rounds off the linear m. When s is 0.2, an edge midpoint shrinks to 0.8 of
            // its offset and a corner keeps factor 1; a negative s pushes the midpoints outwards
            // instead.
            const float f = 1.0f - std::sin(m * kHalfPi) * s;
            mesh.setDisplacement(
                c, r, f * (static_cast<float>(c) * g.width / lastC - g.width * 0.5f),
                f * (static_cast<float>(r) * g.height / lastR - g.height * 0.5f), kMeshFromCentre);
        }
    }
}

// ---- twist -------------------------------------------------------------------------------

std::string TwistMeshAlgorithm::describe() const {
    return (boost::format("{ name = \"twist\", amplitude = %1%, frequency = %2%, twist = %3%, "
                          "border = %4% }") %
            amplitude % frequency % twist % border)
        .str();
}

void TwistMeshAlgorithm::load(const Lua::StackValue& t) {
    amplitude = number(t, "amplitude");
    frequency = number(t, "frequency");
    twist = number(t, "twist");
    border = t["border"].toInt();
}

void TwistMeshAlgorithm::apply(MeshNode& mesh, float dt) {
    time_ += dt;
    const Grid g = readGrid(mesh);
    if (g.rows < 2 || g.columns < 2) return;
    // Each vertex turns about the centre from its own rest offset, so the
    // grid is exactly at rest whenever the swirl passes through zero.
    const float lastC = static_cast<float>(g.columns - 1), lastR = static_cast<float>(g.rows - 1);
    // Twist and amplitude enter only as a product, so doubling one and halving the other changes
    // nothing on screen.
    const float swing = std::sin(frequency * time_) * twist * amplitude;
    for (int c = border; c < g.columns - border; ++c) {
        for (int r = border; r < g.rows - border; ++r) {
            const float x = static_cast<float>(c) * g.width / lastC - g.width * 0.5f;
            const float y = static_cast<float>(r) * g.height / lastR - g.height * 0.5f;
            // The turn in radians grows with distance: at swing 0.01, a vertex 50 from the centre
            // turns by 0.5 and the centre not at all.
            const float phi = std::sqrt(x * x + y * y) * swing;
            const float cp = std::cos(phi), sp = std::sin(phi);
            // This is the whole rotated offset, not a difference from rest, which is why it is
            // measured from the centre.
            mesh.setDisplacement(c, r, x * cp - y * sp, x * sp + y * cp, kMeshFromCentre);
        }
    }
}

// ---- flag --------------------------------------------------------------------------------

std::string FlagMeshAlgorithm::describe() const {
    // The table holds the angle in degrees and the field holds radians, so it is converted back
    // here; load does the opposite.
    return (boost::format("{ name = \"flag\", amplitude = %1%, frequency = %2%, velocity = %3%, "
                          "darkness = %4%, "
                          "border = %5%, angle = %6% }") %
            amplitude % frequency % velocity % darkness % border % (angle / kDegToRad))
        .str();
}

void FlagMeshAlgorithm::load(const Lua::StackValue& t) {
    amplitude = number(t, "amplitude");
    frequency = number(t, "frequency");
    velocity = number(t, "velocity");
    darkness = number(t, "darkness");
    border = t["border"].toInt();
    angle = number(t, "angle") * kDegToRad;
}

void FlagMeshAlgorithm::apply(MeshNode& mesh, float dt) {
    time_ += dt;
    const Grid g = readGrid(mesh);
    const float fc = static_cast<float>(g.columns), fr = static_cast<float>(g.rows);
    for (int c = border; c < g.columns - border; ++c) {
        for (int r = border; r < g.rows - border; ++r) {
            const float px = static_cast<float>(c) * g.width / fc,
                        py = static_cast<float>(r) * g.height / fr;
            const float length = std::sqrt(px * px + py * py);
            const float psi = std::atan2(py, px);
            // The projection of the point onto the direction `angle`, so points on a line across
            // that direction share a phase. For (30, 40) and angle 0, the length is 50 and the
            // cosine 0.6, giving 30.
            const float along = length * std::cos(angle - psi);
            const float e = std::sin((travel(along, velocity) + time_) * frequency) * amplitude;
            // The shift always has the same slope, whatever the angle: e = 6 moves the vertex by 3
            // in x and 6 in y.
            mesh.setDisplacement(c, r, e * 0.5f, e, kMeshFromRest);
            const float m = shade(e, amplitude, darkness);
            mesh.setColor(c, r, Color(m, m, m, 1.0f));
        }
    }
}

// ---- registry ----------------------------------------------------------------------------

std::map<std::string, MeshAlgorithmCreator>& meshAlgorithmRegistry() {
    // Built on the first call, so code that registers during static initialisation still finds a
    // constructed map.
    static std::map<std::string, MeshAlgorithmCreator> registry;
    return registry;
}

bool registerMeshAlgorithm(const std::string& name, MeshAlgorithmCreator creator) {
    // emplace does not overwrite: for a taken name it returns false and the new creator is
    // dropped.
    return meshAlgorithmRegistry().emplace(name, std::move(creator)).second;
}

void registerBuiltinAlgorithms() {
    // The results are ignored, so a creator registered earlier under one of these names stays in
    // force.
    registerMeshAlgorithm("flag", [] { return std::make_shared<FlagMeshAlgorithm>(); });
    registerMeshAlgorithm("twist", [] { return std::make_shared<TwistMeshAlgorithm>(); });
    registerMeshAlgorithm("rect", [] { return std::make_shared<RectMeshAlgorithm>(); });
    registerMeshAlgorithm("wave", [] { return std::make_shared<WaveMeshAlgorithm>(); });
    registerBuiltinTextAlgorithms();
}

MeshAlgorithmPtr createMeshAlgorithm(const Lua::StackValue& table) {
    const std::string name = table["name"].toString();
    auto& registry = meshAlgorithmRegistry();
    auto it = registry.find(name);
    // find is used rather than operator[], which would add an empty creator for an unknown name.
    if (it == registry.end()) return MeshAlgorithmPtr();
    MeshAlgorithmPtr algorithm = it->second();
    // A creator may return nothing; the empty pointer is then passed on without loading.
    if (algorithm) algorithm->load(table);
    return algorithm;
}

}  // namespace zest
