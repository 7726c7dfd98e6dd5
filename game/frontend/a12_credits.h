// Window 12, the credits, opened over the options: a scroll window whose
// lines play the effect "a12_string" one after the other, `string_pause` ms
// apart, and all start again once every one has ended, for as long as the
// window is open. The options take no input until it has closed.
#pragma once

#include <vector>

#include "shell/dialog.h"
#include "z_fx.h"
#include "z_text_node.h"

namespace frontend {

// The credits hold at most this many lines; a longer list shows its first.
constexpr int kMaxCreditLines = 100;

namespace A12_CREDITS {

// Always true.
bool open();
void onOk();
void beginClose();

// What tests read.
const shell::Dialog& dialog();
const std::vector<zest::TextNodePtr>& lines();
const std::vector<zest::Fx>& lineEffects();
// How many times the lines have been started since the window opened.
int lineRounds();

}  // namespace A12_CREDITS
}  // namespace frontend
