// The stand-ins' call record: see standins.h.
#include "shell/standins.h"

#include "shell/module_state.h"

namespace shell {

std::vector<std::string>& standInCalls() {
    static ModuleState<std::vector<std::string>> calls;
    return *calls;
}

}  // namespace shell
