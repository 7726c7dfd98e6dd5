// The GUI factory: one registry from GuiType numbers to element creators,
// and the creation of elements by their GUI name. A miss is logged and
// answered with an empty handle, which the caller checks.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "z_gui.h"

namespace zest {

class GuiFactory {
public:
    // Makes a new element of one class from its descriptor table.
    using ElementCreator = std::function<ElementPtr(const Lua::StackValue&)>;

    // The one registry, made at its first use with the types 1 to 7.
    static GuiFactory& instance();

    // The creator's element; empty (and logged) when the type has none.
    ElementPtr create(GuiType type, const Lua::StackValue& table) const;
    bool isRegistered(GuiType type) const { return creators_.count(type) != 0; }

private:
    GuiFactory();
    GuiFactory(const GuiFactory&) = delete;
    GuiFactory& operator=(const GuiFactory&) = delete;

    void registerType(GuiType type, ElementCreator creator);

    std::unordered_map<GuiType, ElementCreator> creators_;
};

// GUI[name], of the class its descriptor names; empty (and logged) when it
// is missing, has no node_data table or lies past the nesting limit
// (z_node_nesting.h).
ElementPtr createGuiElement(const std::string& name);
// GUI[name] when its descriptor has exactly `type`, so that the caller may
// use it as that class; empty (and logged) otherwise, and in the cases of
// createGuiElement.
ElementPtr createTypedGuiElement(GuiType type, const std::string& name);

}  // namespace zest
