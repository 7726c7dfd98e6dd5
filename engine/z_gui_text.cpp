/*
 * Makes the label's text node from its table and adds it as a child; an empty `text` leaves the
 * node's own text standing.
 */
#include "z_gui_text.h"

#include "z_node_factory.h"
#include "z_readers.h"

namespace zest {
namespace Gui {

Text::Text(const Lua::StackValue& table) : Element(table) {
    textNode_ = std::dynamic_pointer_cast<TextNode>(
        createTypedNode(kNodeTypeText, luaToString(table["text_node"])));
    const std::string text = luaToString(table["text"]);
    if (textNode_ && !text.empty()) textNode_->setText(text);
    addChild(textNode_, true);
}

}  // namespace Gui
}  // namespace zest
