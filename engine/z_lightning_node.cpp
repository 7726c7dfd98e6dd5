/*
 * Lays out a jagged chain of quads between two points at load, then animates only their offsets
 * and vertex colours. loadSpecific reads the table, resets the clocks and calls build, which
 * leaves segments_ and displacements_ equally long. Each updateSelf recomputes the offsets, then
 * moves the state on by the alpha that sweep has just written into the last quad. renderSelf adds
 * the offsets to the stored corners without changing them, and neighbouring quads share the offset
 * at their joint, so the chain never tears.
 */
#include "z_lightning_node.h"

#include <algorithm>
#include <cmath>

#include "z_core.h"
#include "z_random.h"

namespace zest {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kConeHalfAngle = 0.5235988f;  // 30 degrees
constexpr float kConeJitter = 0.09817477f;    // pi / 32
constexpr int kMaxRegularSegment = 1000;

// The angle from +y towards +x, so that straight down is 0.
float angleFromDown(const hgeVector& v) { return std::atan2(v.x, v.y); }

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

}  // namespace

NodePtr createLightningNode() { return std::make_shared<LightningNode>(); }

LightningNode::LightningNode() : image_(std::make_shared<Image>(0, 1.0f, 1.0f, 1.0f, 1.0f)) {}

// The copy points at the same image_ as its source, so neither can rely on colours left in it;
// renderSelf sets all four before each quad.
NodePtr LightningNode::clone() const { return NodePtr(new LightningNode(*this)); }

void LightningNode::loadSpecific(const Lua::StackValue& table) {
    auto number = [&table](const char* key) { return static_cast<float>(table[key].toNumber()); };
    start_.x = number("start_x");
    start_.y = number("start_y");
    end_.x = number("end_x");
    end_.y = number("end_y");
    stayTime_ = number("stay_time");
    segmentLength_ = number("segment_length");
    segmentWidth_ = number("segment_width");
    deltaAngle_ = number("delta_angle");
    shapeAmplitude_ = number("shape_amplitude");
    shapeFreq_ = number("shape_freq");
    shapePhase_ = number("shape_phase");
    alfa1_ = number("alfa1");
    alfa2_ = number("alfa2");
    amplitude_ = number("amplitude");
    frequency_ = number("frequency");
    velocity_ = number("velocity");
    amplitude2_ = number("amplitude2");
    frequency2_ = number("frequency2");
    velocity2_ = number("velocity2");
    Lua::StackValue image = table["image"];
    if (image.isString()) image_ = getImage(image.toString());

    time_ = 0.0f;
    fadeTime_ = 0.0f;
    // Turns degrees into radians before build uses them: 90 becomes about 1.5708. shapePhase_ is
    // not converted and goes into the cosine as radians.
    deltaAngle_ *= 0.017453292f;
    shapeAmplitude_ *= 0.017453292f;
    state_ = kLightningAppearing;
    build();
}

void LightningNode::build() {
    segments_.clear();
    displacements_.clear();

    const hgeVector d = end_ - start_;
    const float totalLength = d.length();
    const float baseAngle = d.angle();
    // A bolt from a point to itself has no width direction and no shape: it
    // is only its closing segment, folded onto the point, so it still runs
    // through its states and draws nothing visible.
    hgeVector w;
    if (totalLength > 0.0f) {
        hgeVector perp = d;
        perp.rotate(kHalfPi);
        // perp is as long as the bolt, so dividing by totalLength leaves w exactly segmentWidth_
        // long. It is added on both sides of the path: a width of 4 gives a bolt 8 across.
        w = perp * segmentWidth_;
        w.x /= totalLength;
        w.y /= totalLength;
    }
    hgeVector plus = start_ + w, minus = start_ - w, cur = start_;
    const float coneBase = angleFromDown(start_ - end_);

    auto append = [this](const hgeVector& sp, const hgeVector& sm, const hgeVector& em,
                         const hgeVector& ep) {
        BoltSegment s;
        s.corners[0] = sp;
        s.corners[1] = sm;
        s.corners[2] = em;
        s.corners[3] = ep;
        for (Color& c : s.colors) c = Color(1, 1, 1, 1);
        segments_.push_back(s);
    };

    if (totalLength > 0.0f) {
        // Steps go on while at least 1.75 lengths remain: with length 10, a gap of 17.5 gets
        // another step and a gap of 17 is left to the closing quad. The counter ends the loop
        // after 1001 steps, without which a segment length of 0 would never get nearer to the end.
        for (int i = 0; (end_ - cur).length() >= 1.75f * segmentLength_ && i <= kMaxRegularSegment;
             ++i) {
            const float jitter = randomFloat(-deltaAngle_, deltaAngle_);
            // The cosine's argument reaches about shapeFreq_ once the steps add up to totalLength,
            // so the bend swings equally often on short and long bolts.
            const float a = jitter +
                            shapeAmplitude_ * std::cos(segmentLength_ * shapeFreq_ / totalLength *
                                                       static_cast<float>(i)) +
                            baseAngle;
            hgeVector step(segmentLength_, 0.0f);
            step.rotate(a);
            hgeVector p = cur + step - end_;
            const float dev = angleFromDown(p) - coneBase;
            const float k = randomFloat(-kConeJitter, kConeJitter);
            // Seen from end_, the path must stay near the line back to the start. A point 40
            // degrees off is turned by 10 plus k, landing about 30 degrees off, give or take 5.6;
            // turning about end_ keeps its distance.
            if (dev > kConeHalfAngle)
                p.rotate(dev - kConeHalfAngle + k);
            else if (dev < -kConeHalfAngle)
                p.rotate(dev + kConeHalfAngle + k);
            const hgeVector next = end_ + p;
            const hgeVector delta = next - cur;
            append(plus, minus, minus + delta, plus + delta);
            plus += delta;
            minus += delta;
            cur = next;
        }
    }
    // The closing quad narrows to a point at end_. It is added even for a bolt of no length, so
    // segments_ is never empty after build.
    append(plus, minus, end_, end_);
    displacements_.assign(segments_.size(), hgeVector());
}

