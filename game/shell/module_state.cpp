#include "shell/module_state.h"

#include <cstddef>
#include <vector>

namespace shell {

namespace {

// Made on first use: module records are built before main in an order no
// file controls.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

namespace detail {

void registerModuleState(std::function<void()> reset) { resets().push_back(std::move(reset)); }

}  // namespace detail

void resetGame() {
    // By index: a record first made during a reset signs up meanwhile.
    std::vector<std::function<void()>>& list = resets();
    for (std::size_t i = 0; i < list.size(); ++i) list[i]();
}

}  // namespace shell
