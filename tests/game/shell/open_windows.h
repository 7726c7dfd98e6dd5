// The windows the window table holds open, by number in ascending order:
// what a test compares to see that a step opened what it should and nothing
// more (numbers, so that a failure prints them readably).
#pragma once

#include <initializer_list>
#include <vector>

#include "shell/window_table.h"

namespace testing_shell {

inline std::vector<int> openWindows() {
    std::vector<int> open;
    for (int n = 1; n < shell::kWindowTableSize; ++n)
        if (shell::isWindowOpen(static_cast<shell::WindowId>(n))) open.push_back(n);
    return open;
}

// The numbers of `ids`, to compare with `openWindows()`; list them in
// ascending order.
inline std::vector<int> windowNumbers(std::initializer_list<shell::WindowId> ids) {
    std::vector<int> numbers;
    for (shell::WindowId id : ids) numbers.push_back(shell::windowNumber(id));
    return numbers;
}

}  // namespace testing_shell
