/*
 * Turns a Lua motion table into an object that moves a point, and implements the kinds of
 * movement. The table becomes a MotionSpec, whose type selects a creator; reset then gives the
 * module its start and end, and repeated advance calls move it while the getters report the
 * current state. Line and direction-curve motions keep their own position, whereas path and
 * random-arc motions only build points in reset and leave the walking to the spline code.
 */
#include "z_motion.h"

#include <cmath>
#include <map>

#include "z_lua.h"
#include "z_random.h"
#include "z_vector.h"

namespace zest {

namespace {

const float kDegToRad = 0.017453292f;

float distance(const PointF& a, const PointF& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A field of `data` read as a number; 0 when `data` is not a table.
float numberField(const Lua::StackValue& data, const char* key) {
    return data.isTable() ? static_cast<float>(data[key].toNumber()) : 0.0f;
}

// The specification is not needed: a line takes everything from the end points given to reset.
MotionPtr makeLine(const MotionSpec&) { return MotionPtr(new LineMotion); }

MotionPtr makeDirectionCurve(const MotionSpec& spec) {
    return MotionPtr(new DirectionCurveMotion(buildCurve(spec.heading).function));
}

MotionPtr makePath(const MotionSpec& spec) { return MotionPtr(new PathMotion(spec.path)); }

MotionPtr makeRandomArc(const MotionSpec& spec) {
    return MotionPtr(new RandomArcMotion(spec.rmin, spec.rmax, spec.angleDir, spec.angleSpread));
}

// One registry for the whole run, made on first use.
const std::map<int, MotionCreator>& registry() {
    static const std::map<int, MotionCreator> creators = [] {
        std::map<int, MotionCreator> m;
        m[kMotionLine] = &makeLine;
        m[kMotionDirectionCurve] = &makeDirectionCurve;
        m[kMotionPath] = &makePath;
        m[kMotionRandomArc] = &makeRandomArc;
        return m;
    }();
    return creators;
}

}  // namespace

// Only the fields of the given type are filled in; the others keep the defaults of MotionSpec.
MotionSpec readMotionSpec(const Lua::StackValue& motion) {
    MotionSpec spec;
    spec.type = motion["type"].toInt();
    Lua::StackValue data = motion["data"];
    if (spec.type == kMotionDirectionCurve) {
        spec.heading = readCurveSpec(data);
    } else if (spec.type == kMotionPath && data.isTable()) {
        Lua::StackValue path = data["start_path"];
        if (path.isTable()) {
            // The list is flat, x then y, so an odd last number is dropped: 5 numbers give 2
            // points.
            const int n = path.length() / 2;
            spec.path.reserve(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                // Lua arrays start at 1, so point 0 uses entries 1 and 2, and point 1 uses entries
                // 3 and 4.
                spec.path.emplace_back(static_cast<float>(path[2 * i + 1].toNumber()),
                                       static_cast<float>(path[2 * i + 2].toNumber()));
            }
        }
    } else if (spec.type == kMotionRandomArc) {
        spec.rmin = numberField(data, "rmin");
        spec.rmax = numberField(data, "rmax");
        spec.angleDir = numberField(data, "angle_dir");
        spec.angleSpread = numberField(data, "angle_spread");
    }
    return spec;
}

MotionPtr createMotion(const MotionSpec& spec) {
    const auto& creators = registry();
    auto it = creators.find(spec.type);
    // An unknown type gives an empty pointer, which the caller must check.
    if (it == creators.end()) return MotionPtr();
    return it->second(spec);
}

MotionPtr createMotion(const Lua::StackValue& motion) {
    return createMotion(readMotionSpec(motion));
}

// ---- LineMotion -------------------------------------------------------------

std::unique_ptr<CFXMotionModule> LineMotion::clone() const {
    return MotionPtr(new LineMotion(*this));
}

void LineMotion::reset(float x, float y, float endX, float endY) {
    travelled_ = 0;
    const float dx = endX - x, dy = endY - y;
    length_ = std::sqrt(dx * dx + dy * dy);
    // With start and end at the same point there is no direction to divide out; the module is then
    // inactive from the start and its progress stays 0.
    if (length_ == 0.0f) {
        ux_ = uy_ = 0;
        angle_ = 0;
    } else {
        // From (0, 0) to (30, 40) the length is 50 and the unit vector (0.6, 0.8), so 10 travelled
        // puts the point at (6, 8) with progress 0.2.
        ux_ = dx / length_;
        uy_ = dy / length_;
        angle_ = std::atan2(dy, dx);
    }
    x_ = x;
    y_ = y;
    endX_ = endX;
    endY_ = endY;
}

void LineMotion::advance(float dt, float velocity) {
    travelled_ += dt * velocity;
    // The clamp lands the point on the end whatever the frame time, and makes isActive turn false,
    // as it compares the same two values.
    if (travelled_ > length_) travelled_ = length_;
}

bool LineMotion::isActive() const { return travelled_ < length_; }
float LineMotion::getX() const { return x_ + travelled_ * ux_; }
float LineMotion::getY() const { return y_ + travelled_ * uy_; }
float LineMotion::getDirection() const { return angle_; }
float LineMotion::getProgress() const { return length_ == 0.0f ? 0.0f : travelled_ / length_; }

// ---- DirectionCurveMotion ------------------------------------------------------

DirectionCurveMotion::DirectionCurveMotion(CurveFunction heading) : heading_(std::move(heading)) {}

std::unique_ptr<CFXMotionModule> DirectionCurveMotion::clone() const {
    return MotionPtr(new DirectionCurveMotion(*this));
}

// The end point is unused: this motion follows its heading curve and has no target.
void DirectionCurveMotion::reset(float x, float y, float, float) {
    x_ = x;
    y_ = y;
    time_ = 0;
}

void DirectionCurveMotion::advance(float dt, float velocity) {
    time_ += dt;
    // The clock has already advanced, so the whole step uses the heading at its end. A curving
    // path therefore depends slightly on the frame time. A heading of 90 with dt 0.1 and velocity
    // 50 moves the point by 5 along +y.
    const float h = heading(time_);
    const float s = dt * velocity;
    x_ += std::cos(h * kDegToRad) * s;
    y_ += std::sin(h * kDegToRad) * s;
}

float DirectionCurveMotion::getDirection() const { return heading(time_); }

// A descriptor of an unknown curve type has no function; it heads along +x.
float DirectionCurveMotion::heading(float time) const { return heading_ ? heading_(time) : 0.0f; }

// ---- SplineMotion ---------------------------------------------------------------

void SplineMotion::setPoints(const std::vector<PointF>& points) {
    points_ = points;
    lengths_.clear();
    segment_ = 0;
    t_ = 0;
    total_ = 0;
    for (size_t i = 1; i < points_.size(); ++i) {
        total_ += distance(points_[i - 1], points_[i]);
        // Running totals of the straight distances between points: (0, 0), (3, 4), (3, 10) give 5
        // and 11. Entry s is the total at the end of segment s, so there is one entry fewer than
        // points.
        lengths_.push_back(total_);
    }
    // Fewer than two points make no segment to walk: the module rests on the
    // point it has (or the origin).
    finished_ = lengths_.empty();
}

// A Catmull-Rom curve that passes through point s at t = 0 and point s + 1 at t = 1, with the
// outer neighbours shaping the bend. At either end the missing neighbour is replaced by the end
// point itself. Needs at least two points and s below the last index.
PointF SplineMotion::evaluate(int s, float t) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const PointF& p0 = points_[s > 0 ? s - 1 : 0];
    const PointF& p1 = points_[s];
    const PointF& p2 = points_[s + 1];
    const PointF& p3 = points_[s + 2 <= last ? s + 2 : last];
    const float t2 = t * t, t3 = t2 * t;
    auto cr = [&](float a, float b, float c, float d) {
        return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (3.0f * b - 3.0f * c + d - a) * t3);
    };
    return PointF(cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y));
}

