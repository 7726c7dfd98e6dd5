// The text label: an element that shows one text node.
#pragma once

#include "z_gui.h"
#include "z_text_node.h"

namespace zest {
namespace Gui {

// `text_node` (a NODES text node) and `text`.
class Text : public Element {
public:
    explicit Text(const Lua::StackValue& table);

    const TextNodePtr& textNode() const { return textNode_; }

private:
    TextNodePtr textNode_;
};

}  // namespace Gui
}  // namespace zest
