/*
 * Keeps a grid of vertices in the node's own coordinates and draws it as textured quads. Loading
 * sizes the grid, then spreads the texture rectangle over it; on each update the algorithm
 * overwrites positions and colours through setDisplacement and setColor. Rendering only reads the
 * stored vertices and applies the world transform and tint to copies in quad_, so nothing
 * accumulates between frames.
 */
#include "z_mesh_node.h"

#include <cmath>

#include "platform/platform.h"
#include "z_core.h"
#include "z_draw_bounds.h"
#include "z_mesh_algorithms.h"
#include "z_sprite.h"

namespace zest {

NodePtr createMeshNode() { return std::make_shared<MeshNode>(); }

MeshNode::MeshNode() { quad_.blend = platform::kBlendDefault; }

NodePtr MeshNode::clone() const {
    // The copy constructor is protected, so make_shared could not reach it.
    auto copy = NodePtr(new MeshNode(*this));
    auto* mesh = static_cast<MeshNode*>(copy.get());
    // The copied pointer still refers to the original's algorithm. Without a clone of its own,
    // both nodes would advance one shared clock and the animation would run at double speed.
    if (algorithm_) mesh->algorithm_ = algorithm_->clone();
    return copy;
}

void MeshNode::loadSpecific(const Lua::StackValue& table) {
    ImagePtr image = getImage(table["image"].toString());
    // The order matters: the grid must exist and the texture must be set before setTextureRect,
    // which divides by the cell counts and by the texture's size.
    setGrid(table["rows"].toInt(), table["columns"].toInt());
    float x, y, w, h;
    image->textureRect(x, y, w, h);
    quad_.tex = image->texture();
    setTextureRect(x, y, w, h);
    quad_.blend = image->blendMode();
    Lua::StackValue algorithm = table["algorithm"];
    // Without an algorithm table the current algorithm stays; a table with an unknown name clears
    // it.
    if (algorithm.isTable()) algorithm_ = createMeshAlgorithm(algorithm);
}

// Discards all displacements and colours and leaves the cell sizes as they were, so setTextureRect
// has to follow before the grid has a usable shape.
void MeshNode::setGrid(int rows, int columns) {
    // A negative size is no grid at all rather than an impossible allocation.
    rows_ = rows > 0 ? rows : 0;
    columns_ = columns > 0 ? columns : 0;
    platform::Vertex v;
    v.x = v.y = 0.0f;
    v.z = 0.5f;
    v.col = 0xFFFFFFFFu;
    v.tx = v.ty = 0.0f;
    // Vertices are stored row by row: the vertex at (column, row) has index row * columns_ +
    // column.
    vertices_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), v);
}

void MeshNode::setTextureRect(float x, float y, float width, float height) {
    texX_ = x;
    texY_ = y;
    texWidth_ = width;
    texHeight_ = height;
    // A single row or column has no cells (and is never drawn); its cell
    // size is kept at 0 instead of a division by zero.
    cellWidth_ = columns_ > 1 ? width / static_cast<float>(columns_ - 1) : 0.0f;
    cellHeight_ = rows_ > 1 ? height / static_cast<float>(rows_ - 1) : 0.0f;

    // Without a texture or platform the rectangle's own size is the divisor, so a rectangle
    // starting at 0 still maps to 0..1.
    float tw = width, th = height;
    platform::Platform* p = platformInterface();
    if (quad_.tex && p) {
        tw = static_cast<float>(p->textureWidth(quad_.tex, false));
        th = static_cast<float>(p->textureHeight(quad_.tex, false));
    }
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            platform::Vertex& v =
                vertices_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                          static_cast<std::size_t>(c)];
            const float px = static_cast<float>(c) * cellWidth_,
                        py = static_cast<float>(r) * cellHeight_;
            // Texture coordinates are fractions of the whole texture: with x = 64, px = 25 and a
            // texture 256 wide, tx is 89 / 256, about 0.35. They stay fixed while the algorithm
            // moves the vertex, which is what stretches the image.
            v.tx = tw != 0.0f ? (x + px) / tw : 0.0f;
            v.ty = th != 0.0f ? (y + py) / th : 0.0f;
            v.x = px;
            v.y = py;
        }
    }
}

void MeshNode::setDisplacement(int column, int row, float dx, float dy, int ref) {
    // Positions outside the grid are ignored, so an algorithm may overrun the edges without
    // writing past the vector.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    platform::Vertex& v =
        vertices_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
    if (ref == kMeshFromRest) {
        v.x = static_cast<float>(column) * cellWidth_ + dx;
        v.y = static_cast<float>(row) * cellHeight_ + dy;
    } else if (ref == kMeshFromCentre) {
        // With 5 columns of cell width 25 the centre is at x = 50, so dx = -50 puts a vertex on
        // the left edge.
        v.x = static_cast<float>(columns_ - 1) * cellWidth_ * 0.5f + dx;
        v.y = static_cast<float>(rows_ - 1) * cellHeight_ * 0.5f + dy;
    } else {
        v.x = dx;
        v.y = dy;
    }
}

void MeshNode::setColor(int column, int row, const Color& color) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    vertices_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
              static_cast<std::size_t>(column)]
        .col = color.toArgb();
}

void MeshNode::getTextureRect(float& x, float& y, float& width, float& height) const {
    x = texX_;
    y = texY_;
    width = texWidth_;
    height = texHeight_;
}

void MeshNode::updateSelf() {
    if (algorithm_) algorithm_->apply(*this, getFrameDelta());
}

void MeshNode::renderSelf() {
    // A grid of R x C vertices has (R - 1) * (C - 1) cells, so 3 x 4 draws 6 quads and a single
    // row none.
    if (rows_ < 2 || columns_ < 2) return;
    const NodeData& w = world_;
    const float ca = std::cos(w.angle), sa = std::sin(w.angle);
    for (int i = 0; i + 1 < rows_; ++i) {
        for (int j = 0; j + 1 < columns_; ++j) {
            // The corners go round the cell rather than row by row; swapping the last two would
            // fold the quad across itself.
            const platform::Vertex* corners[4] = {&vertex(j, i), &vertex(j + 1, i),
                                                  &vertex(j + 1, i + 1), &vertex(j, i + 1)};
            for (int k = 0; k < 4; ++k) {
                const platform::Vertex& v = *corners[k];
                platform::Vertex& out = quad_.v[k];
                // Scale first, then rotate, then move. At scale 2 and a quarter turn, (10, 0)
                // becomes (20, 0), then (0, 20), then is offset by the world position. The pivot
                // is the grid's corner at (0, 0), not its centre.
                const float px = w.hscale * v.x, py = w.vscale * v.y;
                out.x = px * ca - py * sa + w.x;
                out.y = px * sa + py * ca + w.y;
                // The tint multiplies an unpacked copy, so the stored vertex colour is not
                // darkened again on the next frame.
                Color c = Color::fromArgb(v.col);
                c.r *= w.color.r;
                c.g *= w.color.g;
                c.b *= w.color.b;
                c.a *= w.color.a;
                out.col = c.toArgb();
                out.z = v.z;
                out.tx = v.tx;
                out.ty = v.ty;
            }
            submitQuad(quad_);
        }
    }
}

}  // namespace zest
