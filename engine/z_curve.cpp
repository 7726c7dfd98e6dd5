/*
 * Turns a Lua curve descriptor into an effect channel in two steps: readCurveSpec copies the table
 * into a CurveSpec without drawing random numbers, then buildCurve scales the times and draws the
 * key values. One spec can therefore be built repeatedly, with new draws each time.
 */
#include "z_curve.h"

#include "z_lua.h"
#include "z_random.h"

namespace zest {

namespace {

// A triple after the first whose min and max both hold this repeats the
// previous key's value.
const float kRepeatPrevious = -10000.0f;

}  // namespace

CurveSpec readCurveSpec(const Lua::StackValue& descriptor) {
    CurveSpec spec;
    if (!descriptor.isTable()) return spec;
    spec.present = true;
    spec.type = descriptor["type"].toInt();
    spec.param = descriptor["param"].toInt();
    spec.period = static_cast<float>(descriptor["period"].toNumber());
    Lua::StackValue data = descriptor["data"];
    if (data.isTable()) {
        // The data is a flat list of time, min and max; the division drops an incomplete last
        // triple, so 7 numbers give 2 keys.
        const int n = data.length() / 3;
        spec.data.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            spec.data.push_back({static_cast<float>(data[3 * i + 1].toNumber()),
                                 static_cast<float>(data[3 * i + 2].toNumber()),
                                 static_cast<float>(data[3 * i + 3].toNumber())});
        }
    }
    if (spec.type == 2) spec.startValue = static_cast<float>(descriptor["start_value"].toNumber());
    return spec;
}

FxModule buildCurve(const CurveSpec& spec) {
    FxModule module;
    if (!spec.present) return module;

    // Times are milliseconds for effect-time curves and hundredths for
    // progress curves, so a progress curve spans 0 to 100; any other input
    // counts in milliseconds.
    const float unit = spec.param == 1 ? 0.01f : 0.001f;
    float period = spec.period;
    // Only a positive period wraps the input, so 0 and negative values pass unscaled. With param 0
    // a period of 2000 becomes 2.0.
    if (period > 0.0f) period *= unit;

    std::vector<PieceLinearFunction<float, float>::Key> keys;
    keys.reserve(spec.data.size());
    for (size_t i = 0; i < spec.data.size(); ++i) {
        float lo = spec.data[i].lo;
        float hi = spec.data[i].hi;
        if (i > 0 && lo == kRepeatPrevious && hi == kRepeatPrevious) {
            // keys.back() holds the number already drawn, so repeating a random range reuses that
            // number instead of picking again from the range.
            lo = keys.back().y;
            hi = keys.back().y;
        }
        keys.push_back({spec.data[i].time * unit, randomFloat(lo, hi)});
    }

    module.input = spec.param;
    module.period = period;
    // A type other than 1 or 2 leaves the function empty, though input and period are set.
    if (spec.type == 1) {
        module.function = PieceLinearFunction<float, float>(std::move(keys));
    } else if (spec.type == 2) {
        std::vector<PieceLinearDerivateFunction<float, float>::Key> rates;
        rates.reserve(keys.size());
        for (const auto& k : keys) rates.push_back({k.x, k.y});
        // The rate counts per scaled unit: a steady 10 from 0 to 500 ms adds 5.
        module.function =
            PieceLinearDerivateFunction<float, float>(std::move(rates), spec.startValue);
    }
    return module;
}

FxModule readCurve(const Lua::StackValue& descriptor) {
    return buildCurve(readCurveSpec(descriptor));
}

}  // namespace zest
