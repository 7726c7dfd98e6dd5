// A field with the knock-off's score table in the game configuration, the
// field's reports kept, and helpers that hand a chain over as a commit does.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "field/field_model.h"
#include "field/field_reports.h"
#include "field_fixture.h"
#include "level/level_context.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"

namespace field_testing {

// score_chain[i] is 10 * i, so a score names the entry it came from.
const char* const kScoreConfig = R"(
g_interface = {
    effect_chip_flash_time = { 100, 200 },
    score_chain = { 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160 },
    score_chain_bonus = 7, score_chain_tile = 3, score_lock = 5, score_flying_bomb = 11,
    score_element_combo = 13, score_blackchip = 17, score_monolith = 19,
    score_megamonolith = 23,
}
)";

class ResolutionFixture : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        shell::setGameConfigLua(&lua);
        runLua(kScoreConfig);
        shell::playerProfile().level_common = 1;
        field::FieldReportLog& log = field::fieldReportLog();
        log.keep = true;
        field::gameField().comboCounter = 1;
        field::gameField().chipSkins.count = 3;
        for (int k = 0; k < 3; ++k) field::gameField().chipSkins.skin[k] = k + 2;
        platform->frameDelta = 0.016f;
    }
    void TearDown() override { shell::setGameConfigLua(nullptr); }

    // A plain chip of colour slot `kind` on a present cell.
    static void chip(int column, int row, int kind = 0) {
        putElement(column, row, kind);
        elementAt(column, row).skin = field::gameField().chipSkins.skin[kind];
    }
    // The cells become the committed chain, in order, as the commit leaves
    // them: marked, waiting, their first hit due at once and breaking tiles.
    static void handOver(const std::vector<std::pair<int, int>>& cells) {
        field::GameField& f = field::gameField();
        f.chainLength = static_cast<int>(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            const int column = cells[i].first, row = cells[i].second;
            f.chain[i].used = true;
            f.chain[i].column = column;
            f.chain[i].row = row;
            cellAt(column, row).inChain = true;
            cellAt(column, row).chainFree = false;
            cellAt(column, row).hitSources[0] = true;
            elementAt(column, row).hitTimes[0] = 0;
        }
        f.hitClock = 0;
        f.chainScorePending = true;
        f.resolutionPhase = field::ResolutionPhase::KnockingOff;
    }
    // A later hit on the cell at `time`, in slot `slot`.
    static void laterHit(int column, int row, int slot, int time, bool breaksTiles) {
        cellAt(column, row).inChain = true;
        cellAt(column, row).hitSources[slot] = breaksTiles;
        elementAt(column, row).hitTimes[slot] = time;
    }

    static std::vector<field::FieldReport> reports(const std::string& call) {
        std::vector<field::FieldReport> out;
        for (const field::FieldReport& r : field::fieldReportLog().reports)
            if (r.call == call) out.push_back(r);
        return out;
    }
    static int sumOf(const std::string& call) {
        int sum = 0;
        for (const field::FieldReport& r : reports(call)) sum += r.amount;
        return sum;
    }
    int soundsPlayed(const std::string& name) {
        int n = 0;
        for (const std::string& line : platform->logLines)
            n += line.find("sound not found [" + name + "]") != std::string::npos ? 1 : 0;
        return n;
    }
};

}  // namespace field_testing
