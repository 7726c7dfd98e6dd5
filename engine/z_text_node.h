// The text node (node type 4): a text in a bitmap font, wrapped at word
// boundaries to a maximum width, each line aligned around the node's x and
// the block around its y. Every drawn glyph becomes a letter: a group node
// holding the glyph's image node. The letters are the text node's own, not
// its children: it updates and draws them itself, and a text algorithm may
// move and scale them one by one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "z_fnt.h"
#include "z_node.h"
#include "z_text_layout.h"
#include "z_unicode.h"

namespace zest {

class TextAlgorithm;
using TextAlgorithmPtr = std::shared_ptr<TextAlgorithm>;

class TextNode : public Node {
public:
    // Empty text, no font, no letters, no algorithm.
    TextNode();
    // Letters may outlive the node through other handles; their link to it
    // is cleared.
    ~TextNode() override;

    // Same text, font, settings and sizes; copies of the letters and of the
    // algorithm, which goes on from the same time.
    NodePtr clone() const override;
    // `font`, `h_al`, `v_al`, `max_width`, `vivid_letters`, `text`,
    // `algorithm`.
    void loadSpecific(const Lua::StackValue& table) override;
    // Runs the algorithm for the frame, then updates the letters.
    void updateSelf() override;
    // Draws the letters in text order with the node's current world record.
    void renderSelf() override;

    // UTF-8 text; see setWideText.
    void setText(const std::string& text);
    // Stores the text, wraps it when a font is set and max width > 0, and
    // lays it out. Without a font the text is only stored.
    void setWideText(const WideString& text);
    // The text as laid out (with the line feeds wrapping inserted).
    const WideString& getWideText() const { return text_; }

    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    int getLineCount() const { return lineCount_; }
    FontPtr getFont() const { return font_; }

    // The width of one line of s from `start` in this node's font (0
    // without a font).
    float measureLine(const WideString& s, std::size_t start, bool skipLeadingSpaces) const;

    int getLetterCount() const { return static_cast<int>(letters_.size()); }
    // The letter group nodes in text order; each holds its glyph node.
    const std::vector<NodePtr>& getLetters() const { return letters_; }
    // Replaces the local record of the glyph of letter `index`; any other
    // index is ignored.
    void setLetterNodeData(int index, const NodeData& data);

    const TextAlgorithmPtr& getAlgorithm() const { return algorithm_; }

private:
    TextNode(const TextNode& other);

    void layout();
    void releaseLetters();

    WideString text_;
    FontPtr font_;
    float maxWidth_ = 0;
    int vAlign_ = 0;
    int hAlign_ = 0;
    float width_ = 0;
    float height_ = 0;
    int lineCount_ = 0;
    bool vividLetters_ = false;
    std::vector<NodePtr> letters_;
    TextAlgorithmPtr algorithm_;
};

using TextNodePtr = std::shared_ptr<TextNode>;

// The node factory's creator of type 4: a new, unloaded text node.
NodePtr createTextNode();

}  // namespace zest
