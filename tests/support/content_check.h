// The content check: what a drawn frame shows, taken from the quads every
// node hands to the platform, and the faults a player would see in it: a
// text that leaves its plate or the screen, a text whose colour is too close
// to what lies behind it, two panels that cover each other, a picture drawn
// without its texture, a plain quad or a line outside its window's plate,
// and a hover popup that leaves the screen, covers the control it explains
// or lies under something drawn after it, a caption of the city drawn
// over a window opened over the city or up under a plate that holds the
// pointer, and a sign that stands on something other than its own thing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/hooked_platform.h"
#include "z_draw_bounds.h"
#include "z_fnt.h"
#include "z_node.h"

namespace testing_support {

// An axis-aligned box in screen pixels, grown as the engine grows the box of
// what it draws; empty (`any` false) until something is added.
struct Box : zest::DrawnBounds {
    using DrawnBounds::add;
    void add(const Box& other);
    bool contains(float x, float y) const;
    // `other` lies within this box, give or take `slack` pixels.
    bool holds(const Box& other, float slack) const;
    bool overlaps(const Box& other, float slack) const;
    std::string str() const;
};

// One quad of a part that can be seen.
struct SeenQuad {
    Box box;
    bool untextured = false;  // drawn with no texture: a plain coloured quad
};

// One node's own drawing in a frame (its children are parts of their own).
struct DrawnPart {
    const zest::Node* node = nullptr;
    const zest::Node* root = nullptr;  // the top of the node's parent chain
    int order = 0;                     // drawing order within the frame
    Box box;                           // the quads it drew that can be seen
    std::vector<SeenQuad> quads;       // the same, one by one (none for letters)
    bool isText = false;
    bool isImage = false;
    bool inText = false;  // a letter of a text node
    // A picture whose quad had no texture, the engine's placeholder or a
    // texture freed while the picture still held it.
    bool textureMissing = false;
    std::vector<Box> letters;  // a text's glyph cells as drawn, in order
    std::string text;          // a text node's text
    std::string name;          // the node's entry, or the nearest named ancestor's
    zest::FontPtr font;
    zest::Color colour;  // the world colour: a text's ink, a picture's tint
};

// The texture handles a platform holds now.
using LiveTextures = std::set<zest::platform::Texture>;

// Records one frame: which node drew which quads. While recording, the quads
// of text nodes may be kept off the screen, so that the frame read back shows
// what lies behind the texts.
class FrameRecorder : public zest::RenderWatcher {
public:
    // Where the textures that are alive are kept; without it a texture
    // counts as missing only when it is none or the placeholder.
    void watchTextures(const LiveTextures* live) { live_ = live; }
    void start(bool hideTexts);
    void stop();
    bool recording() const { return recording_; }
    // A quad on its way to the platform; false when it is to be kept back.
    bool passQuad(const zest::platform::Quad& quad);

    void beforeNode(const zest::Node& node) override;
    void afterNode(const zest::Node& node) override;

    const std::vector<DrawnPart>& parts() const { return parts_; }
    // Every part drawn by the trees of these roots, as one box.
    Box boxOfRoots(const std::vector<const zest::Node*>& roots) const;
    // What the node drew itself, without its children (a house without its
    // chimney's smoke).
    Box boxOfNode(const zest::Node* node) const;
    // The largest picture the tree drew, short of a veil over the whole
    // `screen`: its plate.
    Box plateOfTree(const zest::Node* root, const Box& screen) const;

private:
    std::vector<DrawnPart> parts_;
    std::vector<std::size_t> open_;
    const LiveTextures* live_ = nullptr;
    bool recording_ = false;
    bool hideTexts_ = false;
};

// A platform that records, for the frames the test asks, what each node
// drew, and reads the frame back right after its drawing.
class CheckingPlatform : public HookedPlatform {
public:
    explicit CheckingPlatform(std::unique_ptr<zest::platform::Platform> inner, Hook hook = nullptr)
        : HookedPlatform(std::move(inner), std::move(hook)) {
        frame.watchTextures(&live_);
    }

    void setCallbacks(const zest::platform::Callbacks& c) override;
    void renderQuad(const zest::platform::Quad& q) override;
    // Kept track of, so that a picture drawn with a freed texture is seen.
    zest::platform::Texture createTexture(int w, int h) override;
    zest::platform::Texture loadTexture(const std::string& path) override;
    void freeTexture(zest::platform::Texture t) override;

    // The next frame drawn is recorded, its texts kept off the screen.
    void recordNextFrame() { recordNext_ = true; }
    // Draws one frame by `draw` outside any frame loop and records it as
    // the next frame would be.
    void recordDrawing(const std::function<void()>& draw);
    // Set once the asked frame has been drawn and read back.
    bool recorded = false;
    FrameRecorder frame;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows top down
    int width = 0, height = 0;

private:
    bool recordNext_ = false;
    LiveTextures live_;
};

// The frame read back, behind the texts.
struct Backdrop {
    const std::vector<std::uint32_t>* pixels = nullptr;
    int width = 0, height = 0;
    // The mean colour of the pixels within the box (0..1 each), false when
    // the box holds none.
    bool mean(const Box& box, float& r, float& g, float& b) const;
};

// WCAG relative luminance of a colour of 0..1 channels, and the contrast
// ratio of two luminances (1 to 21).
float luminance(float r, float g, float b);
float contrastRatio(float l1, float l2);

// The kinds of fault; an exception waives one kind for one node.
enum class FaultKind {
    Text,     // a text leaves its plate or the screen, or fades into its backdrop
    Picture,  // a picture drawn without its texture
    Plain,    // a plain quad or a line outside its window's plate
    Popup,    // a hover popup off the screen, over its control or under another
    Caption,  // a caption of the city over a window, or up under a plate
    Overlap,  // things standing in one place (both names must match)
};

// A fault the check lets pass, for the node (its entry's name, or a popup's
// name; a name ending in '*' stands for every name it begins) and why: each
// one says what the player sees instead. A popup's fault is let pass for the
// popup's name, and the lying-under fault for the name of what covers it.
struct Exception {
    FaultKind kind;
    std::string node;
    std::string why;
};

struct CheckRules {
    float screenWidth = 1024, screenHeight = 768;
    float slack = 1;           // pixels a text may stand past its plate
    float minContrast = 3.0f;  // against the mean of the pixels behind it
    float minAlpha = 0.5f;     // fainter texts are on their way in or out
    // Fonts drawn with an outline, and the outline's colour: such a text
    // reads by its ink or by its outline, whichever stands out more.
    std::map<const zest::Font*, zest::Color> outlines;
    // A quad at most this thick and at least four times as long is a line.
    float lineThickness = 4;
    std::vector<Exception> exceptions;

