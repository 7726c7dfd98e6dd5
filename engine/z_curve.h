// Time curves: how an effect value changes over time. A curve descriptor
// becomes a float-to-float function, either piecewise linear in its input or
// the running integral of a piecewise-linear rate (a speed curve that yields
// a distance). Key values may be random ranges, drawn once when the curve is
// built.
#pragma once

#include <algorithm>
#include <boost/function.hpp>
#include <vector>

namespace zest {

namespace Lua {
class StackValue;
}

using CurveFunction = boost::function<float(float)>;

// Piecewise-linear function through its keys. Keys are sorted on the first
// evaluation (stable, so keys sharing an x keep their order and the later one
// wins from that x on, which lets a curve jump). With no keys it is 0
// everywhere; with one key it is that key's value everywhere; before the
// first key and after the last it holds the end values.
template <typename X, typename Y>
class PieceLinearFunction {
public:
    struct Key {
        X x;
        Y y;
    };

    PieceLinearFunction() = default;
    explicit PieceLinearFunction(std::vector<Key> keys) : keys_(std::move(keys)) {}

    void addKey(X x, Y y) {
        keys_.push_back(Key{x, y});
        sorted_ = false;
    }

    Y operator()(X x) const {
        if (!sorted_) {
            std::stable_sort(keys_.begin(), keys_.end(),
                             [](const Key& a, const Key& b) { return a.x < b.x; });
            sorted_ = true;
        }
        if (keys_.empty()) return Y(0);
        auto r = std::upper_bound(keys_.begin(), keys_.end(), x,
                                  [](const X& v, const Key& k) { return v < k.x; });
        if (r == keys_.begin()) return r->y;
        if (r == keys_.end()) return keys_.back().y;
        // r is the first key beyond x and the one before it lies at or below
        // x, so the two keys never share an x here.
        const Key& k0 = *(r - 1);
        return k0.y + (x - k0.x) / (r->x - k0.x) * (r->y - k0.y);
    }

private:
    mutable std::vector<Key> keys_;
    mutable bool sorted_ = false;
};

// The integral of a piecewise-linear rate plus a start value. The running
// sums (trapezoids between keys) are built on the first evaluation. Before
// the first key the value is the start value; after the last key the last
// rate goes on for ever. With no keys it is the start value everywhere; with
// one key it is the start value up to that key and grows at its rate from
// there.
template <typename X, typename Y>
class PieceLinearDerivateFunction {
public:
    struct Key {
        X x;
        Y y;
    };

    PieceLinearDerivateFunction() = default;
    PieceLinearDerivateFunction(std::vector<Key> keys, Y startValue)
        : keys_(std::move(keys)), start_(startValue) {}

    void addKey(X x, Y y) {
        keys_.push_back(Key{x, y});
        integrated_ = false;
    }

    Y operator()(X x) const {
        if (!integrated_) integrate();
        if (keys_.empty()) return start_;
        auto r = std::upper_bound(keys_.begin(), keys_.end(), x,
                                  [](const X& v, const Key& k) { return v < k.x; });
        if (r == keys_.begin()) return start_;
        if (r == keys_.end()) return sums_.back() + keys_.back().y * (x - keys_.back().x);
        const size_t k = static_cast<size_t>(r - keys_.begin());
        const Key& k0 = keys_[k - 1];
        const Y rate = k0.y + (x - k0.x) / (r->x - k0.x) * (r->y - k0.y);
        return sums_[k - 1] + (x - k0.x) * (k0.y + rate) * Y(0.5);
    }

private:
    void integrate() const {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Key& a, const Key& b) { return a.x < b.x; });
        sums_.clear();
        for (size_t i = 0; i < keys_.size(); ++i) {
            if (i == 0) {
                sums_.push_back(start_);
            } else {
                sums_.push_back(sums_[i - 1] + (keys_[i - 1].y + keys_[i].y) *
                                                   (keys_[i].x - keys_[i - 1].x) * Y(0.5));
            }
        }
        integrated_ = true;
    }

    mutable std::vector<Key> keys_;
    mutable std::vector<Y> sums_;
    Y start_ = Y(0);
    mutable bool integrated_ = false;
};

// One effect channel: which value drives the curve (0 effect time, 1 motion
// progress, anything else drives it with 0), the period that wraps that
// input when greater than 0, and the function (empty when the descriptor
// gives none).
struct FxModule {
    int input = 0;
    float period = 0.0f;
    CurveFunction function;
};

// A curve descriptor table { type, param, period, data, start_value } as
// read, before its random key values are drawn.
struct CurveSpec {
    struct Triple {
        float time, lo, hi;
    };
    bool present = false;  // false: the value was not a table
    int type = 0;
    int param = 0;
    float period = 0.0f;
    float startValue = 0.0f;
    std::vector<Triple> data;
};

CurveSpec readCurveSpec(const Lua::StackValue& descriptor);
// The channel of a read descriptor, drawing one random number per key.
FxModule buildCurve(const CurveSpec& spec);
// Builds a channel from a curve descriptor table. A value that is not a
// table gives an empty channel.
FxModule readCurve(const Lua::StackValue& descriptor);

}  // namespace zest
