// Window 32, the building info: opened by a click on a built building of the
// city, it shows the building's picture, its name and description, and the
// big icons of the resources it yields (its totals with its lower level), in
// the order food, defence, culture. A normal dialog with its own sounds and
// one ok button; it covers whatever screen lies below the city scene (the
// view, else the city map or the main menu), whose panels make way, and the
// city takes no input while it stands.
#pragma once

#include <array>
#include <string>

#include "shell/dialog.h"
#include "z_gui_button.h"
#include "z_node.h"
#include "z_text_node.h"

namespace city_windows {
namespace A32_BUILD_INFO {

struct BuildInfo {
    int building = 0;
    std::string name;  // as in "mill_1"
    zest::Gui::ButtonPtr ok;
    zest::NodePtr picture;
    zest::TextNodePtr title, description;
    // Big resource icons, or "noimage" nodes where fewer resources come.
    std::array<zest::NodePtr, 3> resources;
};

// The resources a building yields by its totals, in the order food, defence,
// culture: the names of their big icons.
std::array<const char*, 3> yieldedIcons(int building, int& count);

// Opens for a building of `BuildingId`; true.
bool open(int building);
void onOk();
void beginClose();

shell::Dialog& dialog();
const BuildInfo& info();

}  // namespace A32_BUILD_INFO
}  // namespace city_windows
