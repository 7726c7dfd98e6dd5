#include "z_gui_factory.h"

#include <boost/format.hpp>

#include "z_gui_button.h"
#include "z_gui_edit.h"
#include "z_gui_menu.h"
#include "z_log.h"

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
        ZLOGF(kLogCritical, boost::format("gui element with id %1% not registered in factory") % type);
        return ElementPtr();
    }
    return it->second(table);
}

ElementPtr createGuiElement(const std::string& name) {
    Lua::StackValue entry = guiDescriptor(name);
    if (!entry.isTable()) {
        ZLOGF(kLogError, boost::format("gui element [%1%] not found") % name);
        return ElementPtr();
    }
    return GuiFactory::instance().create(descriptorType(entry), entry);
}

ElementPtr createTypedGuiElement(GuiType type, const std::string& name) {
    Lua::StackValue entry = guiDescriptor(name);
    if (!entry.isTable()) {
        ZLOGF(kLogError, boost::format("gui element [%1%] not found") % name);
        return ElementPtr();
    }
    const GuiType found = descriptorType(entry);
    if (found != type) {
        ZLOGF(kLogError, boost::format("gui element [%1%] has type %2%, required type %3%") % name %
                             found % type);
        return ElementPtr();
    }
    return GuiFactory::instance().create(type, entry);
}

}  // namespace zest
