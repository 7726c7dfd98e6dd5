// The high-score table: where a result goes in, its file read as data and
// written so that every name reads back as written, and window 6 that shows
// it, marks the new row and writes the table at its close.
#include "frontend/high_scores.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/a6_high_scores.h"
#include "frontend_fixture.h"
#include "shell/transitions.h"
#include "z_safe_file.h"

namespace frontend {
namespace {

using testing_front::FrontendTest;
using W = shell::WindowId;

inline const char* const kHighGui = R"(
GUI.a6_ok = { type = 1, name = "a6_ok", width = 100, height = 40,
              node_data = { x = 100, y = 300, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
GUI.a6_high = { type = 6, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
                "a6_ok" }
FX.windows_disappear_normal = { stopflags = 1, lifetime = 100 }
texts.a6_high = { a6_default_name = "Nobody" }
)";
inline const char* const kHighTable = R"(
a6_high = { num_x = 10, num_y = 100, name_x = 20, name_y = 100, score_x = 30, score_y = 100,
            new_x = 5, new_y = 102, dy = 20 }
)";

// A table from its scores; row i is named "p<i>".
HighScoreTable tableOf(std::initializer_list<int> scores) {
    HighScoreTable t;
    int i = 0;
    for (int s : scores) {
        t.rows[i] = HighScoreRow{"p" + std::to_string(i), s};
        ++i;
    }
    return t;
}
std::string namesOf(const HighScoreTable& t) {
    std::string s;
    for (const HighScoreRow& r : t.rows)
        s += (s.empty() ? "" : " ") + r.name + ":" + std::to_string(r.score);
    return s;
}

TEST(HighScoreTableTest, AResultGoesInBelowEqualScoresAndCostsNoEntryWhenItDoesNot) {
    const HighScoreTable full = tableOf({90, 80, 70, 60, 50, 50, 40, 30, 20, 10});
    struct Case {
        const char* road;
        std::string name;
        int score;
        std::optional<int> row;
        std::string after;  // empty: unchanged
    };
    const Case cases[] = {
        {"lower than the player's own row", "p3", 59, std::nullopt, ""},
        {"equal to the player's own row: below the equal ones", "p4", 50, 5,
         "p0:90 p1:80 p2:70 p3:60 p5:50 p4:50 p6:40 p7:30 p8:20 p9:10"},
        {"a newcomer equal to the tenth", "new", 10, std::nullopt, ""},
        {"a newcomer at the top", "new", 100, 0,
         "new:100 p0:90 p1:80 p2:70 p3:60 p4:50 p5:50 p6:40 p7:30 p8:20"},
        {"a newcomer between equal scores and lower", "new", 50, 6,
         "p0:90 p1:80 p2:70 p3:60 p4:50 p5:50 new:50 p6:40 p7:30 p8:20"},
        {"the player moving up", "p7", 75, 2,
         "p0:90 p1:80 p7:75 p2:70 p3:60 p4:50 p5:50 p6:40 p8:20 p9:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        HighScoreTable t = full;
        EXPECT_EQ(placeHighScore(t, c.name, c.score), c.row);
        EXPECT_EQ(namesOf(t), c.after.empty() ? namesOf(full) : c.after);
    }
    // A score of 0 over a row of 0: the row stays where it was.
    HighScoreTable zeros = tableOf({5, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(placeHighScore(zeros, "p1", 0), std::nullopt);
    EXPECT_EQ(zeros.rows[1].name, "p1");
}

class HighScoresTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        useTexts(kHighGui);
        useTables(kHighTable);
    }
    std::string file() const { return userDir.file(kHighScoresFile); }
    bool fileExists() const { return std::filesystem::exists(file()); }
    static shell::DialogHandlers h() { return shell::dialogHandlers(W::A6_HIGH_SCORES); }
    static const A6_HIGH_SCORES::HighScoresWindow& window() { return A6_HIGH_SCORES::window(); }
    // The files next to the table's: what was kept aside.
    int keptAside() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(userDir.path()))
            n += e.path().filename().string().find(".damaged-") != std::string::npos;
        return n;
    }
};

TEST_F(HighScoresTest, WithoutAFileTheDefaultsShowAndTheCloseWritesTenLines) {
    ASSERT_TRUE(A6_HIGH_SCORES::open());
    id = W::A6_HIGH_SCORES;
    EXPECT_TRUE(shell::isCovered(W::A2_MAIN_MENU));
    EXPECT_EQ(textOf(window().rows[0][1]), "Nobody");
    EXPECT_EQ(textOf(window().rows[9][0]), "10");
    EXPECT_EQ(textOf(window().rows[9][2]), "0");
    EXPECT_FLOAT_EQ(window().rows[9][1]->getPosition().y, 100 + 9 * 20);
    EXPECT_FLOAT_EQ(window().marker->getPosition().x, -5000);
    EXPECT_FALSE(fileExists());
    framesUntil(h(), [] { return shell::takesInput(A6_HIGH_SCORES::dialog()); });
    clickAt(100, 300, h());
    framesUntil(h(), [] { return shell::isWindowClosed(W::A6_HIGH_SCORES); });
    EXPECT_FALSE(shell::isCovered(W::A2_MAIN_MENU));
    std::string expected;
    for (int i = 0; i < 10; ++i)
        expected += "res_0_" + std::to_string(i) + " = { \"Nobody\", 0 };\n";
    EXPECT_EQ(userDir.read(kHighScoresFile), expected);
}

TEST_F(HighScoresTest, ANewResultIsEnteredMarkedAndWrittenAndAnotherModeHidesTheMarker) {
    shell::playerProfile().score = 500;
    ASSERT_TRUE(A6_HIGH_SCORES::open());
    A6_HIGH_SCORES::showNewResult();
    EXPECT_TRUE(window().newResult);
    EXPECT_EQ(window().newRow, 0);
    EXPECT_EQ(textOf(window().rows[0][1]), "Ann");
    EXPECT_FLOAT_EQ(window().marker->getPosition().y, 102);
    ASSERT_TRUE(fileExists());
    EXPECT_NE(userDir.read(kHighScoresFile).find("res_0_0 = { \"Ann\", 500 };"), std::string::npos);
    A6_HIGH_SCORES::onMode(1);
    EXPECT_FLOAT_EQ(window().marker->getPosition().x, -5000);
    EXPECT_EQ(textOf(window().rows[0][1]), "Ann");  // the mode-0 table all the same
    A6_HIGH_SCORES::onMode(0);
    EXPECT_FLOAT_EQ(window().marker->getPosition().x, 5);
}

TEST_F(HighScoresTest, ALowerResultChangesNothingAndNoPlayerEntersNothing) {
    shell::playerProfile().score = 500;
    ASSERT_EQ(insertHighScore(), 0);
    const std::string before = userDir.read(kHighScoresFile);
    shell::playerProfile().score = 400;
    EXPECT_EQ(insertHighScore(), std::nullopt);
    EXPECT_EQ(userDir.read(kHighScoresFile), before);
    shell::playerList().active_num = -1;
    shell::playerProfile().score = 900;
    EXPECT_EQ(insertHighScore(), std::nullopt);
    EXPECT_EQ(userDir.read(kHighScoresFile), before);
}

TEST_F(HighScoresTest, NamesReadBackAsWrittenAndNoNameBecomesCode) {
    const std::string names[] = {"quote \" in", "back\\slash",      "']] \\n",
                                 "]] end",      "\"; os.exit() --", "plain"};
    for (int i = 0; i < 6; ++i) highScores().rows[i] = HighScoreRow{names[i], 100 - i};
    writeHighScores();
    resetHighScores();
    readHighScores();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(highScores().rows[i].name, names[i]);
        EXPECT_EQ(highScores().rows[i].score, 100 - i);
    }
    EXPECT_EQ(keptAside(), 0);
}

