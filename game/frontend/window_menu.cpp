#include "frontend/window_menu.h"

#include "z_gui_factory.h"

namespace frontend {

MenuPtr createWindowMenu(const std::string& name) {
    // The factory made the element from a type-6 descriptor, so the class is
    // the engine's menu.
    return std::dynamic_pointer_cast<zest::Gui::Menu>(
        zest::createTypedGuiElement(zest::kGuiMenu, name));
}

}  // namespace frontend
