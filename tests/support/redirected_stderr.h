// The error stream (descriptor 2, where a headless run's boxes land) sent
// into a file of its own for a while. It works at the descriptor, under the
// test framework's own capture too: what it caught can be passed on to
// whatever the stream was before.
#pragma once

#include <cstdio>
#include <string>

namespace testing_support {

class RedirectedStderr {
public:
    RedirectedStderr();
    // Gives the stream back, dropping what was caught, unless `end` did.
    ~RedirectedStderr();
    RedirectedStderr(const RedirectedStderr&) = delete;
    RedirectedStderr& operator=(const RedirectedStderr&) = delete;

    // Gives the stream back and returns what was written meanwhile.
    std::string end();

private:
    int saved_ = -1;
    std::FILE* caught_ = nullptr;
};

}  // namespace testing_support
