// The menu: groups the elements of one window so that the window makes one
// element by name and drives all its items with one call.
#pragma once

#include <string>
#include <vector>

#include "z_gui.h"

namespace zest {
namespace Gui {

// The descriptor's array part names the items' GUI entries.
class Menu : public Element {
public:
    explicit Menu(const Lua::StackValue& table);

    // The item of that name; the last one when several share it; empty when
    // none.
    ElementPtr getItem(const std::string& name) const;
    const std::vector<ElementPtr>& getItems() const { return items_; }

protected:
    // Drives every item, in list order.
    void process() override;

private:
    std::vector<ElementPtr> items_;
};

}  // namespace Gui
}  // namespace zest
