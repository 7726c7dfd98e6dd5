// STAND-INS: see standins.h.
#include "shell/standins.h"

#include "shell/module_state.h"

namespace shell {

std::vector<std::string>& standInCalls() {
    static ModuleState<std::vector<std::string>> calls;
    return *calls;
}

int helpPageIdFromKey(const std::string& key) {
    static const char* const kKeys[] = {"mode_normal", "mode_med", "mode_bonus", "mode_puzzle",
                                        "el_coin"};
    for (int i = 0; i < 5; ++i)
        if (key == kKeys[i]) return i;
    return 0;
}

}  // namespace shell
