#include "shell/typed_lookups.h"

#include "z_gui_factory.h"
#include "z_node_factory.h"

namespace shell {

namespace {

// The engine registers its own classes for the types 1, 3 and 4 before
// anything else can, so the cast never fails and the handle is never empty.
template <class T>
std::shared_ptr<T> typedNode(zest::NodeType type, const std::string& name) {
    return std::dynamic_pointer_cast<T>(zest::createTypedNode(type, name));
}

}  // namespace

zest::TextNodePtr getTextNode(const std::string& name) {
    return typedNode<zest::TextNode>(zest::kNodeTypeText, name);
}

std::shared_ptr<zest::ImageNode> getImageNode(const std::string& name) {
    return typedNode<zest::ImageNode>(zest::kNodeTypeImage, name);
}

std::shared_ptr<zest::ParticleNode> getParticleNode(const std::string& name) {
    return typedNode<zest::ParticleNode>(zest::kNodeTypeParticle, name);
}

zest::Gui::ButtonPtr getButton(const std::string& name) {
    return std::dynamic_pointer_cast<zest::Gui::Button>(
        zest::createTypedGuiElement(zest::kGuiButton, name));
}

std::shared_ptr<zest::Gui::List> getGuiList(const std::string& name) {
    return std::dynamic_pointer_cast<zest::Gui::List>(
        zest::createTypedGuiElement(zest::kGuiList, name));
}

bool stringsDiffer(const std::string& text, const char* other) { return text != other; }

}  // namespace shell
