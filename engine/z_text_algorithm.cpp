/*
 * Animates text letter by letter. Each `apply` adds `dt` to the algorithm's clock and works out
 * every letter's `NodeData` from that clock and the letter's index, not from the previous frame's
 * result. Algorithms are made by name: creators go into a registry, and `createTextAlgorithm`
 * looks one up, calls it and lets the new object load its settings from the same table.
 */
#include "z_text_algorithm.h"

#include <boost/format.hpp>
#include <cmath>

#include "z_node.h"
#include "z_readers.h"
#include "z_text_node.h"

namespace zest {
namespace {

constexpr float kPi = 3.1415927f;

float readNumber(const Lua::StackValue& table, const char* key) {
    return static_cast<float>(table[key].toNumber());
}

}  // namespace

// ---- move ------------------------------------------------------------------

std::string MoveTextAlgorithm::describe() const {
    // The keys are the ones `load` reads, so the two have to change together.
    return (boost::format("{ name = \"move\", dx = %1%, dy = %2%, mode = %3%, delay = %4%, "
                          "velocity = %5% }") %
            dx % dy % mode % delay % velocity)
        .str();
}

void MoveTextAlgorithm::load(const Lua::StackValue& t) {
    dx = readNumber(t, "dx");
    dy = readNumber(t, "dy");
    mode = t["mode"].toInt();
    delay = readNumber(t, "delay");
    velocity = readNumber(t, "velocity");
}

void MoveTextAlgorithm::apply(TextNode& node, float dt) {
    time_ += dt;
    const float len = std::sqrt(dx * dx + dy * dy);
    const int count = node.getLetterCount();
    for (int i = 0; i < count; ++i) {
        NodeData d;
        // Distance the letter has covered; each letter starts `delay` after the one before, and a
        // negative value means it has not started. With dx 3, dy 4, velocity 10, delay 0.1 and
        // time 0.4, letter 1 has covered 3 of 5, so `p` is 0.6.
        const float a = (time_ - static_cast<float>(i) * delay) * velocity;
        float p;
        if (len == 0.0f || a < 0.0f)
            p = 0.0f;  // a path of no length has nowhere to go: the letter keeps its place
        else if (a <= len)
            p = a / len;
        else
            p = 1.0f;
        // Mode 0 runs the path backwards: letters start displaced by (dx, dy) and arrive at their
        // own place. Other modes move them away from it.
        if (mode == 0) p = 1.0f - p;
        d.x = p * dx;
        d.y = p * dy;
        node.setLetterNodeData(i, d);
    }
}

TextAlgorithmPtr MoveTextAlgorithm::clone() const {
    return std::make_shared<MoveTextAlgorithm>(*this);
}

// ---- zoom ------------------------------------------------------------------

std::string ZoomTextAlgorithm::describe() const {
    return (boost::format("{ name = \"zoom\", scale = %1%, velocity = %2%, delay = %3% }") % scale %
            velocity % delay)
        .str();
}

void ZoomTextAlgorithm::load(const Lua::StackValue& t) {
    scale = readNumber(t, "scale");
    velocity = readNumber(t, "velocity");
    delay = readNumber(t, "delay");
}

void ZoomTextAlgorithm::apply(TextNode& node, float dt) {
    time_ += dt;
    const int count = node.getLetterCount();
    for (int i = 0; i < count; ++i) {
        NodeData d;
        const float theta = (time_ - static_cast<float>(i) * delay) * velocity;
        // One half-wave of the sine: the letter goes from 1 to `scale` at half of pi and back to
        // 1. Without the bounds the pulse would repeat and swing to the other side of 1.
        const float s =
            theta > 0.0f && theta < kPi ? std::sin(theta) * (scale - 1.0f) + 1.0f : 1.0f;
        d.hscale = s;
        d.vscale = s;
        node.setLetterNodeData(i, d);
    }
}

TextAlgorithmPtr ZoomTextAlgorithm::clone() const {
    return std::make_shared<ZoomTextAlgorithm>(*this);
}

// ---- wave ------------------------------------------------------------------

std::string WaveTextAlgorithm::describe() const {
    return (boost::format("{ name = \"wave\", amplitude = %1%, frequency = %2%, velocity = %3% }") %
            amplitude % frequency % velocity)
        .str();
}

void WaveTextAlgorithm::load(const Lua::StackValue& t) {
    amplitude = readNumber(t, "amplitude");
    frequency = readNumber(t, "frequency");
    velocity = readNumber(t, "velocity");
}

void WaveTextAlgorithm::apply(TextNode& node, float dt) {
    time_ += dt;
    const int count = node.getLetterCount();
    for (int i = 0; i < count; ++i) {
        NodeData d;
        // `velocity` acts here as a time offset per letter: at 0.1, letter 3 runs 0.3 ahead of
        // letter 0. The wave has no end.
        d.y = std::sin((static_cast<float>(i) * velocity + time_) * frequency) * amplitude;
        node.setLetterNodeData(i, d);
    }
}

TextAlgorithmPtr WaveTextAlgorithm::clone() const {
    return std::make_shared<WaveTextAlgorithm>(*this);
}

// ---- registry --------------------------------------------------------------

std::unordered_map<std::string, TextAlgorithmCreator>& textAlgorithmRegistry() {
    // Created on the first call, so it exists whenever a registration comes. The 100 is a starting
    // bucket count, not a limit.
    static std::unordered_map<std::string, TextAlgorithmCreator> registry(100);
    return registry;
}

bool registerTextAlgorithm(const std::string& name, TextAlgorithmCreator creator) {
    // `emplace` keeps an existing entry, so the first creator under a name stays and a duplicate
    // returns false.
    return textAlgorithmRegistry().emplace(name, std::move(creator)).second;
}

// Has to run before `createTextAlgorithm` can find these names; a second run changes nothing.
void registerBuiltinTextAlgorithms() {
    registerTextAlgorithm("wave", [] { return std::make_shared<WaveTextAlgorithm>(); });
    registerTextAlgorithm("zoom", [] { return std::make_shared<ZoomTextAlgorithm>(); });
    registerTextAlgorithm("move", [] { return std::make_shared<MoveTextAlgorithm>(); });
}

TextAlgorithmPtr createTextAlgorithm(const Lua::StackValue& table) {
    const std::string name = luaToString(table["name"]);
    auto found = textAlgorithmRegistry().find(name);
    // An unknown name gives a null pointer, which the caller has to check for.
    if (found == textAlgorithmRegistry().end()) return TextAlgorithmPtr();
    TextAlgorithmPtr algorithm = found->second();
    if (algorithm) algorithm->load(table);
    return algorithm;
}

}  // namespace zest
