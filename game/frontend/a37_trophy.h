// Window 37, the popup that shows one trophy over the treasures hall: its
// icon, a title, its name and its description. An award opens it to
// announce a new trophy, and the award goes on only once it is closed; a
// click on an owned trophy opens it just to show that trophy.
#pragma once

#include "shell/dialog.h"

namespace frontend {
namespace A37_TROPHY {

// The trophies' icons are spread over the groups from this one on (the icon
// of trophy i in group 600 + i), all freed when the popup closes.
constexpr int kIconGroupBase = 600;

bool open(int id, bool isAward);
void beginClose();
void onOk();
void onClosed();

// What tests read.
shell::Dialog& dialog();
int shownId();
bool isAward();
zest::NodePtr icon();
zest::TextNodePtr title();
zest::TextNodePtr name();
zest::TextNodePtr description();

}  // namespace A37_TROPHY
}  // namespace frontend
