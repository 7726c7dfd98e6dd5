/*
 * Keeps one chain of the descriptors now being loaded, shared by every caller, and refuses an
 * entry that would make it longer than the limit. A guard pushes its entry when made and pops the
 * last one when destroyed, so guards have to end in the reverse order of their making, as nested
 * local objects do.
 */
#include "z_node_nesting.h"

#include <algorithm>
#include <boost/format.hpp>
#include <utility>
#include <vector>

#include "z_log.h"

namespace zest {

namespace {

struct Entry {
    const char* kind;
    std::string name;

    bool operator==(const Entry& other) const {
        return name == other.name && std::string(kind) == other.kind;
    }
};

struct NestingState {
    // The entries being loaded, outermost first.
    std::vector<Entry> chain;
    // The limit was reached in the current outermost load.
    bool overflowed = false;
};

NestingState& nesting() {
    static NestingState state;
    return state;
}

}  // namespace

DescriptorNesting::DescriptorNesting(const char* kind, const std::string& name) {
    NestingState& s = nesting();
    Entry entry{kind, name};
    // Without this test an entry that lists itself twice would try both at each of 32 levels, some
    // 2^32 loads.
    if (s.overflowed && std::find(s.chain.begin(), s.chain.end(), entry) != s.chain.end()) return;
    if (s.chain.size() >= static_cast<std::size_t>(kMaxDescriptorNesting)) {
        if (!s.overflowed) {
            ZLOGF(kLogError,
                  boost::format("%1% [%2%] lies more than %3% entries deep under [%4%] (does an "
                                "entry name itself or one that holds it?); it and everything "
                                "deeper are skipped") %
                      kind % name % kMaxDescriptorNesting % s.chain.front().name);
            s.overflowed = true;
        }
        return;
    }
    s.chain.push_back(std::move(entry));
    entered_ = true;
}

DescriptorNesting::~DescriptorNesting() {
    // A refused guard pushed nothing; popping here would remove an entry that an outer guard still
    // holds.
    if (!entered_) return;
    NestingState& s = nesting();
    s.chain.pop_back();
    if (s.chain.empty()) s.overflowed = false;
}

std::string currentDescriptor() {
    const NestingState& s = nesting();
    if (s.chain.empty()) return std::string();
    return std::string(s.chain.back().kind) + " [" + s.chain.back().name + "]";
}

}  // namespace zest
