// A node that writes its name into a shared list when drawn, for tests that
// ask in which order the city's nodes were painted.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "z_node.h"

namespace city_testing {

class NamedNode : public zest::Node {
public:
    NamedNode(std::string name, std::vector<std::string>* log)
        : name_(std::move(name)), log_(log) {}
    void renderSelf() override { log_->push_back(name_); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

}  // namespace city_testing
