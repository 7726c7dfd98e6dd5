/*
 * Keeps a text as a row of letter nodes and redraws them each frame. Setting the text wraps it and
 * rebuilds all letters through layout; each letter stands at its laid-out place and holds the
 * glyph as its child. On update the algorithm writes new records to the glyphs, leaving the
 * letters' own positions alone, and the letters are updated after it. Letters link back to this
 * node, so releaseLetters must run before they are dropped.
 */
#include "z_text_node.h"

#include "z_core.h"
#include "z_node_factory.h"
#include "z_readers.h"
#include "z_text_algorithm.h"

namespace zest {

TextNode::TextNode() = default;

// The font handle is copied, but letters and algorithm are duplicated: with a shared algorithm,
// both nodes would advance the same time and it would run twice as fast.
TextNode::TextNode(const TextNode& other)
    : Node(other),
      text_(other.text_),
      font_(other.font_),
      maxWidth_(other.maxWidth_),
      vAlign_(other.vAlign_),
      hAlign_(other.hAlign_),
      width_(other.width_),
      height_(other.height_),
      lineCount_(other.lineCount_),
      vividLetters_(other.vividLetters_) {
    letters_.reserve(other.letters_.size());
    for (const NodePtr& letter : other.letters_) {
        NodePtr copy = letter->copy(true);
        copy->setParent(this);
        letters_.push_back(copy);
    }
    if (other.algorithm_) algorithm_ = other.algorithm_->clone();
}

TextNode::~TextNode() { releaseLetters(); }

// Uses new because std::make_shared cannot reach the private copy constructor.
NodePtr TextNode::clone() const { return NodePtr(new TextNode(*this)); }

// Font, alignment, maximum width and vivid_letters must be read before setText, which lays the
// text out with them at once.
void TextNode::loadSpecific(const Lua::StackValue& t) {
    font_ = zest::getFont(luaToString(t["font"]), true);
    hAlign_ = t["h_al"].toInt();
    vAlign_ = t["v_al"].toInt();
    maxWidth_ = static_cast<float>(t["max_width"].toNumber());
    vividLetters_ = t["vivid_letters"].toBool();
    setText(luaToString(t["text"]));
    Lua::StackValue algorithm = t["algorithm"];
    algorithm_ = algorithm.isTable() ? createTextAlgorithm(algorithm) : TextAlgorithmPtr();
}

void TextNode::updateSelf() {
    if (algorithm_) algorithm_->apply(*this, getFrameDelta());
    for (const NodePtr& letter : letters_) letter->update(true);
}

void TextNode::renderSelf() {
    for (const NodePtr& letter : letters_) {
        letter->updateTransform(true);
        letter->render(true);
    }
}

void TextNode::setText(const std::string& text) { setWideText(toWide(text)); }

// A maximum width of 0 or less turns wrapping off. The algorithm is not touched, so its time runs
// on across a change of text.
void TextNode::setWideText(const WideString& text) {
    text_ = text;
    if (font_ && maxWidth_ > 0.0f) text_ = wrapText(*font_, text_, maxWidth_);
    layout();
}

float TextNode::measureLine(const WideString& s, std::size_t start, bool skipLeadingSpaces) const {
    return font_ ? zest::measureLine(*font_, s, start, skipLeadingSpaces) : 0.0f;
}

// The index counts letters, not characters: line feeds and characters without a glyph have no
// letter.
void TextNode::setLetterNodeData(int index, const NodeData& data) {
    if (index < 0 || index >= getLetterCount()) return;
    if (NodePtr glyph = letters_[static_cast<std::size_t>(index)]->getChild(0))
        glyph->setNodeData(data);
}

// A letter that has meanwhile been given another parent keeps that link.
void TextNode::releaseLetters() {
    for (const NodePtr& letter : letters_)
        if (letter->getParent() == this) letter->setParent(nullptr);
    letters_.clear();
}

void TextNode::layout() {
    releaseLetters();
    if (!font_) return;
    const TextLayout l = layoutText(*font_, text_, hAlign_, vAlign_);
    letters_.reserve(l.glyphs.size());
    for (const GlyphPlacement& p : l.glyphs) {
        NodePtr letter = createEmptyNode();
        // The hot spot goes onto the font's image first, so the glyph's copy
        // of it carries it along.
        font_->image().setHotSpot(p.hotX, p.hotY);
        NodePtr glyph = font_->createGlyphNode(p.ch);
        letter->setLayer(layer_, true);
        letter->setZ(p.z);
        glyph->setPixelSnap(vividLetters_);
        // The letter stands at the hot spot, so the cell's top-left corner
        // lands on (x, y).
        letter->setPosition(p.x + p.hotX, p.y + p.hotY, true);
        // setLetterNodeData finds the glyph as child 0, so nothing may be added to the letter
        // before it.
        letter->addChild(glyph, true);
        // Only the parent link is set; the letter is not added to this node's children, which is
        // why updateSelf and renderSelf go through letters_.
        letter->setParent(this);
        letters_.push_back(letter);
    }
    width_ = l.width;
    height_ = l.height;
    lineCount_ = l.lineCount;
}

NodePtr createTextNode() { return std::make_shared<TextNode>(); }

}  // namespace zest