// Each quad starts alfa2_ later than the one before and changes at alfa1_ per unit of time. With
// alfa2_ 0.1, alfa1_ 5 and clock 0.3, quad 1 gets u 1 and t 0.5; when fading, 0 and 0.5.
void LightningNode::sweep(float clock, bool fading) {
    const int n = static_cast<int>(segments_.size());
    for (int g = 0; g < n; ++g) {
        float u = (clock - static_cast<float>(g) * alfa2_) * alfa1_;
        float t = (clock - static_cast<float>(g + 1) * alfa2_) * alfa1_;
        if (fading) {
            u = 1.0f - u;
            t = 1.0f - t;
        }
        u = clamp01(u);
        t = clamp01(t);
        BoltSegment& s = segments_[static_cast<std::size_t>(g)];
        s.colors[0] = s.colors[1] = Color(1, 1, 1, u);
        s.colors[2] = s.colors[3] = Color(1, 1, 1, t);
    }
}

void LightningNode::updateSelf() {
    if (state_ == kLightningDone) return;
    const float dt = getFrameDelta();
    time_ += dt;
    fadeTime_ += dt;

    const float along = (end_ - start_).angle();
    const std::size_t n = displacements_.size();
    // The last offset is left at zero, which pins the bolt's tip to end_.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float fi = static_cast<float>(i);
        const float s =
            amplitude_ * std::cos((time_ - fi * velocity_) * frequency_) +
            amplitude2_ * std::cos((time_ - fi * velocity2_) * frequency2_ + shapePhase_);
        hgeVector v(0.0f, s);
        v.rotate(along);
        displacements_[i] = v;
    }

    if (segments_.empty()) return;
    if (state_ == kLightningAppearing) {
        sweep(time_, false);
        if (segments_.back().colors[2].a >= 1.0f) state_ = kLightningShown;
    }
    // time_ runs from the load, so stayTime_ includes the appearing: a stay of 2 after 1.2 of
    // appearing leaves 0.8 at full alpha. The separate tests let one update pass through several
    // states.
    if (state_ == kLightningShown && time_ > stayTime_) {
        state_ = kLightningFading;
        fadeTime_ = 0.0f;
    }
    if (state_ == kLightningFading) {
        sweep(fadeTime_, true);
        if (segments_.back().colors[2].a <= 0.0f) state_ = kLightningDone;
    }
}

void LightningNode::renderSelf() {
    hgeVector s0;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const BoltSegment& s = segments_[i];
        const hgeVector s1 = displacements_[i];
        for (int k = 0; k < 4; ++k) image_->setColor(s.colors[k].toArgb(), k);
        const hgeVector v0 = s.corners[1] + s0, v1 = s.corners[2] + s1;
        const hgeVector v2 = s.corners[3] + s1, v3 = s.corners[0] + s0;
        image_->render4V(v0.x, v0.y, v1.x, v1.y, v2.x, v2.y, v3.x, v3.y);
        s0 = s1;
    }
}

}  // namespace zest
