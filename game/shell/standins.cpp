// STAND-INS: see standins.h.
#include "shell/standins.h"

namespace shell {

namespace {
bool g_systemCursor = true;
std::string g_cursorName;
}  // namespace

std::vector<std::string>& standInCalls() {
    static std::vector<std::string> calls;
    return calls;
}

int helpPageIdFromKey(const std::string& key) {
    static const char* const kKeys[] = {"mode_normal", "mode_med", "mode_bonus", "mode_puzzle",
                                        "el_coin"};
    for (int i = 0; i < 5; ++i)
        if (key == kKeys[i]) return i;
    return 0;
}

void registerBombNodeType() { standInCalls().push_back("registerBombNodeType"); }

void loadCoverTexts() { standInCalls().push_back("loadCoverTexts"); }
void loadCoverNodes() { standInCalls().push_back("loadCoverNodes"); }

void useSystemCursor(bool system, bool) { g_systemCursor = system; }
void setCursor(const std::string& name) { g_cursorName = name; }
bool systemCursorInUse() { return g_systemCursor; }
const std::string& currentCursorName() { return g_cursorName; }

}  // namespace shell
