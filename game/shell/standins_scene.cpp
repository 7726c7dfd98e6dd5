// STAND-INS: see standins_scene.h.
#include "shell/standins_scene.h"

#include <utility>

namespace zest {

namespace {
// A static inside the function is built at its first use, so a maker can be set whatever order the
// files' own statics are built in.
std::function<NodePtr(const std::string&)>& maker() {
    static std::function<NodePtr(const std::string&)> m;
    return m;
}
}  // namespace

NodePtr createNode(const std::string& name) {
    if (maker()) return maker()(name);
    // A new node per call; the name is dropped.
    return std::make_shared<Node>();
}

void setStandInNodeMaker(std::function<NodePtr(const std::string&)> m) { maker() = std::move(m); }

void addToScene(const NodePtr&, bool) {}
void removeFromScene(const NodePtr&, bool) {}

}  // namespace zest
