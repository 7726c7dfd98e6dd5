// Window 32, the building info: opened by a click on a built building of the
// city, it shows the building's picture, its name and description, and the
// big icons of the resources it yields, in the order food, defence, culture,
// each on its back with the total it yields (with its lower level) under it. A normal dialog with
// its own sounds and one ok button; it covers whatever screen lies below the city scene (the view,
// else the city map or the main menu), whose panels make way, and the city takes no input while it
// stands.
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
    // Big resource icons, or "noimage" nodes where fewer resources come;
    // behind each icon its back carrying the total (none where no icon is).
    std::array<zest::NodePtr, 3> resources, backs;
    std::array<zest::TextNodePtr, 3> totals;
};

// A resource a building yields: its big icon and the building's total of it.
struct Yield {
    const char* icon = nullptr;
    int total = 0;
};
// The resources a building yields by its totals, in the order food, defence,
// culture; `count` of them.
std::array<Yield, 3> yieldsOf(int building, int& count);

// Opens for a building of `BuildingId`; true.
bool open(int building);
void onOk();
void beginClose();

shell::Dialog& dialog();
const BuildInfo& info();

}  // namespace A32_BUILD_INFO
}  // namespace city_windows
