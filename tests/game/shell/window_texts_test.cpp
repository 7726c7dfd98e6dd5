#include "shell/window_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace shell {
namespace {

// A name that ends in a mark of its own is greeted with that mark alone; any
// other name keeps the text's mark, and a text without one keeps the name's.
TEST(WindowTexts, ANameEndingInAMarkTakesThePlaceOfTheTextsMarkAfterIt) {
    const std::string greeting = "Welcome, %1%!\nClick to change";
    const struct {
        std::string text, name, shown;
    } cases[] = {
        {greeting, "Ann", "Welcome, Ann!\nClick to change"},
        {greeting, "Ann 3x!", "Welcome, Ann 3x!\nClick to change"},
        {greeting, "Who?", "Welcome, Who?\nClick to change"},
        {greeting, "J.R.", "Welcome, J.R.\nClick to change"},
        {greeting, "Ann!!", "Welcome, Ann!!\nClick to change"},
        {greeting, "Ann,", "Welcome, Ann,!\nClick to change"},
        {greeting, "", "Welcome, !\nClick to change"},
        {"Is it you, %1%?", "Ann.", "Is it you, Ann."},
        {"Hello %1%", "Ann!", "Hello Ann!"},
        {"%1%, your turn!", "Ann!", "Ann!, your turn!"},
        {"50%% done, %1%!", "Ann!", "50% done, Ann!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.name);
        EXPECT_EQ(formatWithName(c.text, c.name), c.shown);
    }
}

}  // namespace
}  // namespace shell
