// The shipped city's pictures for a test that draws them on the real
// headless platform: the content folder entered, its scripts run and the
// city's texture group loaded; the textures freed and the folder left at the
// end.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/system.h"
#include "z_lua.h"
#include "z_texture.h"

namespace city {
namespace testing_city {

class ShippedCityPictures {
public:
    ShippedCityPictures() { zest::initTextures(); }
    ~ShippedCityPictures() {
        zest::freeAllTextures();
        zest::platform::changeDir(previous_);
    }
    ShippedCityPictures(const ShippedCityPictures&) = delete;
    ShippedCityPictures& operator=(const ShippedCityPictures&) = delete;

    // Runs `scripts` of the content folder in order, then loads the city's
    // texture group.
    ::testing::AssertionResult load(std::initializer_list<const char*> scripts) {
        if (!zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR))
            return ::testing::AssertionFailure() << "no content folder";
        for (const char* script : scripts)
            if (zest::Lua::State::instance().doFile(script) != 0)
                return ::testing::AssertionFailure() << script << " did not run";
        zest::loadTextureGroup(kCityTextures);
        return ::testing::AssertionSuccess();
    }

private:
    static constexpr int kCityTextures = 300;
    std::string previous_ = zest::platform::currentDir();
};

}  // namespace testing_city
}  // namespace city
