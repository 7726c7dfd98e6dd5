// STAND-IN: see standins_background.h.
#include "level/standins_background.h"

#include "shell/scene_nodes.h"
#include "z_node.h"

namespace level {
namespace LevelBackground {

namespace {
const char* const kBackdropNode = "level_backdrop";
std::string theKey;
zest::NodePtr theBackdrop;
}  // namespace

// Drops the previous backdrop first. The key is just remembered for loadedKey: the same scene node
// is made for every key, and the second argument is ignored.
void load(const std::string& key, int) {
    unload();
    theKey = key;
    theBackdrop = shell::createSceneNode(kBackdropNode);
}

void unload() {
    theKey.clear();
    theBackdrop.reset();
}

void update() {}
void frame() {}

void render() {
    // Before a load and after unload there is nothing to draw.
    if (theBackdrop) zest::drawNode(theBackdrop);
}

const std::string& loadedKey() { return theKey; }

}  // namespace LevelBackground
}  // namespace level
