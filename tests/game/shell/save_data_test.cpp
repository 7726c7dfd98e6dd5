// How a value of a saved file reads by the kind of its field, and how every
// reading other than what the file wrote is named.
#include "shell/save_data.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <string>

#include "support/fake_platform.h"
#include "z_lua.h"

namespace shell {
namespace {

class SavedValueReading : public ::testing::Test {
protected:
    // The value a file gives as `lua`.
    zest::Lua::StackValue value(const std::string& lua) {
        EXPECT_EQ(luaL_dostring(state.raw(), ("v = " + lua).c_str()), 0) << lua;
        return state.global("v");
    }
    // The Warning `report` logs, "" when it logs none.
    std::string warning(const RangeReport& report) {
        platform->logLines.clear();
        report.log();
        EXPECT_LE(platform->logLines.size(), 1u);
        return platform->logLines.empty() ? std::string() : platform->logLines[0];
    }
    // The Warning names `field` read as `logged`, or is not written at all
    // when `logged` is null.
    void expectNamed(const RangeReport& report, const std::string& field, const char* logged) {
        const std::string line = warning(report);
        if (!logged) {
            EXPECT_EQ(line, "") << field;
            return;
        }
        EXPECT_NE(
            line.find("[f.lua] holds values read other than as written: " + field + " " + logged),
            std::string::npos)
            << line;
    }

    testing_support::ScopedFakePlatform platform;
    zest::Lua::State state;
};

// A flag reads as true for true or a number other than 0, a whole number as
// the number or the number a text spells, cut toward zero, and a text as the
// text or a number's text; whatever else reads as false, 0 or "". The file's
// Warning names each value that did not read as written, as written: the
// value's kind, a fraction, a number past its range. Nothing is no fault.
TEST_F(SavedValueReading, EachKindReadsByItsRuleAndEachDifferenceIsNamed) {
    struct Case {
        const char* file;
        bool flag;
        const char* flagLogged;  // null: read as written, without a word
        int number;              // held in -100..100
        const char* numberLogged;
        const char* text;
        const char* textLogged;
    };
    const Case cases[] = {
        {"nil", false, nullptr, 0, nullptr, "", nullptr},
        {"true", true, nullptr, 0, "true read as 0", "", "true read as \"\""},
        {"false", false, nullptr, 0, "false read as 0", "", "false read as \"\""},
        {"0", false, nullptr, 0, nullptr, "0", "0 read as \"0\""},
        {"1", true, nullptr, 1, nullptr, "1", "1 read as \"1\""},
        {"2", true, "2 read as true", 2, nullptr, "2", "2 read as \"2\""},
        {"-2.5", true, "-2.5 read as true", -2, "-2.5 read as -2", "-2.5", "-2.5 read as \"-2.5\""},
        {"'1'", true, "\"1\" read as true", 1, "\"1\" read as 1", "1", nullptr},
        {"'0'", false, "\"0\" read as false", 0, "\"0\" read as 0", "0", nullptr},
        {"'yes'", false, "\"yes\" read as false", 0, "\"yes\" read as 0", "yes", nullptr},
        {"''", false, "\"\" read as false", 0, "\"\" read as 0", "", nullptr},
        {"' 12.9 '", true, "\" 12.9 \" read as true", 12, "\" 12.9 \" read as 12", " 12.9 ",
         nullptr},
        {"'0x10'", true, "\"0x10\" read as true", 16, "\"0x10\" read as 16", "0x10", nullptr},
        {"'-7e1'", true, "\"-7e1\" read as true", -70, "\"-7e1\" read as -70", "-7e1", nullptr},
        {"'1e300'", true, "\"1e300\" read as true", 100, "(-100..100) \"1e300\" read as 100",
         "1e300", nullptr},
        {"{}", false, "a table read as false", 0, "a table read as 0", "", "a table read as \"\""},
        {"{ 1 }", false, "a table read as false", 0, "a table read as 0", "",
         "a table read as \"\""},
        {"1/0", true, "inf read as true", 100, "(-100..100) inf read as 100", "inf",
         "inf read as \"inf\""},
        {"-1e300", true, "-1e+300 read as true", -100, "(-100..100) -1e+300 read as -100",
         "-1e+300", "-1e+300 read as \"-1e+300\""},
        {"0/0", true, "nan read as true", 0, "nan read as 0", "-nan", "nan read as \"-nan\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        {
            RangeReport report("f.lua");
            bool flag = !c.flag;
            report.holdFlag("flag", value(c.file), flag);
            EXPECT_EQ(flag, c.flag);
            expectNamed(report, "flag", c.flagLogged);
        }
        {
            RangeReport report("f.lua");
            int number = 55;
            report.holdNumber("number", value(c.file), number, -100, 100);
            EXPECT_EQ(number, c.number);
            expectNamed(report, "number", c.numberLogged);
        }
        {
            RangeReport report("f.lua");
            std::string text = "start";
            report.holdText("text", value(c.file), text, 64);
            EXPECT_EQ(text, c.text);
            expectNamed(report, "text", c.textLogged);
        }
    }
}

}  // namespace
}  // namespace shell