    bool excepted(FaultKind kind, const std::string& node) const;
};

// A text's plate is the smallest picture of its own tree, drawn before it,
// under the middle of the text; a text on no picture stands on the screen
// alone. A text must stand out from what lies behind it as a whole and
// behind each of its words, or, on no plate (straight over a scene), behind
// each of its letters. Texts wholly off the screen (a panel parked out of
// view) and texts that a later picture of another tree covers (under a
// window's veil) are not seen and not checked. Each fault is one line naming
// the text and what it leaves.
std::vector<std::string> findTextFaults(const FrameRecorder& frame, const Backdrop& backdrop,
                                        const CheckRules& rules);

// A window's plate is the largest picture of its tree, drawn before the
// part; a tree without one stands on the screen alone. A picture drawn
// without its texture is a fault wherever it stands (a white box, or the
// placeholder's colours); a plain quad drawn with no texture, or a line (a
// picture stretched thin), is one when it reaches past its window's plate.
// Parts wholly off the screen are not seen and not checked.
std::vector<std::string> findDrawingFaults(const FrameRecorder& frame, const CheckRules& rules);

// A hover popup or caption up in the frame: the node whose tree it draws
// (a tree of its own, or a part of one: a bubble's picture without its
// glow) and the control it explains. A popup must stay on the screen, must not lie under
// a picture of another tree drawn after it and, when its control is given,
// must leave the control free (a caption that names what lies under the
// pointer gives none).
struct Popup {
    std::string name;
    const zest::Node* root = nullptr;
    Box control;
    // A bubble of the city may stand wholly hidden under a screen's panel
    // (the player sees it on the map); half under one it is a fault.
    bool mayHide = false;
};
std::vector<std::string> findPopupFaults(const FrameRecorder& frame,
                                         const std::vector<Popup>& popups, const CheckRules& rules);

// The city's captions (its hover texts and a person's name) stand between
// the screens on the city and the windows opened over them. A tree of the
// frame on either side of them: a window opened over the city (a dialog, its
// shadow, the view's panel), which must be drawn over every caption, or a
// panel of a screen on the city (the main menu's, the map's), which a caption
// may stand over. Both hold the pointer on their plate (the largest picture
// of the tree; a veil over the whole screen is no plate): the city under it
// is not what the player points at.
struct CaptionLayer {
    std::string name;
    const zest::Node* root = nullptr;
    bool overCaptions = true;  // a window over the city; false: a screen's panel
};
struct CaptionScene {
    // The captions that may be up: those the frame did not draw are not.
    std::vector<Popup> captions;
    std::vector<CaptionLayer> layers;
    float pointerX = -1, pointerY = -1;
};
// Each caption drawn over a part of a window that it overlaps, each caption
// that overlaps a screen's panel (as the panel's whole tree draws it), and
// each caption drawn while the pointer rests on a layer's plate, one line
// each.
std::vector<std::string> findCaptionFaults(const FrameRecorder& frame, const CaptionScene& scene,
                                           const CheckRules& rules);

// A named panel: the box of what it drew, and, for a panel of many areas
// with room between them (the field's cells), the areas' own boxes. Panels
// of one non-empty `group` may overlap one another (the city's buildings
// and houses stand in front of each other), but none that of another.
struct Panel {
    std::string name;
    Box box;
    std::vector<Box> areas;
    std::string group;
};
// Each pair of panels that overlap (an area of one over an area of the
// other, a panel without areas being one area), one line each.
std::vector<std::string> findOverlaps(const std::vector<Panel>& panels);

// Things that stand on the ground, each drawn as the box of its picture
// with its foot at the box's bottom. Two that overlap with their feet less
// than `sameGround` pixels apart stand in one place, one drawn through the
// other (a tower in the middle of a temple); one clearly behind the other is
// no fault. A pair whose names both match an exception's pattern of kind
// Overlap (a name ending in '*' stands for every name it begins) is let
// pass: parts made to sit one on another.
std::vector<std::string> findThingsOnOneGround(const std::vector<Panel>& things, float sameGround,
                                               const CheckRules& rules);

// A sign set over a thing on the ground (a building's sign in the shop): the
// point it is placed at, the box of its plate as drawn and the thing it
// stands on, which stands whenever the sign does (empty: it marks a site
// where nothing stands yet).
struct Sign {
    std::string name;
    float x = 0, y = 0;
    Box plate;
    std::string on;
};
// Each sign whose point lies off the thing it stands on (or whose thing is
// not drawn), and each whose point or plate lies on another thing, one line
// each: the player reads a sign as belonging to what it stands on. The
// things are boxes of pictures, named as the signs name what they stand on.
std::vector<std::string> findSignsOffTheirPlace(const std::vector<Sign>& signs,
                                                const std::vector<Panel>& things);

}  // namespace testing_support