// The rows' names are players' names, held as the player list holds them:
// no control characters, no spaces at the ends, at most 199 bytes; logged
// once for the file.
TEST_F(HighScoresTest, NamesAreHeldAsPlayersNamesAndLoggedOnce) {
    userDir.write(kHighScoresFile,
                  "res_0_0 = { \"two\\nlines\", 9 };\n"
                  "res_0_1 = { \" Ann 3x \", 8 };\n"
                  "res_0_2 = { \"" +
                      std::string(300, 'n') + "\", 7 };\n");
    platform->logLines.clear();
    readHighScores();
    EXPECT_EQ(highScores().rows[0].name, "twolines");
    EXPECT_EQ(highScores().rows[1].name, "Ann 3x");
    EXPECT_EQ(highScores().rows[2].name, std::string(shell::kMaxPlayerName, 'n'));
    int held = 0;
    for (const std::string& line : platform->logLines)
        if (line.find("read other than as written") != std::string::npos) {
            ++held;
            for (const char* row : {"res_0_0", "res_0_1", "res_0_2"})
                EXPECT_NE(line.find(row), std::string::npos) << row;
        }
    EXPECT_EQ(held, 1);
    EXPECT_EQ(keptAside(), 0);
}

// A score is a player's total, 0 up to what an int holds: one outside is
// held at the nearer end, a fraction reads as its whole part, a text as the
// number it spells and anything else as 0, and each is named as the file
// wrote it in the file's one Warning (1e300 is not taken for 2147483647
// without a word). A row without a score reads as 0 quietly.
TEST_F(HighScoresTest, ScoresOutsideWhatAScoreHoldsAreHeldAndNamed) {
    struct Case {
        const char* score;
        int read;
        const char* logged;  // "" when nothing is logged
    };
    const Case cases[] = {
        {"2147483647", 2147483647, ""},
        {"0", 0, ""},
        {"", 0, ""},
        {"12.75", 12, "res_0_0[2] 12.75 read as 12"},
        {"2147483648", 2147483647, "res_0_0[2] (0..2147483647) 2147483648 read as 2147483647"},
        {"1e300", 2147483647, "res_0_0[2] (0..2147483647) 1e+300 read as 2147483647"},
        {"1/0", 2147483647, "res_0_0[2] (0..2147483647) inf read as 2147483647"},
        {"-5", 0, "res_0_0[2] (0..2147483647) -5 read as 0"},
        {"-1e300", 0, "res_0_0[2] (0..2147483647) -1e+300 read as 0"},
        {"0/0", 0, "res_0_0[2] nan read as 0"},
        {"'900'", 900, "res_0_0[2] \"900\" read as 900"},
        {"'many'", 0, "res_0_0[2] \"many\" read as 0"},
        {"{}", 0, "res_0_0[2] a table read as 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        userDir.write(kHighScoresFile, std::string("res_0_0 = { \"Ann\"") + (*c.score ? ", " : "") +
                                           c.score + " };\n");
        platform->logLines.clear();
        readHighScores();
        EXPECT_EQ(highScores().rows[0].name, "Ann");
        EXPECT_EQ(highScores().rows[0].score, c.read);
        const std::vector<std::string> held = platform->loggedLines("read other than as written");
        if (!*c.logged) {
            EXPECT_TRUE(held.empty());
            continue;
        }
        ASSERT_EQ(held.size(), 1u);
        EXPECT_NE(held[0].find(c.logged), std::string::npos) << held[0];
    }
}

