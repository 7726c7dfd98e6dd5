// The lightning node (node type 7): a bolt between two fixed screen points,
// a chain of textured quads whose jagged path is built once at load. Two
// travelling waves shake it sideways while an alpha sweep lets it appear
// from the start towards the end, stay, and fade out the same way.
#pragma once

#include <vector>

#include "z_node.h"
#include "z_sprite.h"
#include "z_vector.h"

namespace zest {

enum LightningState : int {
    kLightningAppearing = 0,
    kLightningShown = 1,
    kLightningFading = 2,
    kLightningDone = 3,
};

// One quad of the bolt: corners start plus, start minus, end minus, end plus;
// then the colours of the four vertices in drawing order (start minus, end
// minus, end plus, start plus).
struct BoltSegment {
    hgeVector corners[4];
    Color colors[4];
};

class LightningNode : public Node {
public:
    LightningNode();

    NodePtr clone() const override;
    void loadSpecific(const Lua::StackValue& table) override;
    void updateSelf() override;
    void renderSelf() override;

    // Lays out the bolt's path from start to end (random jitter included).
    void build();

    int state() const { return state_; }
    float time() const { return time_; }
    const std::vector<BoltSegment>& segments() const { return segments_; }
    const std::vector<hgeVector>& displacements() const { return displacements_; }
    const ImagePtr& image() const { return image_; }

protected:
    LightningNode(const LightningNode& other) = default;

private:
    void sweep(float clock, bool fading);

    float segmentLength_ = 0, segmentWidth_ = 0;
    float shapeAmplitude_ = 0, shapeFreq_ = 0, shapePhase_ = 0;
    float deltaAngle_ = 0;
    float alfa1_ = 0, alfa2_ = 0;
    float amplitude_ = 0, frequency_ = 0, velocity_ = 0;
    float amplitude2_ = 0, frequency2_ = 0, velocity2_ = 0;
    hgeVector start_, end_;
    int state_ = kLightningAppearing;
    float time_ = 0, fadeTime_ = 0;
    float stayTime_ = 0;
    std::vector<BoltSegment> segments_;
    std::vector<hgeVector> displacements_;
    ImagePtr image_;
};

// The factory's creator for node type 7.
NodePtr createLightningNode();

}  // namespace zest
