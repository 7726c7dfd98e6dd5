/*
 * Records what a frame draws, node by node, and searches that record for faults a player could
 * see. CheckingPlatform brackets a drawing with FrameRecorder's start and stop and makes the
 * recorder zest's render watcher in between. The recorder keeps a stack of the nodes being drawn
 * and credits each visible quad to them, while the quads of texts are held back, so that the
 * pixels read afterwards show only what lies behind the words. The find functions then compare
 * boxes, draw order and colours in the finished record and return one line per fault.
 */
#include "support/content_check.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cmath>

#include "z_cursor.h"
#include "z_image_node.h"
#include "z_text_layout.h"
#include "z_text_node.h"
#include "z_texture.h"
#include "z_unicode.h"

namespace testing_support {

namespace {

// A quad this faint is not seen.
constexpr std::uint32_t kVisibleAlpha = 16;

// Alpha is the top byte of the colour. One corner at 16 of 255 or more is enough, so a quad that
// fades out towards one side still counts as seen.
bool visible(const zest::platform::Quad& q) {
    for (const zest::platform::Vertex& v : q.v)
        if ((v.col >> 24) >= kVisibleAlpha) return true;
    return false;
}

// The node is `top` or lies in its tree.
bool within(const zest::Node* node, const zest::Node* top) {
    // The walk starts at the node itself, so a node lies within itself, and a null node lies in
    // nothing. It follows live parent pointers: the record keeps bare node pointers, so the checks
    // must run while the recorded nodes still exist.
    for (const zest::Node* n = node; n; n = n->getParent())
        if (n == top) return true;
    return false;
}

const zest::Node* rootOf(const zest::Node& node) {
    const zest::Node* n = &node;
    while (n->getParent()) n = n->getParent();
    return n;
}

// Line breaks become spaces so that a fault stays on one line. A text longer than 48 bytes is cut
// to 45 plus three dots, 48 again.
std::string label(const DrawnPart& p) {
    std::string t = p.text;
    std::replace(t.begin(), t.end(), '\n', ' ');
    if (t.size() > 48) t = t.substr(0, 45) + "...";
    return "text \"" + t + "\" of " + p.name;
}

// The node's entry, or the nearest named ancestor's: what a fault names.
std::string nameOf(const zest::Node& node) {
    // The quotes matter to CheckRules::excepted, which strips them from a plain entry name. A
    // nameless part keeps its whole phrase there, since that begins with a letter and not with a
    // quote.
    if (!node.getId().empty()) return "\"" + node.getId() + "\"";
    for (const zest::Node* n = node.getParent(); n; n = n->getParent())
        if (!n->getId().empty()) return "a part of \"" + n->getId() + "\"";
    return "a nameless node";
}

// The upright box around the four corners, so a turned quad gets a box larger than itself.
Box quadBox(const zest::platform::Quad& q) {
    Box b;
    for (const zest::platform::Vertex& v : q.v) b.add(v.x, v.y);
    return b;
}

Box screenBox(const CheckRules& rules) {
    Box screen;
    screen.add(0, 0);
    screen.add(rules.screenWidth, rules.screenHeight);
    return screen;
}

// A line is at most `thickness` on its short side and at least four times that on its long side.
// With a thickness of 3, a box of 2 x 12 is a line, one of 3 x 10 is not.
bool thin(const Box& b, float thickness) {
    const float lo = std::min(b.width(), b.height()), hi = std::max(b.width(), b.height());
    return lo <= thickness && hi >= 4 * thickness;
}

float linear(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

// One byte of a packed colour as 0 to 1: shift 16 takes red, 8 green, 0 blue.
float channel(std::uint32_t argb, int shift) {
    return static_cast<float>((argb >> shift) & 0xFF) / 255.0f;
}

// The smallest picture of the text's own tree, drawn before it, under the
// middle of the text.
const DrawnPart* plateOf(const FrameRecorder& frame, const DrawnPart& text) {
    const float cx = (text.box.x0 + text.box.x1) / 2, cy = (text.box.y0 + text.box.y1) / 2;
    // The smallest picture wins so that a caption on a button is held to the button and not to the
    // panel around it. Null means that the text stands on no plate.
    const DrawnPart* best = nullptr;
    for (const DrawnPart& q : frame.parts()) {
        // Parts lie in draw order, so nothing from here on can be behind the text.
        if (q.order >= text.order) break;
        if (!q.isImage || q.inText || !q.box.any || q.root != text.root) continue;
        if (!q.box.contains(cx, cy)) continue;
        if (!best || q.box.width() * q.box.height() < best->box.width() * best->box.height())
            best = &q;
    }
    return best;
}

// A picture of another tree drawn after the text and over all of it: the
// text lies behind it (a window's veil over the one below), out of sight.
bool hidden(const FrameRecorder& frame, const DrawnPart& text) {
    for (const DrawnPart& q : frame.parts()) {
        if (q.order <= text.order || !q.isImage || q.inText || q.root == text.root) continue;
        // Cover is judged by the node's own alpha and box, not by the picture's pixels: at half
        // opacity or more it counts as covering.
        if (q.colour.a >= 0.5f && q.box.holds(text.box, 0)) return true;
    }
    return false;
}

// A word of a text: its letters, each with the box of its glyph's cell.
struct Word {
    std::vector<std::string> letters;
    std::vector<Box> boxes;
    std::string text() const {
        std::string t;
        for (const std::string& l : letters) t += l;
        return t;
    }
};

// The words of a drawn text, each the letters between two spaces (or line
// breaks). The letters drawn are the text's characters that have a glyph
// (a space may have one), in order; a text not drawn whole (a letter faded
// out) gives no words.
std::vector<Word> wordsOf(const DrawnPart& text) {
    std::vector<Word> words;
    if (!text.font) return words;
    // Counts through the recorded glyph boxes in step with the characters. In "Go on", a font with
    // a glyph for the space records five boxes; the third is used up by the space, which ends the
    // first word without joining it.
    std::size_t letter = 0;
    bool open = false;
    const zest::Font& font = *text.font;
    for (char16_t c : zest::toWide(text.text)) {
        // Glyph index 0 stands for a character that is not drawn. It takes no recorded box, and
        // below it ends the word just as a space does.
        const int g = c == u'\n' ? 0 : font.glyphIndex(c);
        const bool drawn = g != 0;
        if (drawn && letter >= text.letters.size()) return {};
        // A glyph's cell is as wide as the font's widest glyph; the letter
        // itself fills its own width from the cell's left edge.
        Box box;
        if (drawn) {
            box = text.letters[letter++];
            // Scaled by proportion, since the box is in screen units and the font's widths may not
            // be. A glyph 10 wide in a font 20 wide, drawn in a cell of 40, keeps the left 20.
            if (font.w(g) > 0 && font.w(g) < font.fw())
                box.x1 = box.x0 + box.width() * static_cast<float>(font.w(g)) / font.fw();
        }
        if (zest::isTextSpace(c) || !drawn) {
            open = false;
            continue;
        }
        if (!open) words.emplace_back();
        open = true;
        words.back().letters.push_back(zest::toNarrow(zest::WideString(1, c)));
        words.back().boxes.push_back(box);
    }
    // Boxes left over mean that characters and boxes did not pair up, so no box can be tied to its
    // letter. The caller then measures only the text as a whole.
    if (letter != text.letters.size()) return {};
    return words;
}

// What of a text is measured on its own against what lies behind it, and
// how a fault names it.
struct Piece {
    std::string what;
    Box box;
};

// A text on a plate stands on a picture made to carry it: each of its words
// must stand out. A text on no plate lies over whatever the scene shows
// there (a column, a sail): each of its letters must.
std::vector<Piece> piecesOf(const DrawnPart& text, bool onPlate) {
    std::vector<Piece> pieces;
    for (const Word& w : wordsOf(text)) {
        if (onPlate) {
            Piece p{"its word \"" + w.text() + "\"", Box()};
            for (const Box& b : w.boxes) p.box.add(b);
            pieces.push_back(p);
            continue;
        }
        for (std::size_t i = 0; i < w.letters.size(); ++i)
            pieces.push_back({"its \"" + w.letters[i] + "\" of \"" + w.text() + "\"", w.boxes[i]});
    }
    return pieces;
}

}  // namespace

// An empty box is skipped, as its coordinates stand for no place and would stretch this one.
void Box::add(const Box& other) {
    if (!other.any) return;
    add(other.x0, other.y0);
    add(other.x1, other.y1);
}

// The edges belong to the box; an empty box contains no point.
bool Box::contains(float x, float y) const {
    return any && x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// `o` may stick out by up to `slack` on each side. An empty box neither holds anything nor is
// held.
bool Box::holds(const Box& o, float slack) const {
    return any && o.any && o.x0 >= x0 - slack && o.y0 >= y0 - slack && o.x1 <= x1 + slack &&
           o.y1 <= y1 + slack;
}

// The boxes must share more than `slack` both across and down. With a slack of 4, the spans 0 to
// 10 and 7 to 20 share 3 and pass as apart, while 0 to 10 and 5 to 20 share 5 and overlap. With no
// slack, boxes that only touch do not overlap.
bool Box::overlaps(const Box& o, float slack) const {
    return any && o.any && o.x0 < x1 - slack && x0 < o.x1 - slack && o.y0 < y1 - slack &&
           y0 < o.y1 - slack;
}

std::string Box::str() const {
    if (!any) return "(nothing)";
    return (boost::format("(%1%, %2%)-(%3%, %4%)") % std::lround(x0) % std::lround(y0) %
            std::lround(x1) % std::lround(y1))
        .str();
}

// Drops the previous record, so parts kept by pointer from an earlier frame die here.
void FrameRecorder::start(bool hideTexts) {
    parts_.clear();
    open_.clear();
    hideTexts_ = hideTexts;
    recording_ = true;
}

// The parts stay for the checks to read; only the stack of open nodes goes.
void FrameRecorder::stop() {
    recording_ = false;
    open_.clear();
}

// The answer is whether the quad may go on to the real platform. Outside a recording every quad
// does.
bool FrameRecorder::passQuad(const zest::platform::Quad& quad) {
    if (!recording_) return true;
    bool text = false;
    if (visible(quad)) {
        // All open nodes grow, not just the innermost, so a part's box covers its whole subtree
        // while its `quads` hold only what it drew itself.
        for (std::size_t i : open_)
            for (const zest::platform::Vertex& v : quad.v) parts_[i].box.add(v.x, v.y);
        // The quad is the innermost open node's own; a glyph's is a letter
        // of the text it belongs to.
        if (!open_.empty()) {
            DrawnPart& own = parts_[open_.back()];
            // A node inside a text is one of its glyphs. The walk goes outwards to the text,
            // because the letters are kept there, in the order they are drawn; wordsOf relies on
            // that order.
            if (own.inText)
                for (auto i = open_.rbegin(); i != open_.rend(); ++i)
                    if (parts_[*i].isText) {
                        parts_[*i].letters.push_back(quadBox(quad));
                        break;
                    }
            if (!own.isText && !own.inText) {
                own.quads.push_back({quadBox(quad), quad.tex == 0});
                // A picture lacks its texture if its quad has none, carries zest's default one, or
                // names a handle no longer among the live textures. The last test is made only
                // when a set of live handles is known.
                const bool gone = quad.tex == 0 || quad.tex == zest::defaultTextureHandle() ||
                                  (live_ && live_->count(quad.tex) == 0);
                if (own.isImage && gone) own.textureMissing = true;
            }
        }
    }
    // Asked for faint quads too: a text too faded to be recorded must still stay out of the
    // pixels.
    for (std::size_t i : open_) text = text || parts_[i].isText;
    return !(hideTexts_ && text);
}

void FrameRecorder::beforeNode(const zest::Node& node) {
    if (!recording_) return;
    DrawnPart p;
    p.node = &node;
    // The tree's top node stands for the window in the later checks: equal roots mean one window.
    p.root = rootOf(node);
    // The order is also the index in `parts_`. The searches that stop early, and every comparison
    // of before and after, rest on it.
    p.order = static_cast<int>(parts_.size());
    p.colour = node.getWorld().color;
    // Passed down from the open parents, so however deep a node lies in a text, it knows it.
    for (std::size_t i : open_) p.inText = p.inText || parts_[i].isText || parts_[i].inText;
    if (const auto* t = dynamic_cast<const zest::TextNode*>(&node)) {
        // A text node inside another text is part of that one and no text of its own; otherwise
        // its words would be judged twice.
        p.isText = !p.inText;
        p.text = zest::toNarrow(t->getWideText());
        p.font = t->getFont();
    }
    p.isImage = dynamic_cast<const zest::ImageNode*>(&node) != nullptr;
    p.name = nameOf(node);
    parts_.push_back(p);
    // The stack holds indices, not pointers, because adding a part can move the whole vector.
    open_.push_back(parts_.size() - 1);
}

void FrameRecorder::afterNode(const zest::Node&) {
    // With nothing open there is no node to close, as when the recording began inside a node whose
    // beforeNode went by unrecorded.
    if (!recording_ || open_.empty()) return;
    open_.pop_back();
}

Box FrameRecorder::boxOfRoots(const std::vector<const zest::Node*>& roots) const {
    Box box;
    for (const DrawnPart& p : parts_)
        if (std::find(roots.begin(), roots.end(), p.root) != roots.end()) box.add(p.box);
    return box;
}

// Only the node's own quads, unlike a part's `box`, which takes in its children.
Box FrameRecorder::boxOfNode(const zest::Node* node) const {
    Box box;
    for (const DrawnPart& p : parts_)
        if (p.node == node)
            for (const SeenQuad& q : p.quads) box.add(q.box);
    return box;
}

Box FrameRecorder::plateOfTree(const zest::Node* root, const Box& screen) const {
    Box best;
    for (const DrawnPart& p : parts_) {
        if (!p.box.any || !p.isImage || p.inText || !within(p.node, root)) continue;
        // A picture that fills the screen, such as a veil or a background, is passed over. Counted
        // as the plate, it would have the pointer rest on it almost anywhere.
        if (p.box.holds(screen, 0)) continue;
        if (!best.any || p.box.width() * p.box.height() > best.width() * best.height())
            best = p.box;
    }
    return best;
}

// Wraps the game's render callback and leaves the others alone. The wrapper holds `this`, so the
// platform must outlive the callbacks set here.
void CheckingPlatform::setCallbacks(const zest::platform::Callbacks& c) {
    zest::platform::Callbacks wrapped = c;
    wrapped.render = [this, render = c.render] {
        const bool record = recordNext_;
        if (record) {
            // Cleared before drawing, so one request records one frame.
            recordNext_ = false;
            frame.start(true);
            zest::setRenderWatcher(&frame);
        }
        const bool result = render ? render() : false;
        if (record) {
            // The watcher comes off before the pixels are read, and later frames run unwatched.
            zest::setRenderWatcher(nullptr);
            frame.stop();
            recorded = HookedPlatform::readFrame(pixels, width, height);
        }
        return result;
    };
    HookedPlatform::setCallbacks(wrapped);
}

// Records a drawing made outside the game's own loop, and so opens and closes the scene itself.
// Like a recorded frame, it leaves the texts out of the pixels.
void CheckingPlatform::recordDrawing(const std::function<void()>& draw) {
    beginScene();
    frame.start(true);
    zest::setRenderWatcher(&frame);
    draw();
    zest::setRenderWatcher(nullptr);
    frame.stop();
    endScene();
    recorded = HookedPlatform::readFrame(pixels, width, height);
}

void CheckingPlatform::renderQuad(const zest::platform::Quad& q) {
    // A quad held back here is recorded but never rasterised; this is what keeps the words out of
    // the backdrop they are measured against.
    if (frame.passQuad(q)) HookedPlatform::renderQuad(q);
}

zest::platform::Texture CheckingPlatform::createTexture(int w, int h) {
    const zest::platform::Texture t = HookedPlatform::createTexture(w, h);
    // A zero handle is no texture and is not entered.
    if (t) live_.insert(t);
    return t;
}

zest::platform::Texture CheckingPlatform::loadTexture(const std::string& path) {
    const zest::platform::Texture t = HookedPlatform::loadTexture(path);
    if (t) live_.insert(t);
    return t;
}

void CheckingPlatform::freeTexture(zest::platform::Texture t) {
    live_.erase(t);
    HookedPlatform::freeTexture(t);
}

bool Backdrop::mean(const Box& box, float& r, float& g, float& b) const {
    if (!pixels || !box.any) return false;
    // Rounded outwards and cut to the picture, so that a box thinner than a pixel still has one to
    // measure: 10.2 to 10.6 reads column 10.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(box.x1)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(box.y1)));
    double sr = 0, sg = 0, sb = 0;
    long n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t c = (*pixels)[static_cast<std::size_t>(y) * width + x];
            sr += channel(c, 16);
            sg += channel(c, 8);
            sb += channel(c, 0);
            ++n;
        }
    }
    // A box wholly off the picture has no pixels. The caller gets false and its colours are left
    // as they were.
    if (n == 0) return false;
    r = static_cast<float>(sr / n);
    g = static_cast<float>(sg / n);
    b = static_cast<float>(sb / n);
    return true;
}

float luminance(float r, float g, float b) {
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

// Runs from 1 for equal luminances to 21 for white on black, 1.05 / 0.05. The order of the two
// does not matter.
float contrastRatio(float l1, float l2) {
    return (std::max(l1, l2) + 0.05f) / (std::min(l1, l2) + 0.05f);
}

bool CheckRules::excepted(FaultKind kind, const std::string& node) const {
    // Fault lines quote a node's entry name.
    const std::string bare = node.size() >= 2 && node.front() == '"' && node.back() == '"'
                                 ? node.substr(1, node.size() - 2)
                                 : node;
    // An exception ending in a star matches by prefix: "menu_*" excepts "menu_ok", and a lone star
    // excepts every node for its kind of fault. Any other must equal the name.
    for (const Exception& e : exceptions) {
        if (e.kind != kind) continue;
        if (!e.node.empty() && e.node.back() == '*') {
            if (bare.compare(0, e.node.size() - 1, e.node, 0, e.node.size() - 1) == 0) return true;
        } else if (e.node == bare) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> findTextFaults(const FrameRecorder& frame, const Backdrop& backdrop,
                                        const CheckRules& rules) {
    std::vector<std::string> faults;
    const Box screen = screenBox(rules);
    for (const DrawnPart& p : frame.parts()) {
        if (!p.isText || !p.box.any || p.colour.a < rules.minAlpha) continue;
        if (rules.excepted(FaultKind::Text, p.name)) continue;
        // A panel parked wholly off the screen is not shown, and a text
        // under another window's veil is not what the player reads.
        if (!screen.overlaps(p.box, 0) || hidden(frame, p)) continue;
        // A text partly off the screen is at fault here; one wholly off it was passed over above.
        if (!screen.holds(p.box, 0))
            faults.push_back(label(p) + " leaves the screen at " + p.box.str());
        const DrawnPart* plate = plateOf(frame, p);
        if (plate) {
            if (!plate->box.holds(p.box, rules.slack))
                faults.push_back(label(p) + " at " + p.box.str() + " leaves its plate " +
                                 plate->box.str());
        }
        // What a half-faded text shows is its colour mixed with the backdrop;
        // an outlined text reads by its ink or its rim, whichever stands out.
        const auto outline = rules.outlines.find(p.font.get());
        // Sets `ratio` to the contrast within one box; false if the box has no pixels to compare
        // with.
        auto standsOut = [&](const Box& box, float& ratio) {
            float r = 0, g = 0, b = 0;
            if (!backdrop.mean(box, r, g, b)) return false;
            const float a = std::min(p.colour.a, 1.0f);
            const float back = luminance(r, g, b);
            // Mixes ink and backdrop by the text's alpha. White at half alpha on black shows as
            // 0.5 grey, a contrast of about 5.3 and not 21.
            auto seen = [&](const zest::Color& c) {
                return luminance(a * c.r + (1 - a) * r, a * c.g + (1 - a) * g,
                                 a * c.b + (1 - a) * b);
            };
            ratio = contrastRatio(seen(p.colour), back);
            if (outline != rules.outlines.end()) {
                // The rim is drawn with the text's tint, so its own colour is multiplied by that
                // of the text before it is measured.
                zest::Color rim = outline->second;
                rim.r *= p.colour.r;
                rim.g *= p.colour.g;
                rim.b *= p.colour.b;
                ratio = std::max(ratio, contrastRatio(seen(rim), back));
            }
            return true;
        };
        // The whole text may stand out while a part of it lies on a patch of
        // its own colour (a white word on a white sail): each part counts.
        float ratio = 0;
        // Without pixels only the contrast is left unjudged; faults of place found above stand.
        if (!standsOut(p.box, ratio)) continue;
        std::string worst = "it";
        for (const Piece& piece : piecesOf(p, plate != nullptr)) {
            float own = 0;
            // Keeps the lowest contrast and what it belongs to. If the whole text has 4.0 and one
            // letter 1.5, the fault gives 1.5 and names the letter.
            if (standsOut(piece.box, own) && own < ratio) {
                ratio = own;
                worst = piece.what;
            }
        }
        if (ratio < rules.minContrast)
            faults.push_back(
                (boost::format("%1% at %2% stands out %3$.2f:1 from what lies behind %4%") %
                 label(p) % p.box.str() % ratio % worst)
                    .str());
    }
    // A text drawn twice in one place (a caption and its shadow) is one fault.
    std::vector<std::string> once;
    for (const std::string& f : faults)
        if (std::find(once.begin(), once.end(), f) == once.end()) once.push_back(f);
    return once;
}

namespace {

// The largest picture of the part's own tree drawn before it: its window's
// plate. Lines are never plates.
const DrawnPart* windowPlateOf(const FrameRecorder& frame, const DrawnPart& part,
                               float lineThickness) {
    // Takes the largest picture, where plateOf takes the smallest: a line may cross the small
    // pictures of its window but has to stay on the window itself.
    const DrawnPart* best = nullptr;
    for (const DrawnPart& q : frame.parts()) {
        if (q.order >= part.order) break;
        if (!q.isImage || q.inText || !q.box.any || q.root != part.root) continue;
        if (q.textureMissing || thin(q.box, lineThickness)) continue;
        if (!best || q.box.width() * q.box.height() > best->box.width() * best->box.height())
            best = &q;
    }
    return best;
}

}  // namespace

std::vector<std::string> findDrawingFaults(const FrameRecorder& frame, const CheckRules& rules) {
    std::vector<std::string> faults;
    const Box screen = screenBox(rules);
    for (const DrawnPart& p : frame.parts()) {
        if (p.isText || p.inText || !p.box.any || !screen.overlaps(p.box, 0)) continue;
        if (p.textureMissing) {
            if (!rules.excepted(FaultKind::Picture, p.name))
                faults.push_back("picture " + p.name + " at " + p.box.str() +
                                 " is drawn without its texture");
            // A missing texture ends the part's check even when it is excepted, so that its quads
            // are not reported again as untextured.
            continue;
        }
        // Joins the part's own lines and untextured quads in one box. Children are judged at their
        // own entries in the record.
        Box plain;
        bool untextured = false;
        for (const SeenQuad& q : p.quads) {
            if (!q.untextured && !thin(q.box, rules.lineThickness)) continue;
            plain.add(q.box);
            untextured = untextured || q.untextured;
        }
        if (!plain.any || rules.excepted(FaultKind::Plain, p.name)) continue;
        const DrawnPart* plate = windowPlateOf(frame, p, rules.lineThickness);
        // A part with no plate drawn before it in its tree is held to the screen instead.
        const Box& room = plate ? plate->box : screen;
        if (room.holds(plain, rules.slack)) continue;
        faults.push_back(std::string(untextured ? "an untextured quad" : "a line") + " of " +
                         p.name + " at " + plain.str() + " leaves " +
                         (plate ? "its window's plate " + plate->name + " " + plate->box.str()
                                : std::string("the screen")));
    }
    return faults;
}

std::vector<std::string> findPopupFaults(const FrameRecorder& frame,
                                         const std::vector<Popup>& popups,
                                         const CheckRules& rules) {
    std::vector<std::string> faults;
    const Box screen = screenBox(rules);
    for (const Popup& pop : popups) {
        if (rules.excepted(FaultKind::Popup, pop.name)) continue;
        Box box;
        // Draw order of the popup's first visible part. Only pictures drawn after it can lie over
        // the popup.
        int first = -1;
        const zest::Node* top = nullptr;
        for (const DrawnPart& p : frame.parts()) {
            if (!p.box.any || !within(p.node, pop.root)) continue;
            box.add(p.box);
            if (first < 0) first = p.order;
            top = p.root;
        }
        const std::string what = "hover popup " + pop.name;
        if (!box.any) {
            faults.push_back(what + " was not drawn");
            continue;
        }
        if (!screen.holds(box, 0))
            faults.push_back(what + " at " + box.str() + " leaves the screen");
        if (pop.control.any && box.overlaps(pop.control, rules.slack))
            faults.push_back(what + " at " + box.str() + " covers its control " +
                             pop.control.str());
        const zest::NodePtr cursor = zest::cursorHolder();
        const auto over = [&](const DrawnPart& q) {
            return q.order > first && q.root != top && q.isImage && !q.inText &&
                   q.root != cursor.get() &&  // the pointer stands over everything
                   q.colour.a >= 0.5f;
        };
        // One picture alone must cover the whole popup. For a popup that may hide, this excuses
        // lying under others, but not the faults of place already noted.
        bool hiddenWhole = false;
        for (const DrawnPart& q : frame.parts())
            hiddenWhole = hiddenWhole || (over(q) && q.box.holds(box, 0));
        if (pop.mayHide && hiddenWhole) continue;
        for (const DrawnPart& q : frame.parts()) {
            if (!over(q) || !q.box.overlaps(box, rules.slack)) continue;
            if (rules.excepted(FaultKind::Popup, q.name)) continue;
            faults.push_back(what + " at " + box.str() + " lies under " + q.name + " at " +
                             q.box.str());
            // The first picture over the popup is enough; the rest would repeat the same fault.
            break;
        }
    }
    return faults;
}

namespace {

// A pointer this far inside a plate's box rests on it: the soft rim and the
// clear corners of a rounded plate's picture are no part that the player
// sees as the plate.
constexpr float kPlateInset = 10;

// On a plate from 0 to 100 the pointer rests between 10 and 90, both ends excluded. A plate 20
// wide or less is never rested on.
bool restsOn(const Box& plate, float x, float y) {
    return plate.any && x > plate.x0 + kPlateInset && x < plate.x1 - kPlateInset &&
           y > plate.y0 + kPlateInset && y < plate.y1 - kPlateInset;
}

}  // namespace

std::vector<std::string> findCaptionFaults(const FrameRecorder& frame, const CaptionScene& scene,
                                           const CheckRules& rules) {
    std::vector<std::string> faults;
    const Box screen = screenBox(rules);
    for (const Popup& caption : scene.captions) {
        if (rules.excepted(FaultKind::Caption, caption.name)) continue;
        Box box;
        int first = -1;
        for (const DrawnPart& p : frame.parts()) {
            if (!p.box.any || !within(p.node, caption.root)) continue;
            box.add(p.box);
            if (first < 0) first = p.order;
        }
        // A caption that is not drawn is no fault here, unlike a popup in findPopupFaults.
        if (!box.any) continue;
        const std::string what = "caption " + caption.name + " at " + box.str();
        // One line for each way it is wrong: the first window it is drawn
        // over, the first plate the pointer rests on.
        const DrawnPart* under = nullptr;
        const CaptionLayer* window = nullptr;
        for (const CaptionLayer& layer : scene.layers) {
            if (!layer.overCaptions || under) continue;
            for (const DrawnPart& p : frame.parts()) {
                // Only what was drawn before the caption lies beneath it. A window of this kind
                // drawn later covers the caption, which is the right order.
                if (p.order >= first || !p.isImage || p.inText || !within(p.node, layer.root))
                    continue;
                if (!p.box.overlaps(box, rules.slack)) continue;
                under = &p;
                window = &layer;
                break;
            }
        }
        if (under)
            faults.push_back(what + " is drawn over " + window->name + " (" + under->name + " at " +
                             under->box.str() + "), a window over the city");
        // A screen's panel and the words on it stay clear of the caption,
        // whichever is drawn over the other.
        for (const CaptionLayer& layer : scene.layers) {
            if (layer.overCaptions) continue;
            Box panel;
            // The panel is measured by all it draws, words included, not by its plate alone.
            for (const DrawnPart& p : frame.parts())
                if (p.box.any && within(p.node, layer.root)) panel.add(p.box);
            if (!panel.overlaps(box, rules.slack)) continue;
            faults.push_back(what + " stands over " + layer.name + " " + panel.str());
        }
        for (const CaptionLayer& layer : scene.layers) {
            // This test takes layers of both kinds, and a layer without a plate smaller than the
            // screen cannot be rested on.
            const Box plate = frame.plateOfTree(layer.root, screen);
            if (!restsOn(plate, scene.pointerX, scene.pointerY)) continue;
            faults.push_back((boost::format("%1% is up while the pointer rests at (%2%, %3%) on "
                                            "the plate %4% of %5%, over what it names") %
                              what % std::lround(scene.pointerX) % std::lround(scene.pointerY) %
                              plate.str() % layer.name)
                                 .str());
            break;
        }
    }
    return faults;
}

namespace {

// Areas that meet at their soft rims (an outline's anti-aliased edge, a
// cell's glow) do not cover each other.
constexpr float kRimSlack = 4;

bool areasOverlap(const Panel& a, const Panel& b) {
    // A panel that lists no areas counts as its whole box. One that does is judged by them alone,
    // so another panel may stand in the gaps between them.
    const std::vector<Box> wholeA{a.box}, wholeB{b.box};
    for (const Box& p : a.areas.empty() ? wholeA : a.areas)
        for (const Box& q : b.areas.empty() ? wholeB : b.areas)
            if (p.overlaps(q, kRimSlack)) return true;
    return false;
}

}  // namespace

std::vector<std::string> findOverlaps(const std::vector<Panel>& panels) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < panels.size(); ++i)
        for (std::size_t j = i + 1; j < panels.size(); ++j)
            if ((panels[i].group.empty() || panels[i].group != panels[j].group) &&
                areasOverlap(panels[i], panels[j]))
                faults.push_back(panels[i].name + " " + panels[i].box.str() + " and " +
                                 panels[j].name + " " + panels[j].box.str() + " overlap");
    return faults;
}

std::vector<std::string> findThingsOnOneGround(const std::vector<Panel>& things, float sameGround,
                                               const CheckRules& rules) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < things.size(); ++i) {
        for (std::size_t j = i + 1; j < things.size(); ++j) {
            const Box &a = things[i].box, &b = things[j].box;
            // The bottom edge is where a thing stands. With a `sameGround` of 10, overlapping
            // things with bottoms at 300 and 306 are at fault, while bottoms at 300 and 310 put
            // one behind the other.
            if (!a.overlaps(b, rules.slack) || std::fabs(a.y1 - b.y1) >= sameGround) continue;
            // Both things must be excepted; one alone still may not stand in another.
            if (rules.excepted(FaultKind::Overlap, things[i].name) &&
                rules.excepted(FaultKind::Overlap, things[j].name))
                continue;
            faults.push_back(things[i].name + " " + a.str() + " and " + things[j].name + " " +
                             b.str() + " stand in one place, one drawn through the other");
        }
    }
    return faults;
}

