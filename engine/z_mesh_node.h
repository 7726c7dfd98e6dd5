// The mesh node (node type 5): an image cut into a grid of rows x columns
// vertices, drawn as one textured quad per cell, whose vertices a mesh
// algorithm moves and tints every frame.
#pragma once

#include <memory>
#include <vector>

#include "z_node.h"
#include "z_quad.h"

namespace zest {

class MeshAlgorithm;
using MeshAlgorithmPtr = std::shared_ptr<MeshAlgorithm>;

// Where a displacement is measured from.
enum MeshReference : int {
    kMeshFromRest = 0,    // the vertex's rest position
    kMeshFromCentre = 1,  // the grid's centre
    kMeshFromCorner = 2,  // the grid's top-left corner (any other value too)
};

class MeshNode : public Node {
public:
    MeshNode();

    NodePtr clone() const override;
    void loadSpecific(const Lua::StackValue& table) override;
    void updateSelf() override;
    void renderSelf() override;

    // Every vertex at (0, 0), z 0.5, white, texture coordinates (0, 0).
    void setGrid(int rows, int columns);
    // Spreads the rectangle over the grid and puts every vertex at rest.
    void setTextureRect(float x, float y, float width, float height);
    void setDisplacement(int column, int row, float dx, float dy, int ref);
    void setColor(int column, int row, const Color& color);
    // The node's own tint stays reachable beside the per-vertex colour.
    using Node::setColor;

    int getRows() const { return rows_; }
    int getColumns() const { return columns_; }
    void getTextureRect(float& x, float& y, float& width, float& height) const;

    const platform::Vertex& vertex(int column, int row) const {
        return vertices_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                         static_cast<std::size_t>(column)];
    }
    const MeshAlgorithmPtr& algorithm() const { return algorithm_; }
    void setAlgorithm(MeshAlgorithmPtr algorithm) { algorithm_ = std::move(algorithm); }
    void setTexture(platform::Texture tex) { quad_.tex = tex; }
    void setBlendMode(int blend) { quad_.blend = blend; }

protected:
    MeshNode(const MeshNode& other) = default;

private:
    MeshAlgorithmPtr algorithm_;
    std::vector<platform::Vertex> vertices_;
    int rows_ = 0, columns_ = 0;
    float cellWidth_ = 0, cellHeight_ = 0;
    float texX_ = 0, texY_ = 0, texWidth_ = 0, texHeight_ = 0;
    platform::Quad quad_;
};

// The factory's creator for node type 5.
NodePtr createMeshNode();

}  // namespace zest
