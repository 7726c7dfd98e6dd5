#include "support/user_folders_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "z_userdir.h"

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// Each guarded variable and the folder of the run's own that it names.
struct Guarded {
    const char* variable;
    const char* folder;
};
const Guarded kGuarded[] = {
    {"XDG_RUNTIME_DIR", "runtime"},
    {"XDG_DATA_HOME", "data"},
    {"HOME", "home"},
    {"TMPDIR", "tmp"},
};

// Set while a run guards the folders, to the folder that holds them: a
// death test's child process, which runs the program again, finds it set
// and keeps its parent's folders.
const char* const kRunVariable = "TAVOLIA_TEST_USER_FOLDERS";

class UserFoldersGuard : public ::testing::Environment {
public:
    void SetUp() override {
        if (std::getenv(kRunVariable)) return;
        std::string pattern = (fs::temp_directory_path() / "tavolia-tests-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            ADD_FAILURE() << "no folder for the user's folders could be made in "
                          << fs::temp_directory_path();
            return;
        }
        root_ = pattern;
        for (const Guarded& g : kGuarded) {
            const char* old = std::getenv(g.variable);
            old_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
            const std::string folder = root_ + "/" + g.folder;
            fs::create_directory(folder);
            fs::permissions(folder, fs::perms::owner_all);
            setenv(g.variable, folder.c_str(), 1);
        }
        setenv(kRunVariable, root_.c_str(), 1);
    }
    void TearDown() override {
        if (root_.empty()) return;
        for (const std::string& left : takeUserFolderLeftovers())
            ADD_FAILURE() << "left after the last test: " << left;
        for (size_t i = 0; i < old_.size(); ++i) {
            if (old_[i])
                setenv(kGuarded[i].variable, old_[i]->c_str(), 1);
            else
                unsetenv(kGuarded[i].variable);
        }
        old_.clear();
        unsetenv(kRunVariable);
        std::error_code ec;
        fs::remove_all(root_, ec);
        root_.clear();
    }

private:
    std::string root_;
    std::vector<std::optional<std::string>> old_;
};

// Runs after each test, its fixture gone, while the test's result is still
// open: what it left counts against it.
class LeftoverCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override {
        // The folder a test chose is one it made and removed: a later test
        // would save into nothing and fail where it should not.
        const std::string folder = zest::userFolder();
        if (!folder.empty()) {
            zest::setUserFolder("");
            ADD_FAILURE() << "the test left the user data folder set (to " << folder
                          << "); a test that sets it forgets it again";
        }
        const std::vector<std::string> left = takeUserFolderLeftovers();
        if (left.empty()) return;
        std::string list;
        for (const std::string& l : left) list += "\n  " + l;
        ADD_FAILURE() << "the test left files in the user's folders (folders of this test "
                         "run; a test writes only into folders it made, and removes them):"
                      << list;
    }
};

}  // namespace

void guardUserFolders() {
    ::testing::AddGlobalTestEnvironment(new UserFoldersGuard);
    // Listeners see the end of a test in the reverse order of their
    // appending: this one, appended after the printer, sees it first, and
    // its failure shows with the test's result.
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverCheck);
}

std::vector<std::string> takeUserFolderLeftovers() {
    std::vector<std::string> left;
    const char* root = std::getenv(kRunVariable);
    if (!root) return left;
    for (const Guarded& g : kGuarded) {
        std::vector<fs::path> entries;
        std::error_code ec;
        for (fs::directory_iterator it(fs::path(root) / g.folder, ec), end; !ec && it != end;
             it.increment(ec))
            entries.push_back(it->path());
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            left.push_back(std::string(g.variable) + ": " + entry.filename().string());
            fs::remove_all(entry, ec);
        }
    }
    return left;
}

}  // namespace testing_support
