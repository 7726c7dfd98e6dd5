// Mesh algorithms: the animations of a mesh node's grid ("wave", "rect",
// "twist", "flag"), created by name from a Lua table through a registry of
// creators. Each keeps its own time and rewrites vertex displacements (and
// for some, colours) every frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "z_lua.h"

namespace zest {

class MeshNode;

class MeshAlgorithm {
public:
    virtual ~MeshAlgorithm() = default;
    // The parameters as Lua table text, loadable again.
    virtual std::string describe() const = 0;
    // Reads the parameters from the table (absent or not a number = 0).
    virtual void load(const Lua::StackValue& table) = 0;
    // Advances the time by dt seconds and rewrites the grid.
    virtual void apply(MeshNode& mesh, float dt) = 0;
    // A new algorithm of the same kind, parameters and time.
    virtual std::shared_ptr<MeshAlgorithm> clone() const = 0;

    float time() const { return time_; }

protected:
    float time_ = 0;
};

using MeshAlgorithmPtr = std::shared_ptr<MeshAlgorithm>;
using MeshAlgorithmCreator = std::function<MeshAlgorithmPtr()>;

// A ripple from the centre, darkening the troughs.
class WaveMeshAlgorithm : public MeshAlgorithm {
public:
    std::string describe() const override;
    void load(const Lua::StackValue& table) override;
    void apply(MeshNode& mesh, float dt) override;
    MeshAlgorithmPtr clone() const override { return std::make_shared<WaveMeshAlgorithm>(*this); }

    float amplitude = 0, frequency = 0, velocity = 0, darkness = 0;
    int border = 0;
};

// The edge midpoints breathe towards the centre while the corners stay.
class RectMeshAlgorithm : public MeshAlgorithm {
public:
    std::string describe() const override;
    void load(const Lua::StackValue& table) override;
    void apply(MeshNode& mesh, float dt) override;
    MeshAlgorithmPtr clone() const override { return std::make_shared<RectMeshAlgorithm>(*this); }

    float amplitude = 0, frequency = 0;
    int border = 0;
};

// A swirl growing with the distance from the centre.
class TwistMeshAlgorithm : public MeshAlgorithm {
public:
    std::string describe() const override;
    void load(const Lua::StackValue& table) override;
    void apply(MeshNode& mesh, float dt) override;
    MeshAlgorithmPtr clone() const override { return std::make_shared<TwistMeshAlgorithm>(*this); }

    float amplitude = 0, frequency = 0, twist = 0;
    int border = 0;
};

// A wave travelling across the image in the direction `angle`.
class FlagMeshAlgorithm : public MeshAlgorithm {
public:
    std::string describe() const override;
    void load(const Lua::StackValue& table) override;
    void apply(MeshNode& mesh, float dt) override;
    MeshAlgorithmPtr clone() const override { return std::make_shared<FlagMeshAlgorithm>(*this); }

    float amplitude = 0, frequency = 0, velocity = 0, darkness = 0;
    int border = 0;
    float angle = 0;  // radians
};

// The process-wide name -> creator map.
std::map<std::string, MeshAlgorithmCreator>& meshAlgorithmRegistry();
// Adds the creator unless the name is taken (the first one stays).
bool registerMeshAlgorithm(const std::string& name, MeshAlgorithmCreator creator);
// Registers the mesh algorithms "flag", "twist", "rect" and "wave", then the
// text algorithms (registerBuiltinTextAlgorithms); engine start-up calls it
// once.
void registerBuiltinAlgorithms();
// A loaded algorithm named by table.name; empty when the name is unknown.
MeshAlgorithmPtr createMeshAlgorithm(const Lua::StackValue& table);

}  // namespace zest
