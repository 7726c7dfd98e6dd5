// How a dialog gets its buttons: one GUI menu made by name, and its items
// fetched by name as the element class the dialog binds.
#pragma once

#include <memory>
#include <string>

#include "z_gui_menu.h"

namespace frontend {

using MenuPtr = std::shared_ptr<zest::Gui::Menu>;

// GUI[name] with all its items, when that descriptor is a menu (type 6). A
// missing descriptor or one of another type is logged by the engine and
// gives an empty handle, which the dialog checks.
MenuPtr createWindowMenu(const std::string& name);

// The menu's item of that name as a `T` (Gui::Button, Gui::Edit,
// Gui::CheckBox, Gui::List). Empty without a menu, without such an item, and
// when the item is of another class: a dialog never drives a check box as if
// it were a button.
template <class T>
std::shared_ptr<T> getMenuItem(const MenuPtr& menu, const std::string& name) {
    if (!menu) return std::shared_ptr<T>();
    return std::dynamic_pointer_cast<T>(menu->getItem(name));
}

}  // namespace frontend
