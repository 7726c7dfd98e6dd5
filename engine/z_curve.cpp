#include "z_curve.h"

#include "z_lua.h"
#include "z_random.h"

namespace zest {

namespace {

// A triple after the first whose min and max both hold this repeats the
// previous key's value.
const float kRepeatPrevious = -10000.0f;

}  // namespace

FxModule readCurve(const Lua::StackValue& descriptor) {
    FxModule module;
    if (!descriptor.isTable()) return module;

    const int type = descriptor["type"].toInt();
    const int param = descriptor["param"].toInt();
    float period = static_cast<float>(descriptor["period"].toNumber());
    // Times are milliseconds for effect-time curves and hundredths for
    // progress curves, so a progress curve spans 0 to 100; any other input
    // counts in milliseconds.
    const float unit = param == 1 ? 0.01f : 0.001f;
    if (period > 0.0f) period *= unit;

    std::vector<PieceLinearFuntion<float, float>::Key> keys;
    Lua::StackValue data = descriptor["data"];
    if (data.isTable()) {
        const int n = data.length() / 3;
        keys.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const float time = static_cast<float>(data[3 * i + 1].toNumber());
            float lo = static_cast<float>(data[3 * i + 2].toNumber());
            float hi = static_cast<float>(data[3 * i + 3].toNumber());
            if (i > 0 && lo == kRepeatPrevious && hi == kRepeatPrevious) {
                lo = keys.back().y;
                hi = keys.back().y;
            }
            keys.push_back({time * unit, randomFloat(lo, hi)});
        }
    }

    module.input = param;
    module.period = period;
    if (type == 1) {
        module.function = PieceLinearFuntion<float, float>(std::move(keys));
    } else if (type == 2) {
        std::vector<PieceLinearDerivateFuntion<float, float>::Key> rates;
        rates.reserve(keys.size());
        for (const auto& k : keys) rates.push_back({k.x, k.y});
        const float start = static_cast<float>(descriptor["start_value"].toNumber());
        module.function = PieceLinearDerivateFuntion<float, float>(std::move(rates), start);
    }
    return module;
}

}  // namespace zest
