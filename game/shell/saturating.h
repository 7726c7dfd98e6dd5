// Totals a player builds up over a long game (gold, score, people, play
// time, the statistics) stop at the largest (or smallest) value their type
// holds instead of wrapping round: a profile near a limit, played on, keeps
// its total and never turns it negative.
#pragma once

#include <limits>
#include <type_traits>

namespace shell {

// `total` + `amount`, held within the range of T.
template <typename T, typename U>
T saturatingSum(T total, U amount) {
    static_assert(std::is_integral_v<T> && std::is_integral_v<U>, "whole numbers only");
    T sum{};
    if (!__builtin_add_overflow(total, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// Adds `amount` (negative to take away) to `total` in place, saturating.
template <typename T, typename U>
void addSaturating(T& total, U amount) {
    total = saturatingSum(total, amount);
}

}  // namespace shell