PointF SplineMotion::position() const {
    if (points_.empty()) return PointF();
    // After the walk segment_ is one past the last segment, so evaluate must not be called with
    // it.
    if (finished_) return points_.back();
    return evaluate(segment_, t_);
}

float SplineMotion::getX() const { return position().x; }
float SplineMotion::getY() const { return position().y; }

void SplineMotion::advance(float dt, float velocity) {
    if (finished_) return;
    const PointF start = position();
    const float g = dt * velocity;
    // Also rejects NaN, which would never satisfy the distance test that ends the loop. A negative
    // velocity does not move the point backwards.
    if (!(g > 0.0f)) return;

    const int segments = static_cast<int>(lengths_.size());
    // Each parameter step covers about a tenth of the distance to move. A
    // segment of length 0 is left at once (no division by its length), and
    // the step never drops below what a float parameter can still resolve,
    // so a tiny move on a long segment cannot stall the loop.
    auto stepFor = [&](int s) {
        // The running totals are subtracted to get this segment's length alone. With g = 5 and a
        // length of 50 the step is 0.01.
        const float len = lengths_[s] - (s > 0 ? lengths_[s - 1] : 0.0f);
        // A step of 2 exceeds 1 at once, which sends the loop on to the next segment.
        if (!(len > 0.0f)) return 2.0f;
        return std::max(g / (len * 10.0f), 1e-6f);
    };
    float h = stepFor(segment_);
    for (;;) {
        t_ += h;
        if (t_ > 1.0f) {
            ++segment_;
            // The part of the step beyond the joint is dropped without losing distance, because
            // the loop measures from the start of the move instead of adding up steps.
            t_ = 0;
            if (segment_ >= segments) {
                finished_ = true;
                return;
            }
            h = stepFor(segment_);
        }
        // Measured in a straight line from where this call began, not along the curve, so the
        // speed on screen stays close to the velocity whatever the spacing of the points. It can
        // overshoot by a part of one step.
        if (distance(start, evaluate(segment_, t_)) >= g) return;
    }
}

