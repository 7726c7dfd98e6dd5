// The content check: what a drawn frame shows, taken from the quads every
// node hands to the platform, and the faults a player would see in it: a
// text that leaves its plate or the screen, a text whose colour is too close
// to what lies behind it, two panels that cover each other.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/hooked_platform.h"
#include "z_fnt.h"
#include "z_node.h"

namespace testing_support {

// An axis-aligned box in screen pixels; empty until something is added.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool set = false;

    void add(float x, float y);
    void add(const Box& other);
    bool contains(float x, float y) const;
    // `other` lies within this box, give or take `slack` pixels.
    bool holds(const Box& other, float slack) const;
    bool overlaps(const Box& other, float slack) const;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    std::string str() const;
};

// One node's own drawing in a frame (its children are parts of their own).
struct DrawnPart {
    const zest::Node* node = nullptr;
    const zest::Node* root = nullptr;  // the top of the node's parent chain
    int order = 0;                     // drawing order within the frame
    Box box;                           // the quads it drew that can be seen
    bool isText = false;
    bool isImage = false;
    bool inText = false;  // a letter of a text node
    std::string text;     // a text node's text
    zest::FontPtr font;
    zest::Color colour;  // the world colour: a text's ink, a picture's tint
};

// Records one frame: which node drew which quads. While recording, the quads
// of text nodes may be kept off the screen, so that the frame read back shows
// what lies behind the texts.
class FrameRecorder : public zest::RenderWatcher {
public:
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

private:
    std::vector<DrawnPart> parts_;
    std::vector<std::size_t> open_;
    bool recording_ = false;
    bool hideTexts_ = false;
};

// A platform that records, for the frames the test asks, what each node
// drew, and reads the frame back right after its drawing.
class CheckingPlatform : public HookedPlatform {
public:
    explicit CheckingPlatform(std::unique_ptr<zest::platform::Platform> inner, Hook hook = nullptr)
        : HookedPlatform(std::move(inner), std::move(hook)) {}

    void setCallbacks(const zest::platform::Callbacks& c) override;
    void renderQuad(const zest::platform::Quad& q) override;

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

struct TextRules {
    float screenWidth = 1024, screenHeight = 768;
    float slack = 1;           // pixels a text may stand past its plate
    float minContrast = 3.0f;  // against the mean of the pixels behind it
    float minAlpha = 0.5f;     // fainter texts are on their way in or out
    // Fonts drawn with an outline, and the outline's colour: such a text
    // reads by its ink or by its outline, whichever stands out more.
    std::map<const zest::Font*, zest::Color> outlines;
};

// A text's plate is the smallest picture of its own tree, drawn before it,
// under the middle of the text; a text on no picture stands on the screen
// alone. Texts wholly off the screen (a panel parked out of view) and texts
// that a later picture of another tree covers (under a window's veil) are
// not seen and not checked. Each fault is one line naming the text and what
// it leaves.
std::vector<std::string> findTextFaults(const FrameRecorder& frame, const Backdrop& backdrop,
                                        const TextRules& rules);

// A named panel: the box of what it drew, and, for a panel of many areas
// with room between them (the field's cells), the areas' own boxes.
struct Panel {
    std::string name;
    Box box;
    std::vector<Box> areas;
};
// Each pair of panels that overlap (an area of one over an area of the
// other, a panel without areas being one area), one line each.
std::vector<std::string> findOverlaps(const std::vector<Panel>& panels);

}  // namespace testing_support
