/*
 * Shows one caption at a time once the pointer has rested on an entry's area. loadCoverTexts fills
 * the Lua state, init binds a section, add copies entries out of it, and from then on update and
 * render run per frame. update looks for the entry under the pointer, calls open for it and tracks
 * the rest time through current_, previous_ and ready_; open builds the caption, and render places
 * and draws it. Effect names and the caption's node names are read from the state again at each
 * use.
 */
#include "shell/hover_texts.h"

#include <memory>

#include "shell/content_errors.h"
#include "shell/intersect_areas.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/popup_place.h"
#include "z_config.h"
#include "z_core.h"
#include "z_input.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_readers.h"
#include "z_sound.h"
#include "z_text_node.h"

namespace shell {

namespace {

const char* const kTextsFile = "covertext.lua";

// Holds only what the hover-text file defines; read after loading, never
// written.
struct TextsState {
    std::unique_ptr<zest::Lua::State> texts;
};
shell::ModuleState<TextsState> g_textsState;

// Reads one string key of covertext[section]; empty when the file, the
// section or the key is missing. Modders edit the file, so nothing here may
// index a value that is not a table.
std::string sectionString(const std::string& section, const char* key) {
    if (!g_textsState->texts) return std::string();
    zest::Lua::StackValue all = g_textsState->texts->global("covertext");
    if (!all.isTable()) return std::string();
    zest::Lua::StackValue table = all[section];
    if (!table.isTable()) return std::string();
    return zest::luaToString(table[key]);
}

}  // namespace

void loadCoverTexts() {
    const std::string folder = zest::Lua::State::instance().global("shared_config_dir").toString();
    // Must come before the reset, as it takes the state that is about to be destroyed.
    if (g_textsState->texts) forgetContentFile(*g_textsState->texts);
    g_textsState->texts.reset();
    g_textsState->texts.reset(new zest::Lua::State());
    // The configured folder ends with its own separator.
    runContentFile(*g_textsState->texts, folder + kTextsFile, "the hover texts cannot be read");
}

CoverTextManager::~CoverTextManager() {
    popupNode_.reset();
    textNode_.reset();
}

void CoverTextManager::init(const std::string& section) {
    section_ = section;
    intersectGroup_.clear();
    soundApp_.clear();
    soundDis_.clear();
    current_ = -1;
    previous_ = -1;
    timer_ = 0;
    appeared_ = false;
    ready_ = false;
    // The popup node is replaced below, so open must not try to take the former section's text
    // node out of it.
    hasText_ = false;
    shown_ = false;
    count_ = 0;

    popupName_.clear();
    bool found = false;
    if (g_textsState->texts) {
        zest::Lua::StackValue all = g_textsState->texts->global("covertext");
        zest::Lua::StackValue table = all.isTable() ? all[section] : all;
        if (table.isTable()) {
            found = true;
            popupName_ = zest::luaToString(table["default_node"]);
            intersectGroup_ = zest::luaToString(table["default_intersect_group"]);
            soundApp_ = zest::luaToString(table["sound_app_name"]);
            soundDis_ = zest::luaToString(table["sound_dis_name"]);
        }
    }
    if (!found) {
        ZLOGF(zest::kLogError, boost::format("cover text section [%1%] not found") % section);
        popupNode_ = zest::createEmptyNode();
        return;
    }
    popupNode_ = zest::createNode(popupName_);
}

void CoverTextManager::add(const std::string& name) {
    if (count_ == kEntries || name.empty()) return;
    // Slot n is filled before count_ is raised, so a return halfway leaves its data outside the
    // counted range, and the next add overwrites it.
    const int n = count_;
    if (!g_textsState->texts) {
        ZLOGF(zest::kLogError,
              boost::format("cover text [%1%] not found in section [%2%]") % name % section_);
        return;
    }
    {
        zest::Lua::StackValue all = g_textsState->texts->global("covertext");
        zest::Lua::StackValue table = all.isTable() ? all[section_] : all;
        zest::Lua::StackValue entry = table.isTable() ? table[name] : table;
        if (!entry.isTable()) {
            ZLOGF(zest::kLogError,
                  boost::format("cover text [%1%] not found in section [%2%]") % name % section_);
            return;
        }
        names_[n] = name;
        zest::Lua::StackValue ttime = entry["ttime"];
        // `table` can be indexed here, since `entry` would not be a table otherwise.
        waits_[n] = ttime.isNil() ? table["default_time_wait"].toInt() : ttime.toInt();
        intersects_[n] = zest::luaToString(entry["intersect"]);
        if (intersects_[n].empty()) return;
        texts_[n] = zest::luaToString(entry["text"]);
        if (texts_[n].empty()) return;
    }
    ++count_;
}

void CoverTextManager::remove(const std::string& name) {
    for (int i = 0; i < count_; ++i) {
        if (names_[i] != name) continue;
        // Later entries move down one place and keep their order, which decides who wins where
        // areas overlap: removing index 1 of three entries puts the last one at index 1 and leaves
        // a count of 2.
        for (int j = i; j + 1 < count_; ++j) {
            names_[j] = names_[j + 1];
            waits_[j] = waits_[j + 1];
            intersects_[j] = intersects_[j + 1];
            texts_[j] = texts_[j + 1];
        }
        --count_;
        shown_ = false;
        return;
    }
}

// With a wait of 500 and frames of 100 ms, the entering frame sets the timer to 0, the next five
// bring it to 500, and the seventh reaches 600 and sets ready_. The eighth then opens the caption.
void CoverTextManager::update() {
    current_ = -1;
    for (int i = 0; i < count_; ++i) {
        if (isMouseInArea(intersectGroup_, intersects_[i], kNoAreaPosition, kNoAreaPosition)) {
            open(i);
            break;
        }
    }
    // Cleared only after the loop, because open reads the value left by the previous frame.
    ready_ = false;

    if (!appeared_) {
        timer_ += zest::getFrameDeltaMs();
        if (current_ != -1 && current_ == previous_) {
            if (timer_ > waits_[current_]) ready_ = true;
        } else {
            timer_ = 0;
        }
        // Shown but no longer appeared means fading. reset also forgets the pointer's entry, so
        // the wait for a new caption starts over when the fade ends.
        if (shown_ && isNodeFxFinished(textNode_)) reset();
    } else if (current_ == -1 || current_ != previous_) {
        // Here the pointer has left the entry or gone to another. shown_ stays set so that render
        // draws the caption until its effect is over.
        appeared_ = false;
        timer_ = 0;
        if (shown_) {
            zest::playSound(soundDis_, zest::kDefaultFade);
            if (textNode_) textNode_->setFx(sectionString(section_, "default_fx_disappear"));
        }
    }
    previous_ = current_;
}

void CoverTextManager::open(int entry) {
    current_ = entry;
    // Set by the previous frame, in which the rest time ran out.
    if (!ready_) return;

    const zest::PointF mouse = zest::mousePosition();
    // After reset the old text node still hangs in the popup, which is why reset leaves hasText_
    // alone.
    if (hasText_ && popupNode_) popupNode_->removeChild(textNode_, false);
    textNode_ = captionNode(entry, mouse);
    textNode_->setFx(sectionString(section_, "default_fx_appear"));
    if (popupNode_) {
        popupNode_->addChild(textNode_, true);
        popupNode_->setPosition(mouse.x, mouse.y, true);
    }
    zest::playSound(soundApp_, zest::kDefaultFade);

    appeared_ = true;
    hasText_ = true;
    shown_ = true;
}

zest::NodePtr CoverTextManager::captionNode(int entry, zest::PointF pointer) const {
    // With a width of 1024, x = 511 takes the left node and x = 512 the right one.
    const float w2 = static_cast<float>(zest::engineConfig().screenWidth / 2);
    const std::string nodeName =
        sectionString(section_, pointer.x < w2 ? "default_node_left" : "default_node_right");
    zest::NodePtr node = zest::createTypedNode(zest::kNodeTypeText, nodeName);
    // A node of another type is returned as it is, without the text.
    if (auto text = std::dynamic_pointer_cast<zest::TextNode>(node)) text->setText(texts_[entry]);
    return node;
}

namespace {

// Beside the pointer, but whole on the screen and clear of the panels: a
// caption by the screen's edge moves in rather than lose its first or last
// letters, and one by a panel moves above or below it rather than stand
// over its words.
void placeCaption(const zest::NodePtr& popup, zest::PointF pointer,
                  const std::vector<zest::DrawnBounds>& keepOut) {
    const zest::EngineConfig& cfg = zest::engineConfig();
    const zest::PointF at =
        placeClear(popupExtent(popup, pointer), pointer, keepOut,
                   static_cast<float>(cfg.screenWidth), static_cast<float>(cfg.screenHeight));
    popup->setPosition(at.x, at.y, true);
}

}  // namespace

void CoverTextManager::render(const std::vector<zest::DrawnBounds>& keepOut) {
    if (!shown_ || !popupNode_) return;
    // Placed anew in each frame while shown_ is set, so a fading caption still follows the
    // pointer.
    placeCaption(popupNode_, zest::mousePosition(), keepOut);
    zest::drawNode(popupNode_);
}

zest::DrawnBounds CoverTextManager::captionBox(
    int entry, zest::PointF pointer, const std::vector<zest::DrawnBounds>& keepOut) const {
    if (entry < 0 || entry >= count_) return zest::DrawnBounds();
    // Works on a popup of its own, so the one on screen keeps its text and place. It is placed
    // before it is measured, since the box depends on the position.
    const zest::NodePtr popup = zest::createNode(popupName_);
    if (!popup) return zest::DrawnBounds();
    popup->addChild(captionNode(entry, pointer), false);
    placeCaption(popup, pointer, keepOut);
    return zest::measureTree(popup);
}

void CoverTextManager::reset() {
    shown_ = false;
    current_ = -1;
    previous_ = -1;
    timer_ = 0;
    appeared_ = false;
    ready_ = false;
}

}  // namespace shell
