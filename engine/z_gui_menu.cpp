#include "z_gui_menu.h"

#include "z_gui_factory.h"
#include "z_readers.h"

namespace zest {
namespace Gui {

Menu::Menu(const Lua::StackValue& table) : Element(table) {
    const int n = table.length();
    for (int i = 1; i <= n; ++i) {
        // A missing item has been logged by the factory; the menu goes on
        // without it.
        ElementPtr item = createGuiElement(luaToString(table[i]));
        if (!item) continue;
        items_.push_back(item);
        addChild(item, true);
    }
}

ElementPtr Menu::getItem(const std::string& name) const {
    ElementPtr found;
    for (const ElementPtr& item : items_)
        if (item->getName() == name) found = item;
    return found;
}

void Menu::process() {
    for (const ElementPtr& item : items_) item->processInput();
}

}  // namespace Gui
}  // namespace zest
