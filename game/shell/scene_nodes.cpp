/*
 * Makes nodes by name through one replaceable function. While a maker is set, its result is
 * returned as it comes; otherwise the engine's factory builds the node.
 */
#include "shell/scene_nodes.h"

#include <utility>

#include "shell/module_state.h"
#include "z_node_factory.h"

namespace shell {

namespace {
std::function<zest::NodePtr(const std::string&)>& maker() {
    static shell::ModuleState<std::function<zest::NodePtr(const std::string&)>> m;
    return *m;
}
}  // namespace

zest::NodePtr createSceneNode(const std::string& name) {
    if (maker()) return maker()(name);
    return zest::createNode(name);
}

void setSceneNodeMaker(std::function<zest::NodePtr(const std::string&)> m) {
    maker() = std::move(m);
}

}  // namespace shell
