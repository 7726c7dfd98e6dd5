// Starting another program of the system, without a shell in between: the
// arguments reach it exactly as given, whatever characters they hold.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <string>
#include <vector>

namespace zest {
namespace platform {

// The full path of an executable named `name` in one of the folders of PATH;
// empty when there is none (or PATH is unset).
std::string findProgram(const std::string& name);

// Runs argv[0] (looked up on PATH) with the rest as its arguments, waits for
// it and returns its exit status; -1 when it could not be started or did not
// exit normally.
int runProgram(const std::vector<std::string>& argv);

}  // namespace platform
}  // namespace zest
