/*
 * Fits a folder's path on one line by dropping leading folders until the rest can be shrunk to
 * fit, then scales the text.
 */
#include "frontend/folder_line.h"

#include <algorithm>

#include "shell/typed_lookups.h"

namespace frontend {

namespace {

// Below this the folder would be too small to read.
constexpr float kSmallestScale = 0.7f;

void setScale(zest::Node& node, float scale) {
    zest::NodeData data = node.getBase();
    data.hscale = data.vscale = scale;
    node.setNodeData(data);
}

}  // namespace

void fitFolderLine(zest::TextNode& text, const std::string& folder) {
    std::string shown = folder;
    text.setText(shown);
    while (text.getWidth() * kSmallestScale > kFolderLineWidth) {
        // "/home/ann/game" becomes ".../ann/game"; the next search starts at 4, past the slash
        // kept after the dots, so each cut drops one more folder.
        const std::string::size_type cut = shown.find('/', shown.compare(0, 3, "...") == 0 ? 4 : 1);
        if (cut == std::string::npos) break;
        shown = "..." + shown.substr(cut);
        text.setText(shown);
    }
    const float width = text.getWidth();
    // A width of 700 gives 0.8; a last folder that is still too wide stays at 0.7.
    if (width > kFolderLineWidth)
        setScale(text, std::max(kSmallestScale, kFolderLineWidth / width));
}

zest::TextNodePtr addFolderLine(const shell::Dialog& d, const std::string& name,
                                const std::string& folder) {
    zest::TextNodePtr text = shell::getTextNode(name);
    fitFolderLine(*text, folder);
    if (d.window) d.window->addChild(text, false);
    return text;
}

}  // namespace frontend
