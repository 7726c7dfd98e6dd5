// Motion modules: carry one point from a start towards an end position for
// an effect, along a line, a heading curve, a smooth path through offsets or
// a randomly bent arc. Made from the `motion` table of an FX descriptor.
#pragma once

#include <memory>
#include <vector>

#include "z_curve.h"
#include "z_types.h"

namespace zest {

namespace Lua {
class StackValue;
}

class CFXMotionModule {
public:
    virtual ~CFXMotionModule() = default;

    // A new module of the same kind in the same state.
    virtual std::unique_ptr<CFXMotionModule> clone() const = 0;
    // Start over from (x, y) towards (endX, endY).
    virtual void reset(float x, float y, float endX, float endY) = 0;
    // Move on by dt seconds at velocity pixels per second.
    virtual void advance(float dt, float velocity) = 0;
    virtual bool isActive() const = 0;
    virtual float getX() const = 0;
    virtual float getY() const = 0;
    virtual float getDirection() const = 0;
    // How far along, 0 to 1.
    virtual float getProgress() const = 0;
    // Back to the start of the current path; only the spline kinds have one.
    virtual void rewind() {}
};

using MotionPtr = std::unique_ptr<CFXMotionModule>;

enum MotionType {
    kMotionLine = 1,
    kMotionDirectionCurve = 2,
    kMotionPath = 3,
    kMotionRandomArc = 4,
};

// A `motion` table as read, before any random value is drawn: the type and
// what that type reads from `motion.data`.
struct MotionSpec {
    int type = 0;
    CurveSpec heading;         // kMotionDirectionCurve
    std::vector<PointF> path;  // kMotionPath: the offsets of `start_path`
    float rmin = 0, rmax = 0;  // kMotionRandomArc
    float angleDir = 0, angleSpread = 0;
};

// Makes a module from a read `motion` table.
using MotionCreator = MotionPtr (*)(const MotionSpec& spec);

MotionSpec readMotionSpec(const Lua::StackValue& motion);
// The module for the read table's type, drawing its random values; none when the
// type is not registered.
MotionPtr createMotion(const MotionSpec& spec);
// The module for `motion.type` made from `motion.data`.
MotionPtr createMotion(const Lua::StackValue& motion);

// Straight from start to end.
class LineMotion : public CFXMotionModule {
public:
    std::unique_ptr<CFXMotionModule> clone() const override;
    void reset(float x, float y, float endX, float endY) override;
    void advance(float dt, float velocity) override;
    bool isActive() const override;
    float getX() const override;
    float getY() const override;
    float getDirection() const override;
    float getProgress() const override;

private:
    float x_ = 0, y_ = 0, endX_ = 0, endY_ = 0;
    float ux_ = 0, uy_ = 0;
    float angle_ = 0;
    float length_ = 0;
    float travelled_ = 0;
};

// Heads the way a curve says (degrees over time since reset); ignores the
// end point and never counts as moving, so it ends an effect that stops on
// the end of its motion at once.
class DirectionCurveMotion : public CFXMotionModule {
public:
    explicit DirectionCurveMotion(CurveFunction heading);

    std::unique_ptr<CFXMotionModule> clone() const override;
    void reset(float x, float y, float endX, float endY) override;
    void advance(float dt, float velocity) override;
    bool isActive() const override { return false; }
    float getX() const override { return x_; }
    float getY() const override { return y_; }
    // Degrees, unlike the other kinds.
    float getDirection() const override;
    float getProgress() const override { return 0.0f; }

private:
    float heading(float time) const;

    float x_ = 0, y_ = 0;
    float time_ = 0;
    CurveFunction heading_;
};

// A Catmull-Rom path through a list of points, walked at a given speed.
class SplineMotion : public CFXMotionModule {
public:
    void advance(float dt, float velocity) override;
    bool isActive() const override { return !finished_; }
    float getX() const override;
    float getY() const override;
    float getDirection() const override;
    float getProgress() const override;
    void rewind() override;

    void setPoints(const std::vector<PointF>& points);
    const std::vector<PointF>& points() const { return points_; }
    int segment() const { return segment_; }

protected:
    PointF position() const;
    PointF evaluate(int segment, float t) const;

    std::vector<PointF> points_;
    std::vector<float> lengths_;
    int segment_ = 0;
    float total_ = 0;
    float t_ = 0;
    bool finished_ = true;
};

// Through designer-given offsets from the start, then straight on to the end.
class PathMotion : public SplineMotion {
public:
    explicit PathMotion(std::vector<PointF> offsets);

    std::unique_ptr<CFXMotionModule> clone() const override;
    void reset(float x, float y, float endX, float endY) override;

private:
    std::vector<PointF> offsets_;
};

// From start to end through one middle point, bent by a random factor and
// angle drawn once when the module is made.
class RandomArcMotion : public SplineMotion {
public:
    RandomArcMotion(float rmin, float rmax, float angleDir, float angleSpread);

    std::unique_ptr<CFXMotionModule> clone() const override;
    void reset(float x, float y, float endX, float endY) override;

    float bendFactor() const { return r_; }
    float bendAngle() const { return bend_; }

private:
    float r_ = 0;
    float bend_ = 0;
};

}  // namespace zest
