#include "z_node_factory.h"

#include <boost/format.hpp>

#include "z_flash_node.h"
#include "z_image_node.h"
#include "z_lightning_node.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_mesh_node.h"
#include "z_node_nesting.h"
#include "z_particle_node.h"
#include "z_text_node.h"

namespace zest {

namespace {

// The type of a descriptor: a number truncated to an integer, absent = 0.
NodeType descriptorType(const Lua::StackValue& entry) { return entry["type"].toInt(); }

}  // namespace

NodePtr createPlainNode() { return NodePtr(new Node()); }

NodeFactory& NodeFactory::instance() {
    static NodeFactory factory;
    return factory;
}

// The engine's node types, in type order. Each node unit provides the creator
// of its class (a free function returning a new, unloaded node) and registers
// it on its own line below, for example
//     registerType(kNodeTypeImage, &createImageNode);
// keeping the comment line between the types, so that units added side by
// side never touch the same lines.
NodeFactory::NodeFactory() {
    registerType(kNodeTypePlain, &createPlainNode);
    // kNodeTypeImage (1)
    registerType(kNodeTypeImage, &createImageNode);
    // kNodeTypeAnim (2)
    registerType(kNodeTypeAnim, &createAnimNode);
    // kNodeTypeParticle (3)
    registerType(kNodeTypeParticle, &createParticleNode);
    // kNodeTypeText (4)
    registerType(kNodeTypeText, &createTextNode);
    // kNodeTypeMesh (5)
    registerType(kNodeTypeMesh, &createMeshNode);
    // kNodeTypeFlash (6)
    registerType(kNodeTypeFlash, &createFlashNode);
    // kNodeTypeLightning (7)
    registerType(kNodeTypeLightning, &createLightningNode);
}

bool NodeFactory::registerType(NodeType type, NodeCreator creator) {
    if (!creator || creators_.count(type)) return false;
    creators_.emplace(type, std::move(creator));
    return true;
}

bool NodeFactory::isRegistered(NodeType type) const { return creators_.count(type) != 0; }

NodePtr NodeFactory::create(NodeType type) const {
    auto it = creators_.find(type);
    if (it == creators_.end()) {
        ZLOGF(kLogCritical, boost::format("node with id %1% not registered in factory") % type);
        return NodePtr();
    }
    return it->second();
}

bool registerNodeType(NodeType type, NodeCreator creator) {
    return NodeFactory::instance().registerType(type, std::move(creator));
}

NodePtr createNodeOfType(NodeType type) {
    NodePtr node = NodeFactory::instance().create(type);
    return node ? node : createPlainNode();
}

NodePtr createEmptyNode() { return createPlainNode(); }

namespace {

// NODES[name] loaded into a node of its own class; empty when the entry lies
// past the nesting limit (logged by the nesting).
NodePtr loadNamedNode(const std::string& name) {
    DescriptorNesting nesting("node", name);
    if (!nesting.entered()) return NodePtr();
    Lua::StackValue entry = Lua::descriptorEntry("NODES", name);
    if (!entry.isTable()) {
        ZLOGF(kLogError, boost::format("node [%1%] not found") % name);
        return createPlainNode();
    }
    NodePtr node = createNodeOfType(descriptorType(entry));
    node->load(entry);
    return node;
}

}  // namespace

NodePtr createNode(const std::string& name) {
    NodePtr node = loadNamedNode(name);
    return node ? node : createPlainNode();
}

NodePtr createChildNode(const std::string& name) { return loadNamedNode(name); }

NodePtr createTypedNode(NodeType type, const std::string& name) {
    NodePtr node = createNodeOfType(type);
    DescriptorNesting nesting("node", name);
    if (!nesting.entered()) return node;
    Lua::StackValue entry = Lua::descriptorEntry("NODES", name);
    if (!entry.isTable()) {
        ZLOGF(kLogError, boost::format("node [%1%] not found") % name);
        return node;
    }
    const NodeType found = descriptorType(entry);
    if (found != type) {
        ZLOGF(kLogError,
              boost::format("node [%1%] has type %2%, required type %3%") % name % found % type);
        return node;
    }
    node->load(entry);
    return node;
}

}  // namespace zest