// A new result whose save failed is not undone by reading the table again
// from the older file: while the save waits, its text is read instead, and
// it is written at the next save that gets through.
TEST_F(HighScoresTest, AResultWhoseSaveFailedIsNotReplacedByTheOlderFile) {
    shell::playerProfile().score = 500;
    ASSERT_EQ(insertHighScore(), 0);
    const std::string before = userDir.read(kHighScoresFile);
    struct FaultOff {
        ~FaultOff() { zest::setAtomicWriteFault(false); }
    } faultOff;
    zest::setAtomicWriteFault(true);
    shell::playerList().name[shell::playerList().active_num] = "Zed";
    shell::playerProfile().score = 900;
    ASSERT_EQ(insertHighScore(), 0);
    EXPECT_EQ(userDir.read(kHighScoresFile), before);
    ASSERT_TRUE(A6_HIGH_SCORES::open());
    EXPECT_EQ(highScores().rows[0].name, "Zed");
    EXPECT_EQ(highScores().rows[1].name, "Ann");
    zest::setAtomicWriteFault(false);
    shell::writeOptions();
    EXPECT_NE(userDir.read(kHighScoresFile).find("res_0_0 = { \"Zed\", 900 };"), std::string::npos);
}

TEST_F(HighScoresTest, ABrokenFileGivesTheDefaultsIsKeptAsideAndRunsNothing) {
    const std::string marker = userDir.file("ran");
    struct Case {
        const char* road;
        std::string text;
        int aside;
        std::string row0, row3;
        int score3;
    };
    const Case cases[] = {
        {"a syntax error", "res_0_0 = { \"A\", 5 ", 1, "Nobody", "Nobody", 0},
        {"a call to the system", "os.execute('touch " + marker + "')\nres_0_0 = { \"A\", 5 };", 1,
         "Nobody", "Nobody", 0},
        {"a row that is no table", "res_0_0 = { \"A\", 5 };\nres_0_3 = 7;", 0, "A", "Nobody", 0},
        // Read as a text: a table gives the empty name, a number its text.
        {"a name that is a table", "res_0_0 = { \"A\", 5 };\nres_0_3 = { {}, 9 };", 0, "A", "", 9},
        {"a name that is a number", "res_0_0 = { \"A\", 5 };\nres_0_3 = { 42, 9 };", 0, "A", "42",
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        for (const auto& e : std::filesystem::directory_iterator(userDir.path()))
            std::filesystem::remove(e.path());
        userDir.write(kHighScoresFile, c.text);
        readHighScores();
        EXPECT_EQ(highScores().rows[0].name, c.row0);
        EXPECT_EQ(highScores().rows[3].name, c.row3);
        EXPECT_EQ(highScores().rows[3].score, c.score3);
        EXPECT_EQ(keptAside(), c.aside);
        EXPECT_FALSE(std::filesystem::exists(marker));
    }
}

TEST_F(HighScoresTest, AFolderThatCannotBeWrittenIsLogged) {
    zest::setUserFolder(userDir.file("missing/deeper"));
    platform->logLines.clear();
    writeHighScores();
    bool logged = false;
    for (const std::string& line : platform->logLines)
        logged |= line.find("high_scores.lua") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(HighScoresTest, TheSceneChangeAfterTheFinalComicsOpensItOverTheMainMenu) {
    shell::playerProfile().score = 300;
    runTransition(shell::TransitionKind::FinalComicToHighScores);
    EXPECT_TRUE(shell::isWindowOpen(W::A2_MAIN_MENU));
    EXPECT_TRUE(shell::isWindowOpen(W::A6_HIGH_SCORES));
    EXPECT_TRUE(window().newResult);
    EXPECT_EQ(highScores().rows[0].name, "Ann");
}

}  // namespace
}  // namespace frontend
