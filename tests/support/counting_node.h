// A node that counts how often it is drawn, for tests that make a screen's
// nodes themselves (shell::setSceneNodeMaker) and ask what was drawn.
#pragma once

#include "z_node.h"

namespace testing_support {

class CountingNode : public zest::Node {
public:
    explicit CountingNode(int* draws) : draws_(draws) {}
    void renderSelf() override { ++*draws_; }

private:
    int* draws_;
};

}  // namespace testing_support
