// Window 47, the final window: a scroll with a short closing text, opened by
// the city over the view window. The view (its small panel slid away) and
// the city take no input until it has closed.
#pragma once

#include "shell/dialog.h"
#include "z_text_node.h"

namespace frontend {
namespace A47_FINAL {

// Always true.
bool open();
void onOk();
void beginClose();

// What tests read.
const shell::Dialog& dialog();
zest::TextNodePtr text();

}  // namespace A47_FINAL
}  // namespace frontend
