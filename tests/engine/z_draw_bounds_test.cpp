// Measuring a tree: the box its quads would cover, drawn nowhere and seen by
// no render watcher; afterwards drawing reaches the platform again.
#include "z_draw_bounds.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/fake_platform.h"
#include "z_image_node.h"
#include "z_node_factory.h"
#include "z_texture.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

class CountingWatcher : public RenderWatcher {
public:
    void beforeNode(const Node&) override { ++seen; }
    void afterNode(const Node&) override {}
    int seen = 0;
};

TEST(DrawBoundsTest, AMeasuredTreeIsDrawnNowhereAndCoversItsPicturesAtTheirPlaces) {
    ScopedFakePlatform fake;
    initTextures();
    const platform::Texture tex = fake->createTexture(40, 20);
    // A holder at (100, 50), twice the size, with two pictures of 40 x 20
    // centred on (10, 0) and (-30, 5) of the holder.
    NodePtr holder = createEmptyNode();
    NodeData d;
    d.x = 100;
    d.y = 50;
    d.hscale = d.vscale = 2;
    holder->setNodeData(d);
    for (const PointF& at : {PointF(10, 0), PointF(-30, 5)}) {
        Image image(tex, 0, 0, 40, 20);
        image.setHotSpot(20, 10);
        auto picture = std::make_shared<ImageNode>(image);
        picture->setPosition(at.x, at.y, false);
        holder->addChild(picture, false);
    }
    CountingWatcher watcher;
    setRenderWatcher(&watcher);
    const DrawnBounds b = measureTree(holder);
    setRenderWatcher(nullptr);

    EXPECT_TRUE(fake->quads.empty());
    EXPECT_EQ(watcher.seen, 0);
    ASSERT_TRUE(b.any);
    EXPECT_FLOAT_EQ(b.x0, 100 + 2 * (-30 - 20));
    EXPECT_FLOAT_EQ(b.x1, 100 + 2 * (10 + 20));
    EXPECT_FLOAT_EQ(b.y0, 50 + 2 * (0 - 10));
    EXPECT_FLOAT_EQ(b.y1, 50 + 2 * (5 + 10));

    drawNode(holder);
    EXPECT_EQ(fake->quads.size(), 2u);
    EXPECT_FALSE(measureTree(createEmptyNode()).any);
    freeAllTextures();
}

}  // namespace
}  // namespace zest
