/*
 * Runs time-driven effects: it turns an entry of the Lua table FX into a motion and a set of
 * curves, then samples them each frame. Coordinates go in first through setCoords, since load
 * resets the motion with them, and load ends in rewind. From then on update turns real time into
 * effect time through the pause curve, moves the motion and decides between finishing and
 * restarting. The getters compute position, scale and colour on demand from that state.
 * Descriptors come from a cache shared by all effects, while the built curves belong to each
 * effect.
 */
#include "z_fx.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "z_core.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_readers.h"

namespace zest {

namespace {

const float kDegToRad = 0.017453292f;

// What `load` and `setCoords` read from an entry of FX, kept per name so that
// bursts of one effect read their entry once. Building an effect from it
// draws the random values exactly as reading the entry itself would, in the
// same order, so the random sequence does not depend on what is kept.
struct FxDescriptor {
    bool hasPos = false;
    float pos[4] = {0, 0, 0, 0};
    int stopflags = 0;
    int restarts = 0;
    float lifetime = 0;
    bool hasMotion = false;
    MotionSpec motion;
    CurveSpec pause;
    CurveSpec channels[8];
    // The first entry of each name, in the order of the list.
    std::vector<std::pair<std::string, CurveSpec>> additional;
};

FxDescriptor readDescriptor(const Lua::StackValue& entry) {
    FxDescriptor d;
    Lua::StackValue pos = entry["pos"];
    if (pos.isTable()) {
        d.hasPos = true;
        // Lua lists count from 1, so pos = {10, 20, 30, 40} puts 10 in pos[0], the start x, and 40
        // in pos[3], the end y.
        for (int i = 0; i < 4; ++i) d.pos[i] = static_cast<float>(pos[i + 1].toNumber());
    }
    d.stopflags = entry["stopflags"].toInt();
    d.restarts = entry["restarts"].toInt();
    // Milliseconds in the entry, seconds here: 1500 becomes 1.5.
    d.lifetime = static_cast<float>(entry["lifetime"].toNumber()) * 0.001f;
    {
        Lua::StackValue motion = entry["motion"];
        if (motion.isTable()) {
            d.hasMotion = true;
            d.motion = readMotionSpec(motion);
        }
    }
    d.pause = readCurveSpec(entry["pause"]);
    // This order is shared with the pointer array in `load`, which matches channels by index
    // alone; a key moved here must move there too.
    static const char* const kChannelKeys[] = {"velocity", "angle",   "hscale",  "vscale",
                                               "color_a",  "color_r", "color_g", "color_b"};
    for (int i = 0; i < 8; ++i) d.channels[i] = readCurveSpec(entry[kChannelKeys[i]]);

    Lua::StackValue extra = entry["additional_modules"];
    if (extra.isTable()) {
        const int n = extra.length();
        for (int i = 1; i <= n; ++i) {
            Lua::StackValue item = extra[i];
            if (!item.isTable()) continue;
            const std::string name = luaToString(item["name"]);
            // A repeated name is skipped before its func is read, so the first one wins. The
            // vector keeps list order, which is the order in which `load` builds the modules.
            bool seen = false;
            for (const auto& a : d.additional) seen = seen || a.first == name;
            if (!seen) d.additional.emplace_back(name, readCurveSpec(item["func"]));
        }
    }
    return d;
}

struct KeptDescriptor {
    Lua::Anchor entry;
    FxDescriptor descriptor;
};

struct DescriptorCache {
    Lua::Anchor table;
    std::unordered_map<std::string, KeptDescriptor> byName;
};

// Never destroyed: its anchors must not outlive the Lua state at exit.
DescriptorCache& descriptorCache() {
    static DescriptorCache* cache = new DescriptorCache();
    return *cache;
}

// FX[name] as read, or null when the entry is not a table. Everything kept
// goes when the global FX is another table; an entry replaced by another
// table is read again.
const FxDescriptor* findDescriptor(const std::string& name) {
    // The returned pointer stays valid while other names are added, because unordered_map does not
    // move its elements. It dies when the cache is cleared, so callers use it at once and do not
    // store it.
    DescriptorCache& cache = descriptorCache();
    Lua::StackValue table = Lua::State::instance().global("FX");
    if (!cache.table.holds(table)) {
        cache.byName.clear();
        cache.table = Lua::Anchor(table);
    }
    if (!table.isTable()) return nullptr;
    Lua::StackValue entry = table[name];
    if (!entry.isTable()) return nullptr;
    auto kept = cache.byName.find(name);
    if (kept != cache.byName.end() && kept->second.entry.holds(entry))
        return &kept->second.descriptor;
    // Adds a slot for a new name or overwrites the one whose entry was replaced; the anchor stored
    // next is what later calls compare against.
    KeptDescriptor& slot = cache.byName[name];
    slot.entry = Lua::Anchor(entry);
    slot.descriptor = readDescriptor(entry);
    return &slot.descriptor;
}

// Truncation toward zero that stays defined for values no int can hold.
int truncateToInt(float v) {
    // Only NaN differs from itself. As a float, 2147483647 rounds up to 2147483648, so `>=`
    // catches the first value an int cannot hold.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

Fx::Fx() = default;

Fx::Fx(const std::string& name, float x, float y, float endX, float endY) : name_(name) {
    // Needs name_ already set, because a coordinate of kDescriptorPos is looked up under that
    // name.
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
        // The copy is finished before anything here changes, so an exception while copying leaves
        // this effect as it was.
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
    const FxDescriptor* descriptor = findDescriptor(name_);
    // Without a `pos`, a coordinate of kDescriptorPos stays as the literal -1000.
    if (!descriptor || !descriptor->hasPos) return;
    float* coords[4] = {&x_, &y_, &endX_, &endY_};
    for (int i = 0; i < 4; ++i) {
        // Each coordinate is replaced separately: with pos {10, 20, 30, 40}, start(5, 6) gives 5,
        // 6, 30, 40.
        if (*coords[i] == kDescriptorPos) *coords[i] = descriptor->pos[i];
    }
}

void Fx::load() {
    pause_.clear();
    FxModule* channels[] = {&velocity_, &angle_,  &hscale_, &vscale_,
                            &colorA_,   &colorR_, &colorG_, &colorB_};
    for (FxModule* c : channels) *c = FxModule();
    additional_.clear();

    const FxDescriptor* descriptor = findDescriptor(name_);
    if (!descriptor) {
        ZLOGF(kLogError, boost::format("fx descriptor [%1%] not found") % name_);
        // Leaves before `rewind`, so a newly constructed effect with an unknown name remains
        // stopped.
        return;
    }

    stopflags_ = descriptor->stopflags;
    restarts_ = descriptor->restarts;
    lifetime_ = descriptor->lifetime;

    // Random values are drawn in this order: motion, pause, the channels,
    // the additional modules.
    if (descriptor->hasMotion) {
        motion_ = createMotion(descriptor->motion);
        if (motion_) motion_->reset(x_, y_, endX_, endY_);
    }
    if (descriptor->pause.present) pause_ = buildCurve(descriptor->pause).function;
    for (int i = 0; i < 8; ++i) {
        if (descriptor->channels[i].present) *channels[i] = buildCurve(descriptor->channels[i]);
    }
    for (const auto& extra : descriptor->additional)
        additional_[extra.first] = buildCurve(extra.second);

    rewind();
}

void dropFxDescriptors() { descriptorCache().byName.clear(); }

int fxDescriptorCount() { return static_cast<int>(descriptorCache().byName.size()); }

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
    // The name must change before setCoords, or `pos` would come from the previous effect's entry.
    name_ = name;
    setCoords(x, y, endX, endY);
    load();
}

// With kRestartCoordsOnly a motion keeps its current path, and takes the new coordinates only at
// the next rewind or load. An effect without a motion shows the new start at once.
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
    // Without this, the next `update` would see a finished effect with restarts left and load it
    // again.
    restartsLeft_ = 0;
}

// Replaces the descriptor's pause curve, and `load` clears it, so call this after starting the
// effect. The two keys at the same time make a step: 500 ms at speed 0 gives (0, 0), (0.5, 0),
// (0.5, 1).
void Fx::setPause(float ms, float speed) {
    const float t = ms * 0.001f;
    PieceLinearFunction<float, float> f;
    f.addKey(0.0f, speed);
    f.addKey(t, speed);
    f.addKey(t, 1.0f);
    pause_ = f;
}

bool Fx::update(float dt) {
    if (dt == -1.0f) dt = getFrameDelta();
    // An effect that has already ended reports false here, which keeps the true result to the
    // finishing step.
    if (isFinished() && restartsLeft_ == 0) return false;

    realTime_ += dt;
    // The curve is read at real time, since effect time may stand still during a pause and would
    // never leave it.
    if (pause_) dt *= pause_(realTime_);
    elapsed_ += dt;
    if (motion_) motion_->advance(dt, channel(velocity_, 0.0f));

    if (isFinished() && restartsLeft_ != 0) {
        // Each restart reads the descriptor anew, so random choices are drawn
        // again; the overshoot of the finishing step is dropped.
        const int k = restartsLeft_;
        load();
        // `load` refills the counter through `rewind`, so the saved count is put back, less one.
        // With restarts = 2 the effect plays three times; a negative count is never lowered and
        // repeats until stop.
        restartsLeft_ = k > 0 ? k - 1 : k;
        return false;
    }
    return isFinished();
}

// With both flags set, whichever condition comes first ends the effect; with neither, only `stop`
// does.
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

// Without a curve of its own the vertical scale follows the horizontal one, so an hscale alone
// scales evenly.
float Fx::getVScale() const {
    if (vscale_.function) return channel(vscale_, 1.0f);
    return channel(hscale_, 1.0f);
}

float Fx::getAlpha() const { return channel(colorA_, 255.0f); }

Color Fx::getColor() const {
    // The cast to unsigned makes negative values wrap, so the sum below stays defined. With green
    // 10 and blue 256, the packed colour holds green 11 and blue 0.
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
    // With period 1, an input of 2.5 becomes 0.5 and 2.0 becomes 0. A period of 0 or less leaves
    // the input unwrapped, and an input kind other than 0 or 1 holds it at 0.
    if (module.period > 0.0f) in = std::fmod(in, module.period);
    return in;
}

float Fx::channel(const FxModule& module, float fallback) const {
    return module.function ? module.function(moduleInput(module)) : fallback;
}

}  // namespace zest
