// A folder named on one line of a window's plate (the failed save's notice,
// the question before leaving unsaved): drawn smaller when it is too wide,
// and, when even the smallest size does not fit, without its first folders
// ("..." stands for them), the game's own folder last of all.
#pragma once

#include <string>

#include "shell/dialog.h"
#include "z_text_node.h"

namespace frontend {

// The widest a folder's line may be on its plate.
constexpr float kFolderLineWidth = 560.0f;

// `text` shows `folder` within kFolderLineWidth.
void fitFolderLine(zest::TextNode& text, const std::string& folder);

// The text node `name` showing `folder`, fitted, added under the dialog's
// window after what it already holds.
zest::TextNodePtr addFolderLine(const shell::Dialog& d, const std::string& name,
                                const std::string& folder);

}  // namespace frontend
