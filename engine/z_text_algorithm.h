// Text algorithms animate the letters of a text node one by one: every
// frame an algorithm advances its own time and gives each letter's glyph a
// fresh offset and scale about its hot spot. Algorithms are made by name
// from a Lua table ({ name = "wave", ... }) through a registry of creators.
// Built in: "move" (letters travel in or out one after the other), "zoom"
// (letters swell and shrink one after the other) and "wave" (letters bob).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "z_lua.h"

namespace zest {

class TextNode;

class TextAlgorithm {
public:
    virtual ~TextAlgorithm() = default;

    // The parameters as Lua table text.
    virtual std::string describe() const = 0;
    // Reads the parameters; absent or non-numeric ones read as 0.
    virtual void load(const Lua::StackValue& table) = 0;
    // One frame: time += dt (seconds), then every letter's glyph gets its
    // record through TextNode::setLetterNodeData.
    virtual void apply(TextNode& node, float dt) = 0;
    // The same kind, parameters and time.
    virtual std::shared_ptr<TextAlgorithm> clone() const = 0;

    float time() const { return time_; }

protected:
    float time_ = 0;
};

using TextAlgorithmPtr = std::shared_ptr<TextAlgorithm>;
using TextAlgorithmCreator = std::function<TextAlgorithmPtr()>;

// Letters fly from (dx, dy) to their place (mode 0) or from their place to
// (dx, dy) (any other mode), each `delay` seconds after the one before, at
// `velocity` pixels per second.
class MoveTextAlgorithm : public TextAlgorithm {
public:
    std::string describe() const override;
    void load(const Lua::StackValue& table) override;
    void apply(TextNode& node, float dt) override;
    TextAlgorithmPtr clone() const override;

    float dx = 0, dy = 0;
    int mode = 0;
    float delay = 0, velocity = 0;
};

// Each letter swells to `scale` and back once (half a sine wave at
// `velocity` radians per second), each `delay` seconds after the one before.
class ZoomTextAlgorithm : public TextAlgorithm {
public:
    std::string describe() const override;
    void load(const Lua::StackValue& table) override;
    void apply(TextNode& node, float dt) override;
    TextAlgorithmPtr clone() const override;

    float scale = 0, velocity = 0, delay = 0;
};

// A vertical sine wave travelling through the letters, `amplitude` pixels
// high.
class WaveTextAlgorithm : public TextAlgorithm {
public:
    std::string describe() const override;
    void load(const Lua::StackValue& table) override;
    void apply(TextNode& node, float dt) override;
    TextAlgorithmPtr clone() const override;

    float amplitude = 0, frequency = 0, velocity = 0;
};

// The one name -> creator map, made at its first use.
std::unordered_map<std::string, TextAlgorithmCreator>& textAlgorithmRegistry();

// Adds the pair unless the name is registered (the first one stays);
// returns whether it was added.
bool registerTextAlgorithm(const std::string& name, TextAlgorithmCreator creator);

// Registers "wave", "zoom" and "move", in that order. registerBuiltinAlgorithms
// (z_mesh_algorithms.h) calls it after the mesh algorithms.
void registerBuiltinTextAlgorithms();

// A new algorithm named by `table.name`, loaded from the table; an empty
// handle (and no message) when the name is not registered.
TextAlgorithmPtr createTextAlgorithm(const Lua::StackValue& table);

}  // namespace zest