float SplineMotion::getDirection() const {
    if (lengths_.empty()) return 0.0f;
    // Once finished, the heading is the one at the end of the last segment.
    const int s = finished_ ? static_cast<int>(lengths_.size()) - 1 : segment_;
    const float t = finished_ ? 1.0f : t_;
    const PointF a = evaluate(s, t);
    // The heading in radians comes from the difference to a point slightly further on; at t = 1
    // this extends the last segment's polynomial a little past its end.
    const PointF b = evaluate(s, t + 0.01f);
    return std::atan2(b.y - a.y, b.x - a.x);
}

float SplineMotion::getProgress() const {
    if (finished_) return 1.0f;
    if (!(total_ > 0.0f)) return 0.0f;
    const float before = segment_ > 0 ? lengths_[segment_ - 1] : 0.0f;
    // Totals of 5 and 11, halfway through segment 1, give (5 + 3) / 11, about 0.73. This mixes
    // straight lengths with the curve parameter, so it is an approximation of the distance
    // covered.
    return (before + (lengths_[segment_] - before) * t_) / total_;
}

void SplineMotion::rewind() {
    segment_ = 0;
    t_ = 0;
    finished_ = lengths_.empty();
}

// ---- PathMotion -------------------------------------------------------------------

PathMotion::PathMotion(std::vector<PointF> offsets) : offsets_(std::move(offsets)) {}

std::unique_ptr<CFXMotionModule> PathMotion::clone() const {
    return MotionPtr(new PathMotion(*this));
}

void PathMotion::reset(float x, float y, float endX, float endY) {
    std::vector<PointF> pts;
    pts.reserve(offsets_.size() + 2);
    pts.emplace_back(x, y);
    // The offsets are relative to the start point and stay unchanged, so each reset can place the
    // same path elsewhere.
    for (const PointF& o : offsets_) pts.emplace_back(x + o.x, y + o.y);

    if (pts.size() >= 2) {
        // Straight points towards the end keep the spline from swinging wide
        // on the long run from the last offset to the end point.
        float step = distance(pts[pts.size() - 2], pts.back());
        // The last leg sets the spacing of the added points. The minimum keeps coinciding points
        // from giving a step of 0, with which the loop below would never end.
        if (step < 10.0f) step = 10.0f;
        const PointF p = pts.back();
        const float dx = endX - p.x, dy = endY - p.y;
        const float d2 = dx * dx + dy * dy;
        const float d = std::sqrt(d2);
        if (d > 0.0f) {
            const float inv = invSqrt(d2);
            const float ux = dx * inv, uy = dy * inv;
            // Starting at 3 leaves a gap for the curve to turn towards the end. With step 20 and
            // the end 100 away, points are added at 60 and 80; 100 fails the strict test, so the
            // end is not added twice.
            for (int k = 3; static_cast<float>(k) * step < d; ++k) {
                const float s = static_cast<float>(k) * step;
                pts.emplace_back(p.x + s * ux, p.y + s * uy);
            }
        }
    }
    pts.emplace_back(endX, endY);
    setPoints(pts);
}

// ---- RandomArcMotion ----------------------------------------------------------------

RandomArcMotion::RandomArcMotion(float rmin, float rmax, float angleDir, float angleSpread) {
    // Both values are drawn once, here, so every reset and every clone bends the same way. A
    // direction of 90 with a spread of 20 draws from 80 to 100 degrees.
    r_ = randomFloat(rmin, rmax);
    bend_ = degToRad(randomFloat(angleDir - angleSpread / 2.0f, angleDir + angleSpread / 2.0f));
}

std::unique_ptr<CFXMotionModule> RandomArcMotion::clone() const {
    return MotionPtr(new RandomArcMotion(*this));
}

void RandomArcMotion::reset(float x, float y, float endX, float endY) {
    const float d = distance(PointF(x, y), PointF(endX, endY));
    // The angle points from the end back to the start, so without a bend the middle point lies
    // behind the start. From (0, 0) to (100, 0) with r_ = 0.5, it is (-50, 0); with a bend of 90
    // degrees it is (0, -50). Multiplying by d keeps the arc's shape the same at any distance.
    const float a = std::atan2(y - endY, x - endX) + bend_;
    std::vector<PointF> pts;
    pts.reserve(3);
    pts.emplace_back(x, y);
    pts.emplace_back(x + std::cos(a) * r_ * d, y + std::sin(a) * r_ * d);
    pts.emplace_back(endX, endY);
    setPoints(pts);
}

}  // namespace zest
