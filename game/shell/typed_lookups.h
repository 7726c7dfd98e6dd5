// Typed handles to new nodes and buttons made from their NODES or GUI
// descriptors by name, so that a screen can set a text, fire particles or
// bind a click without casting. Each call makes a new, independent object;
// nothing is looked up in a scene.
#pragma once

#include <string>

#include "z_gui_button.h"
#include "z_gui_list.h"
#include "z_image_node.h"
#include "z_particle_node.h"
#include "z_text_node.h"

namespace shell {

// A text node, loaded from NODES[name] when that descriptor is of the text
// type. A descriptor of another type or a missing one is logged and gives an
// unloaded text node (empty text): never an empty handle.
zest::TextNodePtr getTextNode(const std::string& name);
// The same for an image node (no picture when not loaded).
std::shared_ptr<zest::ImageNode> getImageNode(const std::string& name);
// The same for a particle node (no particle system when not loaded).
std::shared_ptr<zest::ParticleNode> getParticleNode(const std::string& name);

// A button made from GUI[name]. A descriptor of another type or a missing
// one is logged and gives an empty handle, which callers binding a click or
// adding the button to a tree must check.
zest::Gui::ButtonPtr getButton(const std::string& name);
// The same for a list (GUI type 2).
std::shared_ptr<zest::Gui::List> getGuiList(const std::string& name);

// True when the two texts differ in any character or in length.
bool stringsDiffer(const std::string& text, const char* other);

}  // namespace shell