std::vector<std::string> findSignsOffTheirPlace(const std::vector<Sign>& signs,
                                                const std::vector<Panel>& things) {
    std::vector<std::string> faults;
    for (const Sign& sign : signs) {
        const std::string what = (boost::format("the sign of %1% at (%2%, %3%)") % sign.name %
                                  std::lround(sign.x) % std::lround(sign.y))
                                     .str();
        // A sign with an empty `on` belongs to no thing, so only the test against other things
        // below applies to it.
        if (!sign.on.empty()) {
            const auto own = std::find_if(things.begin(), things.end(),
                                          [&sign](const Panel& t) { return t.name == sign.on; });
            if (own == things.end())
                faults.push_back(what + " stands where " + sign.on + " is not drawn");
            else if (!own->box.contains(sign.x, sign.y))
                faults.push_back(what + " stands off " + sign.on + " " + own->box.str() +
                                 ", where it belongs");
        }
        for (const Panel& t : things) {
            if (t.name == sign.on) continue;
            // The sign's point inside the thing is enough, and so is a plate that reaches more
            // than the rim's slack into it. Each thing stood on gets its own line.
            if (!t.box.contains(sign.x, sign.y) && !sign.plate.overlaps(t.box, kRimSlack)) continue;
            faults.push_back(what + ", its plate " + sign.plate.str() + ", stands on " + t.name +
                             " " + t.box.str());
        }
    }
    return faults;
}

}  // namespace testing_support
