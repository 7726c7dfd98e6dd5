// Node effects: a time-driven effect described by an entry of the Lua table
// `FX`. A motion module carries a point from a start to an end position, and
// eight channels give the speed along that motion, a rotation, two scales
// and the four colour channels, each over effect time or motion progress. A
// pause curve can slow or freeze effect time; the effect ends after a
// lifetime or with its motion, and can restart itself. All times in seconds.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "z_curve.h"
#include "z_motion.h"
#include "z_types.h"
#include "z_vector.h"

namespace zest {

class Fx {
public:
    // Stop conditions (`stopflags`).
    enum StopFlag {
        kStopOnLifetime = 1,
        kStopOnMotionEnd = 2,
    };
    // Modes of `restart`.
    enum RestartMode {
        kRestartCoordsOnly = 0,
        kRestartReload = 1,
        kRestartRewind = 2,
    };
    // A coordinate of exactly this stands for the descriptor's own `pos`.
    static constexpr float kDescriptorPos = -1000.0f;

    // A new effect is stopped (finished) until it is started.
    Fx();
    // Named, coordinates set and the descriptor loaded.
    Fx(const std::string& name, float x, float y, float endX, float endY);
    // An independent effect in the same state; the motion module is cloned.
    Fx(const Fx& other);
    Fx& operator=(const Fx& other);
    Fx(Fx&&) = default;
    Fx& operator=(Fx&&) = default;
    ~Fx();

    // Stores the coordinates; each one equal to `kDescriptorPos` is taken from the
    // descriptor's `pos` when it has one.
    void setCoords(float x, float y, float endX, float endY);
    // Reads `FX[name]` and rewinds.
    void load();
    // Back to the start without reading the descriptor again.
    void rewind();
    void start(float x, float y);
    void startWithEnd(float x, float y, float endX, float endY);
    void startNamed(const std::string& name, float x, float y, float endX, float endY);
    void restart(float x, float y, float endX, float endY, int mode);
    // Finished for good.
    void stop();
    // Effect time runs at `speed` times real time for the first `ms`
    // milliseconds, then at normal speed.
    void setPause(float ms, float speed);

    // Advances by dt seconds (-1: the frame delta). True exactly once: on the
    // step in which the effect finishes for good.
    bool update(float dt);
    bool isFinished() const;

    float getX() const;
    float getY() const;
    hgeVector getPosition() const;
    float getDirection() const;
    float getVelocity() const;
    // Radians.
    float getAngle() const;
    float getHScale() const;
    float getVScale() const;
    float getAlpha() const;
    Color getColor() const;

    // The value that drives a channel: effect time or motion progress,
    // wrapped by the channel's period.
    float moduleInput(const FxModule& module) const;

    const std::string& name() const { return name_; }
    float elapsed() const { return elapsed_; }
    float realTime() const { return realTime_; }
    float lifetime() const { return lifetime_; }
    int restarts() const { return restarts_; }
    int restartsLeft() const { return restartsLeft_; }
    int stopflags() const { return stopflags_; }
    bool stopped() const { return stopped_; }
    float startX() const { return x_; }
    float startY() const { return y_; }
    float endX() const { return endX_; }
    float endY() const { return endY_; }
    const CFXMotionModule* motion() const { return motion_.get(); }
    const std::map<std::string, FxModule>& additionalModules() const { return additional_; }

private:
    // The channel's value, or `fallback` when the channel has no function.
    float channel(const FxModule& module, float fallback) const;

    MotionPtr motion_;
    CurveFunction pause_;
    FxModule velocity_, angle_, hscale_, vscale_, colorA_, colorR_, colorG_, colorB_;
    std::map<std::string, FxModule> additional_;
    std::string name_;
    float elapsed_ = 0;
    float realTime_ = 0;
    float lifetime_ = 0;
    int restarts_ = 0;
    int restartsLeft_ = 0;
    float x_ = 0, y_ = 0, endX_ = 0, endY_ = 0;
    int stopflags_ = 0;
    bool stopped_ = true;
};

using FxPtr = std::shared_ptr<Fx>;

// An entry of FX is read once and kept by name; each effect built from it
// still draws its own random values, the same ones a fresh read would. The
// kept entries go when the global FX is another table (the content was read
// again), and an entry replaced by another table is read again.

// Forgets every kept entry; for content changed in place, which the check of
// the table cannot see.
void dropFxDescriptors();
// How many entries are kept.
int fxDescriptorCount();

}  // namespace zest
