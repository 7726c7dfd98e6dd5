/*
 * Moves a set of clouds across a scene and replaces each one as it leaves. load() places the first
 * clouds in the slots; render() calls advance() and then draws. advance() crops the pictures at
 * the border and starts a successor in another slot, so the leaving cloud and its successor can be
 * on screen together. The slots' used flags are the only record of which clouds exist, and a
 * successor inherits its layer from the cloud it follows.
 */
#include "backgrounds/cloud_layer.h"

#include <boost/format.hpp>

#include "backgrounds/scrolling_layer.h"
#include "shell/typed_lookups.h"
#include "z_fx.h"
#include "z_log.h"
#include "z_node.h"
#include "z_random.h"
#include "z_readers.h"

namespace backgrounds {

namespace {

// The cast drops the fraction toward zero, unlike floor: 2.9 gives 2 and -2.9 gives -2.
int trunc(float v) { return static_cast<int>(v); }

// x, then y, drawn in the area's corners truncated toward zero.
void randomPoint(const zest::Rect& area, float& x, float& y) {
    x = static_cast<float>(zest::randomInRange(trunc(area.x1), trunc(area.x2)));
    y = static_cast<float>(zest::randomInRange(trunc(area.y1), trunc(area.y2)));
}

// An effect that is missing or over: the cloud's passage has ended.
bool passageOver(const zest::FxPtr& fx) { return !fx || fx->isFinished(); }

}  // namespace

void CloudLayer::load(const zest::Lua::StackValue& table) {
    borderDir_ = table["dir_border"].toInt();
    borderMin_ = table["limit_border_min"].toInt();
    borderMax_ = table["limit_border_max"].toInt();
    const int count = table["num_clouds"].toInt();
    // Only the flag is cleared; a slot keeps its old names and node pointer until a new cloud
    // overwrites them.
    for (Slot& s : slots_) s.used = false;
    cloudCount_ = 0;
    active_ = true;
    const zest::Lua::StackValue clouds = table["clouds"];
    for (int i = 1; i <= count; ++i) {
        // If the list itself is no table, its value stands in for each entry, so the check below
        // logs and skips every cloud by number.
        const zest::Lua::StackValue c = clouds.isTable() ? clouds[i] : clouds;
        if (!c.isTable()) {
            ZLOGF(zest::kLogError,
                  boost::format("cloud layer: cloud %1% of %2% is no table") % i % count);
            continue;
        }
        CloudDesc d;
        d.node = c["node"].toString();
        d.fx = c["fx"].toString();
        readRect(d.startArea, c["rect_start_area"]);
        readRect(d.endArea, c["rect_end_area"]);
        readRect(d.fullArea, c["rect_full_area"]);
        d.randomAppear = c["is_random_appear"].toBool();
        const zest::PointF p = zest::luaToVector(c["pos_start"]);
        d.startX = p.x;
        d.startY = p.y;
        d.moveType = c["move_type"].toInt();
        if (d.moveType < kFree || d.moveType > kVertical) {
            // No end rule exists for other values; the cloud drifts freely.
            ZLOGF(zest::kLogError,
                  boost::format("cloud layer: cloud %1% [%2%] has move_type %3%, taken as 0") % i %
                      d.node % d.moveType);
            d.moveType = kFree;
        }
        addCloud(d);
    }
}

void CloudLayer::endPoint(int moveType, const zest::Rect& end, float x, float y, float& ex,
                          float& ey) {
    // Horizontal and vertical moves copy one coordinate of the start, so the start point must be
    // final before this is called.
    switch (moveType) {
        case kHorizontal:
            ex = static_cast<float>(zest::randomInRange(trunc(end.x1), trunc(end.x2)));
            ey = y;
            break;
        case kVertical:
            ex = x;
            ey = static_cast<float>(zest::randomInRange(trunc(end.y1), trunc(end.y2)));
            break;
        default:
            randomPoint(end, ex, ey);
            break;
    }
}

CloudLayer::Slot* CloudLayer::firstFreeSlot() {
    for (Slot& s : slots_)
        if (!s.used) return &s;
    return nullptr;
}

void CloudLayer::addCloud(const CloudDesc& cloud) {
    Slot* free = firstFreeSlot();
    // A cloud that finds all slots used takes no layer number either, since cloudCount_ rises only
    // at the end.
    if (!free) return;
    Slot& s = *free;
    s.nodeName = cloud.node;
    s.fxName = cloud.fx;
    s.startArea = cloud.startArea;
    s.endArea = cloud.endArea;
    s.moveType = cloud.moveType;
    float x = cloud.startX, y = cloud.startY;
    if (cloud.randomAppear) randomPoint(cloud.fullArea, x, y);
    float ex = 0, ey = 0;
    endPoint(s.moveType, s.endArea, x, y, ex, ey);
    s.node = shell::getImageNode(s.nodeName);
    s.node->image().hotSpot(s.hotX, s.hotY);
    // The full picture rectangle is saved before any cropping. advance() computes each cut from
    // these values, so cuts do not add up from frame to frame.
    s.node->image().textureRect(s.texX, s.texY, s.texW, s.texH);
    s.node->setFx(s.fxName);
    if (zest::FxPtr fx = s.node->getFx()) {
        fx->startWithEnd(x, y, ex, ey);
        // The first clouds move at once, whatever delay their effect holds.
        fx->setPause(0, 0);
    }
    s.layer = cloudCount_;
    s.passed = false;
    s.used = true;
    ++cloudCount_;
}

void CloudLayer::startSuccessor(const Slot& from) {
    Slot* free = firstFreeSlot();
    if (!free) return;
    Slot& s = *free;
    // Names, saved hot spot and picture rectangle, move type, areas and layer.
    s = from;
    float x = 0, y = 0;
    randomPoint(s.startArea, x, y);
    float ex = 0, ey = 0;
    endPoint(s.moveType, s.endArea, x, y, ex, ey);
    s.node = shell::getImageNode(s.nodeName);
    s.node->setFx(s.fxName);
    if (zest::FxPtr fx = s.node->getFx()) fx->startWithEnd(x, y, ex, ey);
    s.passed = false;
    s.used = true;
}

void CloudLayer::advance() {
    // A successor placed in a later slot is still visited in this same pass; one placed in an
    // earlier slot waits for the next.
    for (Slot& s : slots_) {
        if (!s.used) continue;
        const zest::FxPtr fx = s.node->getFx();
        const bool finished = passageOver(fx);
        bool successorDue = finished && !s.passed;

        const zest::hgeVector p = fx ? fx->getPosition() : s.node->getPosition();
        // The position marks the hot spot, not the corner. At x 100 with hotX 30 and texW 64, the
        // picture spans 70 to 134.
        const float left = p.x - s.hotX, top = p.y - s.hotY;
        const float right = left + s.texW, bottom = top + s.texH;

        float texRight = s.texX + s.texW, texBottom = s.texY + s.texH;
        const float max = static_cast<float>(borderMax_);
        // Only the part beyond the maximum is cut. With right at 134 and a maximum of 120, 14 come
        // off and a width of 50 remains.
        if ((borderDir_ == kLeft || borderDir_ == kRight) && right > max) texRight -= right - max;
        if ((borderDir_ == kUp || borderDir_ == kDown) && bottom > max) texBottom -= bottom - max;
        const float w = texRight - s.texX, h = texBottom - s.texY;
        // A cloud wholly beyond the border would get a zero or negative size, so its picture is
        // held at 1 by 1 until it comes in.
        if (w > 1 && h > 1)
            s.node->image().setTextureRect(s.texX, s.texY, w, h, true);
        else
            s.node->image().setTextureRect(s.texX, s.texY, 1, 1, true);

        if (!s.passed) {
            const float min = static_cast<float>(borderMin_);
            // The leading edge decides, so the successor starts while the cloud is still leaving.
            // The passed flag keeps a cloud that crossed from getting a second successor when its
            // effect ends.
            const bool crossed =
                (borderDir_ == kLeft && left < min) || (borderDir_ == kRight && right > max) ||
                (borderDir_ == kUp && top < min) || (borderDir_ == kDown && bottom > max);
            if (crossed) {
                s.passed = true;
                successorDue = true;
            }
        }
        // The old slot is released only after this call. Until then it counts as used, so the
        // successor cannot be given the slot it copies from.
        if (successorDue) startSuccessor(s);
        if (finished) s.used = false;
    }
}

void CloudLayer::render() {
    if (!active_) return;
    advance();
    // Layers follow the order of the content table, the first cloud lowest, and successors keep
    // their place in it whichever slot they occupy.
    for (int layer = 0; layer < cloudCount_; ++layer)
        for (Slot& s : slots_)
            if (s.used && s.layer == layer) zest::drawNode(s.node);
}

int CloudLayer::usedSlots() const {
    int n = 0;
    for (const Slot& s : slots_) n += s.used ? 1 : 0;
    return n;
}

}  // namespace backgrounds
