#include "z_gui_factory.h"

#include <boost/format.hpp>

#include "z_gui_button.h"
#include "z_gui_checkbox.h"
#include "z_gui_edit.h"
#include "z_gui_list.h"
#include "z_gui_menu.h"
#include "z_gui_slider.h"
#include "z_gui_text.h"
#include "z_log.h"
#include "z_node_nesting.h"

namespace zest {

namespace {

// Room for every type the engine and the game are likely to register.
constexpr std::size_t kBucketHint = 100;

template <class T>
ElementPtr createElement(const Lua::StackValue& table) {
    return ElementPtr(new T(table));
}

// GUI[name]; nil when there is no GUI table at all, so that a missing
// table reads like a missing entry.
Lua::StackValue guiDescriptor(const std::string& name) {
    Lua::StackValue table = Lua::State::instance().global("GUI");
    return table.isTable() ? table[name] : table;
}

GuiType descriptorType(const Lua::StackValue& entry) { return entry["type"].toInt(); }

}  // namespace

GuiFactory& GuiFactory::instance() {
    static GuiFactory factory;
    return factory;
}

GuiFactory::GuiFactory() : creators_(kBucketHint) {
    registerType(kGuiButton, &createElement<Gui::Button>);
    registerType(kGuiList, &createElement<Gui::List>);
    registerType(kGuiSlider, &createElement<Gui::Slider>);
    registerType(kGuiCheckBox, &createElement<Gui::CheckBox>);
    registerType(kGuiEdit, &createElement<Gui::Edit>);
    registerType(kGuiMenu, &createElement<Gui::Menu>);
    registerType(kGuiText, &createElement<Gui::Text>);
}

void GuiFactory::registerType(GuiType type, ElementCreator creator) {
    creators_.emplace(type, std::move(creator));
}

ElementPtr GuiFactory::create(GuiType type, const Lua::StackValue& table) const {
    auto it = creators_.find(type);
    if (it == creators_.end()) {
        ZLOGF(kLogCritical,
              boost::format("gui element with id %1% not registered in factory") % type);
        return ElementPtr();
    }
    return it->second(table);
}

namespace {

// GUI[name] made by the factory when it is a table of the wanted type (any
// type when `wanted` is null) with its node data; otherwise logged and empty.
ElementPtr createNamedElement(const std::string& name, const GuiType* wanted) {
    DescriptorNesting nesting("gui element", name);
    if (!nesting.entered()) return ElementPtr();
    Lua::StackValue entry = guiDescriptor(name);
    if (!entry.isTable()) {
        ZLOGF(kLogError, boost::format("gui element [%1%] not found") % name);
        return ElementPtr();
    }
    const GuiType found = descriptorType(entry);
    if (wanted && found != *wanted) {
        ZLOGF(kLogError, boost::format("gui element [%1%] has type %2%, required type %3%") % name %
                             found % *wanted);
        return ElementPtr();
    }
    // Without it the element has no place on its screen; it is left out
    // rather than shown at the corner or ending the game.
    if (!entry["node_data"].isTable()) {
        ZLOGF(kLogError,
              boost::format("gui element [%1%] has no node_data table; it is skipped") % name);
        return ElementPtr();
    }
    return GuiFactory::instance().create(found, entry);
}

}  // namespace

ElementPtr createGuiElement(const std::string& name) { return createNamedElement(name, nullptr); }

ElementPtr createTypedGuiElement(GuiType type, const std::string& name) {
    return createNamedElement(name, &type);
}

}  // namespace zest
