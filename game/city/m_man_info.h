// Window 30, the person info: a click on a person of the city opens its card
// with the person's face, name, what it is doing and what it thinks of the
// city. A dialog of the normal form without sounds, opened over whatever
// stands on the city scene (the view, else the city map and the main menu),
// whose panels make way while it stands; the city takes no input meanwhile.
// Escape, the ok button or a left click anywhere closes it once it has
// appeared; at the end of its close every person's marker goes.
#pragma once

#include <string>

#include "shell/dialog.h"
#include "z_node.h"
#include "z_text_node.h"

namespace city {
namespace M_MAN_INFO {

struct Card {
    zest::NodePtr face;  // a child of the window node
    zest::TextNodePtr name, action, opinion;
};

// Opens the card with its default face; the clicked person fills it
// (`showPerson`) right after.
void open();
// The person's texts and face (the face node's name, "_h" or "_u" included).
void showPerson(const std::string& name, const std::string& action, const std::string& opinion,
                const std::string& faceNode);
void onOk();
void beginClose();

// The card's appear effect runs: a click on the city in this frame opened it.
bool isAppearing();

shell::Dialog& dialog();
const Card& card();

}  // namespace M_MAN_INFO
}  // namespace city
