/*
 * Swaps descriptor 2 for a temporary file and keeps a duplicate of the old target to restore. A
 * non-null caught_ marks an active redirection, so a second end() returns an empty string.
 */
#include "support/redirected_stderr.h"

#include <unistd.h>

namespace testing_support {

RedirectedStderr::RedirectedStderr() {
    std::fflush(stderr);
    caught_ = std::tmpfile();
    if (!caught_) return;
    saved_ = ::dup(2);
    if (saved_ < 0 || ::dup2(::fileno(caught_), 2) < 0) {
        if (saved_ >= 0) ::close(saved_);
        saved_ = -1;
        std::fclose(caught_);
        caught_ = nullptr;
    }
}

RedirectedStderr::~RedirectedStderr() { end(); }

std::string RedirectedStderr::end() {
    if (!caught_) return std::string();
    // Text still buffered must reach the file before descriptor 2 is switched back.
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
    std::string text;
    std::rewind(caught_);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, caught_)) > 0;)
        text.append(buffer, n);
    std::fclose(caught_);
    caught_ = nullptr;
    return text;
}

}  // namespace testing_support
