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
#include "z_readers.h"
#include "z_text_node.h"
#include "z_texture.h"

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

NodeFactory::NodeFactory() { registerEngineTypes(); }

void NodeFactory::restoreEngineTypes() {
    creators_.clear();
    registerEngineTypes();
}

// The engine's node types, in type order. Each node unit provides the creator
// of its class (a free function returning a new, unloaded node) and registers
// it on its own line below, for example
//     registerType(kNodeTypeImage, &createImageNode);
// keeping the comment line between the types, so that units added side by
// side never touch the same lines.
void NodeFactory::registerEngineTypes() {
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

// Prototypes: a node built from a NODES entry is kept, and the next node of
// that name is a copy of it instead of a second load (bursts of debris make
// dozens of one entry in a frame). Only entries whose load is plain data are
// kept: plain and image nodes without an effect (an effect's load draws
// random numbers, which a copy would repeat) and without children (whose
// own entries could change unseen). The tables a load reads are anchored:
// when a global NODES, FX, IMAGES or TEXTURES is another table (the content
// was read again) or a texture was freed (a kept picture's handle may be
// gone), every prototype goes, and an entry replaced by another table drops
// its own.
struct Prototype {
    Lua::Anchor entry;
    NodePtr node;
};

constexpr const char* kPrototypeTables[] = {"NODES", "FX", "IMAGES", "TEXTURES"};
constexpr int kPrototypeTableCount = 4;

struct PrototypeCache {
    Lua::Anchor tables[kPrototypeTableCount];
    int textureGeneration = 0;
    std::unordered_map<std::string, Prototype> byName;
};

// Never destroyed: its anchors must not outlive the Lua state at exit.
PrototypeCache& prototypeCache() {
    static PrototypeCache* cache = new PrototypeCache();
    return *cache;
}

// Drops every prototype unless the descriptor tables and the textures are
// those they were built from.
void checkPrototypeSources() {
    PrototypeCache& cache = prototypeCache();
    Lua::State& lua = Lua::State::instance();
    bool same = cache.textureGeneration == textureGeneration();
    for (int i = 0; i < kPrototypeTableCount && same; ++i)
        same = cache.tables[i].holds(lua.global(kPrototypeTables[i]));
    if (same) return;
    cache.byName.clear();
    cache.textureGeneration = textureGeneration();
    for (int i = 0; i < kPrototypeTableCount; ++i)
        cache.tables[i] = Lua::Anchor(lua.global(kPrototypeTables[i]));
}

bool isPlainData(const Lua::StackValue& entry) {
    const NodeType type = descriptorType(entry);
    if (type != kNodeTypePlain && type != kNodeTypeImage) return false;
    const Lua::StackValue fx = entry["fx"];
    if (!fx.isNil() && !luaToString(fx).empty()) return false;
    const Lua::StackValue children = entry["children"];
    return !children.isTable() || children.length() == 0;
}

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
    checkPrototypeSources();
    PrototypeCache& cache = prototypeCache();
    auto kept = cache.byName.find(name);
    if (kept != cache.byName.end()) {
        if (kept->second.entry.holds(entry)) return kept->second.node->copy(true);
        cache.byName.erase(kept);
    }
    NodePtr node = createNodeOfType(descriptorType(entry));
    node->load(entry);
    if (isPlainData(entry)) cache.byName[name] = Prototype{Lua::Anchor(entry), node->copy(true)};
    return node;
}

}  // namespace

void dropNodePrototypes() { prototypeCache().byName.clear(); }

int nodePrototypeCount() { return static_cast<int>(prototypeCache().byName.size()); }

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
