// Descriptors load other descriptors by name: a node its children, a menu its
// items, a composite element its buttons and captions. Content that names an
// entry inside itself (a typo in a modded file) would load for ever, so every
// load by name is counted here and refused past a fixed depth. Shared by the
// node and GUI factories, so that a menu naming a node naming the menu is
// caught the same way.
#pragma once

#include <string>

namespace zest {

// Deepest chain of entries one load may nest.
constexpr int kMaxDescriptorNesting = 32;

// Marks one entry as being loaded for as long as it lives.
class DescriptorNesting {
public:
    // `kind` ("node", "gui element") and `name` go into the messages. The
    // entry is refused when it would lie past the limit; the first refusal
    // of one outermost load is logged as an Error. After that refusal an
    // entry that is already being loaded further out is refused at once and
    // silently, so a list that names its own entry twice costs no more than
    // one that names it once; other entries still load up to the limit.
    DescriptorNesting(const char* kind, const std::string& name);
    ~DescriptorNesting();
    DescriptorNesting(const DescriptorNesting&) = delete;
    DescriptorNesting& operator=(const DescriptorNesting&) = delete;

    // False when the entry was refused: the caller skips it.
    bool entered() const { return entered_; }

private:
    bool entered_ = false;
};

// "node [name]" or "gui element [name]" for the innermost entry being
// loaded; empty when none is.
std::string currentDescriptor();

}  // namespace zest
