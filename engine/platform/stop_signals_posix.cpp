#include <signal.h>

#include <csignal>

#include "platform/stop_signals.h"

namespace zest {
namespace platform {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

constexpr int kStopSignals[] = {SIGTERM, SIGINT};
struct sigaction g_previous[2];
bool g_caught = false;

// Runs in the signal's own context: only the flag, or the default action
// for a second request (sigaction and raise are async-signal-safe).
extern "C" void onStopSignal(int sig) {
    if (g_stopSignal == 0) {
        g_stopSignal = sig;
        return;
    }
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(sig, &byDefault, nullptr);
    raise(sig);  // delivered with the default action once the handler returns
}

}  // namespace

void catchStopSignals() {
    releaseStopSignals();
    g_stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts go on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) {
        sigaction(kStopSignals[i], nullptr, &g_previous[i]);
        // A signal the game was started to ignore (SIGINT of a job started in
        // the background) stays ignored.
        if (g_previous[i].sa_handler != SIG_IGN) sigaction(kStopSignals[i], &action, nullptr);
    }
    g_caught = true;
}

void releaseStopSignals() {
    if (!g_caught) return;
    for (int i = 0; i < 2; ++i) sigaction(kStopSignals[i], &g_previous[i], nullptr);
    g_caught = false;
}

int stopSignal() { return g_stopSignal; }

}  // namespace platform
}  // namespace zest
