#include "z_fx.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "z_core.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_readers.h"

namespace zest {

namespace {

const float kDegToRad = 0.017453292f;

// Truncation toward zero that stays defined for values no int can hold.
int truncateToInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

Fx::Fx() = default;

Fx::Fx(const std::string& name, float x, float y, float endX, float endY) : name_(name) {
    setCoords(x, y, endX, endY);
    load();
}

Fx::Fx(const Fx& other)
    : motion_(other.motion_ ? other.motion_->clone() : MotionPtr()),
      pause_(other.pause_),
      velocity_(other.velocity_),
      angle_(other.angle_),
      hscale_(other.hscale_),
      vscale_(other.vscale_),
      colorA_(other.colorA_),
      colorR_(other.colorR_),
      colorG_(other.colorG_),
      colorB_(other.colorB_),
      additional_(other.additional_),
      name_(other.name_),
      elapsed_(other.elapsed_),
      realTime_(other.realTime_),
      lifetime_(other.lifetime_),
      restarts_(other.restarts_),
      restartsLeft_(other.restartsLeft_),
      x_(other.x_),
      y_(other.y_),
      endX_(other.endX_),
      endY_(other.endY_),
      stopflags_(other.stopflags_),
      stopped_(other.stopped_) {}

Fx& Fx::operator=(const Fx& other) {
    if (this != &other) {
        Fx copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Fx::~Fx() = default;

void Fx::setCoords(float x, float y, float endX, float endY) {
    x_ = x;
    y_ = y;
    endX_ = endX;
    endY_ = endY;
    Lua::StackValue table = Lua::State::instance().global("FX");
    if (!table.isTable()) return;  // no effects described at all: nothing to take
    Lua::StackValue descriptor = table[name_];
    if (!descriptor.isTable()) return;
    Lua::StackValue pos = descriptor["pos"];
    if (!pos.isTable()) return;
    float* coords[4] = {&x_, &y_, &endX_, &endY_};
    for (int i = 0; i < 4; ++i) {
        if (*coords[i] == kDescriptorPos) *coords[i] = static_cast<float>(pos[i + 1].toNumber());
    }
}

void Fx::load() {
    pause_.clear();
    FxModule* channels[] = {&velocity_, &angle_,  &hscale_, &vscale_,
                            &colorA_,   &colorR_, &colorG_, &colorB_};
    for (FxModule* c : channels) *c = FxModule();
    additional_.clear();

    Lua::StackValue table = Lua::State::instance().global("FX");
    Lua::StackValue descriptor = table.isTable() ? table[name_] : table;
    if (!descriptor.isTable()) {
        ZLOGF(kLogError, boost::format("fx descriptor [%1%] not found") % name_);
        return;
    }

    stopflags_ = descriptor["stopflags"].toInt();
    restarts_ = descriptor["restarts"].toInt();
    lifetime_ = static_cast<float>(descriptor["lifetime"].toNumber()) * 0.001f;

    {
        Lua::StackValue motion = descriptor["motion"];
        if (motion.isTable()) {
            motion_ = createMotion(motion);
            if (motion_) motion_->reset(x_, y_, endX_, endY_);
        }
    }
    {
        Lua::StackValue pause = descriptor["pause"];
        if (pause.isTable()) pause_ = readCurve(pause).function;
    }

    static const char* const kChannelKeys[] = {"velocity", "angle",   "hscale",  "vscale",
                                               "color_a",  "color_r", "color_g", "color_b"};
    for (int i = 0; i < 8; ++i) {
        Lua::StackValue curve = descriptor[kChannelKeys[i]];
        if (curve.isTable()) *channels[i] = readCurve(curve);
    }

    Lua::StackValue extra = descriptor["additional_modules"];
    if (extra.isTable()) {
        const int n = extra.length();
        for (int i = 1; i <= n; ++i) {
            Lua::StackValue entry = extra[i];
            if (!entry.isTable()) continue;
            const std::string name = luaToString(entry["name"]);
            // The first entry of a name stays.
            if (additional_.count(name)) continue;
            additional_[name] = readCurve(entry["func"]);
        }
    }

    rewind();
}

void Fx::rewind() {
    restartsLeft_ = restarts_;
    elapsed_ = 0;
    realTime_ = 0;
    if (motion_) motion_->reset(x_, y_, endX_, endY_);
    stopped_ = false;
}

void Fx::start(float x, float y) {
    setCoords(x, y, kDescriptorPos, kDescriptorPos);
    load();
}

void Fx::startWithEnd(float x, float y, float endX, float endY) {
    setCoords(x, y, endX, endY);
    load();
}

void Fx::startNamed(const std::string& name, float x, float y, float endX, float endY) {
    name_ = name;
    setCoords(x, y, endX, endY);
    load();
}

void Fx::restart(float x, float y, float endX, float endY, int mode) {
    setCoords(x, y, endX, endY);
    if (mode == kRestartReload) {
        load();
    } else if (mode == kRestartRewind) {
        rewind();
    }
}

void Fx::stop() {
    stopped_ = true;
    restartsLeft_ = 0;
}

void Fx::setPause(float ms, float speed) {
    const float t = ms * 0.001f;
    PieceLinearFuntion<float, float> f;
    f.addKey(0.0f, speed);
    f.addKey(t, speed);
    f.addKey(t, 1.0f);
    pause_ = f;
}

bool Fx::update(float dt) {
    if (dt == -1.0f) dt = getFrameDelta();
    if (isFinished() && restartsLeft_ == 0) return false;

    realTime_ += dt;
    if (pause_) dt *= pause_(realTime_);
    elapsed_ += dt;
    if (motion_) motion_->advance(dt, channel(velocity_, 0.0f));

    if (isFinished() && restartsLeft_ != 0) {
        // Each restart reads the descriptor anew, so random choices are drawn
        // again; the overshoot of the finishing step is dropped.
        const int k = restartsLeft_;
        load();
        restartsLeft_ = k > 0 ? k - 1 : k;
        return false;
    }
    return isFinished();
}

bool Fx::isFinished() const {
    if (stopped_) return true;
    if ((stopflags_ & kStopOnLifetime) && elapsed_ >= lifetime_) return true;
    if ((stopflags_ & kStopOnMotionEnd) && motion_ && !motion_->isActive()) return true;
    return false;
}

float Fx::getX() const { return motion_ ? motion_->getX() : x_; }
float Fx::getY() const { return motion_ ? motion_->getY() : y_; }
hgeVector Fx::getPosition() const { return hgeVector(getX(), getY()); }
float Fx::getDirection() const { return motion_ ? motion_->getDirection() : 0.0f; }
float Fx::getVelocity() const { return channel(velocity_, 0.0f); }
float Fx::getAngle() const { return channel(angle_, 0.0f) * kDegToRad; }
float Fx::getHScale() const { return channel(hscale_, 1.0f); }

float Fx::getVScale() const {
    if (vscale_.function) return channel(vscale_, 1.0f);
    return channel(hscale_, 1.0f);
}

float Fx::getAlpha() const { return channel(colorA_, 255.0f); }

Color Fx::getColor() const {
    auto byte = [this](const FxModule& m) {
        return static_cast<std::uint32_t>(truncateToInt(channel(m, 255.0f)));
    };
    // Packed by addition: a channel outside 0..255 carries into its
    // neighbour, as the colour readers of the content do.
    const std::uint32_t argb =
        ((byte(colorA_) * 256u + byte(colorR_)) * 256u + byte(colorG_)) * 256u + byte(colorB_);
    return Color::fromArgb(argb);
}

float Fx::moduleInput(const FxModule& module) const {
    float in = 0.0f;
    if (module.input == 0) {
        in = elapsed_;
    } else if (module.input == 1) {
        in = motion_ ? motion_->getProgress() : 0.0f;
    }
    if (module.period > 0.0f) in = std::fmod(in, module.period);
    return in;
}

float Fx::channel(const FxModule& module, float fallback) const {
    return module.function ? module.function(moduleInput(module)) : fallback;
}

}  // namespace zest
