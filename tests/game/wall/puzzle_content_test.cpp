// The shipped content of the picture puzzle and its tube: every puzzle
// hero's pieces are cut from a numbered copy of its picture at its slot's
// grid while the opened picture and the wallpaper are the clean one, every node the
// puzzle, the opened picture and the tube make is there with its picture
// drawn, the effects the puzzle waits on end, the help bar has a width, and
// the wall's table and hover texts have the puzzle's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/level_windows/shipped_content_fixture.h"
#include "shell/heroes.h"
#include "shell/hover_texts.h"
#include "shell/typed_lookups.h"
#include "wall/a21_wall.h"
#include "wall/game_puzzle.h"
#include "z_fx.h"
#include "z_node_factory.h"

namespace {

using zest::Lua::StackValue;

class PuzzleContent : public level_windows::testing_windows::ShippedContentTest {
protected:
    static StackValue global(const char* table) {
        return zest::Lua::State::instance().global(table);
    }
    static StackValue descriptor(const char* table, const std::string& name) {
        return zest::Lua::descriptorEntry(table, name);
    }
    static std::string textureFile(const std::string& image) {
        std::string file =
            descriptor("TEXTURES", descriptor("IMAGES", image)["tex"].toString())["file"]
                .toString();
        std::replace(file.begin(), file.end(), '\\', '/');
        return file;
    }
    // A PNG's width and height from its header; 0 x 0 when it is missing.
    static std::pair<int, int> pngSize(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        unsigned char h[24] = {};
        if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {0, 0};
        auto be = [&](int at) {
            return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
        };
        return {be(16), be(20)};
    }
    // The node is there with the type, and the pictures of it and its
    // children were drawn.
    static void expectNode(const std::string& name, int type) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(descriptor("NODES", name).isTable());
        EXPECT_EQ(descriptor("NODES", name)["type"].toInt(), type);
        std::vector<std::string> names = {name};
        for (std::size_t i = 0; i < names.size(); ++i) {
            StackValue children = descriptor("NODES", names[i])["children"];
            if (children.isTable())
                for (int c = 1; c <= children.length(); ++c)
                    names.push_back(children[c].toString());
            const std::string image = descriptor("NODES", names[i])["image"].toString();
            if (!image.empty()) {
                EXPECT_TRUE(std::filesystem::exists(textureFile(image))) << names[i];
            }
        }
        EXPECT_TRUE(zest::createNode(name));
    }
};

TEST_F(PuzzleContent, EveryPuzzleHerosPiecesAreCutFromItsPictureAtItsGrid) {
    const int kImage = 1, kText = 4;
    StackValue games = global("a21_wall")["heroes_minigames"];
    int puzzles = 0;
    for (int s = 0; s < 8; ++s) {
        const std::string hero = shell::heroNameFromIndex(s + 1);
        SCOPED_TRACE(hero);
        expectNode("w_pic_open_" + hero, kImage);
        if (games[s + 1].toInt() != wall::WallSlotPuzzle) continue;
        ++puzzles;
        const wall::PuzzleGrid g = wall::puzzleGridOfSlot(s, {});
        for (const char* node :
             {"w_game_puzzle_pic_full_%1%", "w_game_puzzle_pic_small_%1%",
              "w_game_puzzle_frame_%1%", "w_game_puzzle_select_%1%", "w_game_puzzle_place_%1%"}) {
            std::string name = node;
            name.replace(name.find("%1%"), 3, hero);
            expectNode(name, kImage);
        }
        // The frame and the selection mark are a cell's size.
        for (const char* node : {"w_game_puzzle_frame_", "w_game_puzzle_select_"}) {
            const std::string image = descriptor("NODES", node + hero)["image"].toString();
            EXPECT_EQ(pngSize(textureFile(image)), std::make_pair(g.cellWidth, g.cellHeight))
                << node;
        }
        const std::string picture =
            descriptor("NODES", "w_game_puzzle_pic_full_" + hero)["image"].toString();
        const auto [w, h] = pngSize(textureFile(picture));
        EXPECT_GE(w, g.columns * g.cellWidth);
        EXPECT_GE(h, g.rows * g.cellHeight);
        // The pieces carry their numbers; the picture the win shows, the
        // opened picture and the wallpaper are the clean one.
        const std::string pieces = textureFile(
            descriptor("NODES", "w_game_puzzle_pic_" + hero + "_1_1")["image"].toString());
        EXPECT_NE(pieces, textureFile(picture));
        EXPECT_EQ(pngSize(pieces), pngSize(textureFile(picture)));
        EXPECT_EQ(textureFile(descriptor("NODES", "w_pic_open_" + hero)["image"].toString()),
                  textureFile(picture));
        std::string wallpaper =
            descriptor("TEXTURES", "wallpaper_preview_" + hero)["file"].toString();
        std::replace(wallpaper.begin(), wallpaper.end(), '\\', '/');
        EXPECT_EQ(wallpaper, textureFile(picture));
        for (int c = 1; c <= g.columns; ++c)
            for (int r = 1; r <= g.rows; ++r) {
                const std::string name =
                    "w_game_puzzle_pic_" + hero + "_" + std::to_string(c) + "_" + std::to_string(r);
                SCOPED_TRACE(name);
                ASSERT_EQ(descriptor("NODES", name)["type"].toInt(), kImage);
                StackValue image =
                    descriptor("IMAGES", descriptor("NODES", name)["image"].toString());
                EXPECT_EQ(textureFile(descriptor("NODES", name)["image"].toString()), pieces);
                EXPECT_FALSE(image["texture_bounded"].toBool());
                EXPECT_EQ(image["x"].toInt(), (c - 1) * g.cellWidth);
                EXPECT_EQ(image["y"].toInt(), (r - 1) * g.cellHeight);
                EXPECT_EQ(image["w"].toInt(), g.cellWidth);
                EXPECT_EQ(image["h"].toInt(), g.cellHeight);
                EXPECT_EQ(image["hot_spot"][1].toInt(), 0);
                EXPECT_EQ(image["hot_spot"][2].toInt(), 0);
            }
    }
    EXPECT_EQ(puzzles, 7);
    for (const auto& [name, type] :
         std::vector<std::pair<std::string, int>>{{"w_game_puzzle_back", kImage},
                                                  {"w_button_play_ch", kImage},
                                                  {"nt_w_puzzle_start", kText},
                                                  {"nt_w_puzzle_win", kText},
                                                  {"w_tube_puzzle_picture", kImage},
                                                  {"w_game_puzzle_atlant", kImage},
                                                  {"w_button_phelp_loading_1", kImage},
                                                  {"w_button_phelp_loading_2", kImage}})
        expectNode(name, type);
    for (const char* button : {"w_game_puzzle_start", "w_tube_puzzle_back", "w_tube_puzzle_help"})
        EXPECT_TRUE(shell::getButton(button)) << button;
    // The bar's width is known without its texture: its rectangle says it.
    auto bar = shell::getImageNode("w_button_phelp_loading_2");
    float x = 0, y = 0, bw = 0, bh = 0;
    bar->image().textureRect(x, y, bw, bh);
    EXPECT_GT(bw, 100.f);
    EXPECT_GT(bh, 0.f);
    EXPECT_EQ(errors(), "");
}

// Each effect the puzzle waits on or leaves on a node ends within seconds;
// the place flash and the banners take their nodes with them.
TEST_F(PuzzleContent, EveryEffectThePuzzleWaitsOnComesToAnEnd) {
    const float own = zest::Fx::kDescriptorPos;
    const std::vector<std::pair<const char*, bool>> effects = {
        {"w_puzzle_piece_move", true},       {"w_puzzle_piece_select", false},
        {"w_puzzle_piece_close_dis", false}, {"w_puzzle_win_full_app", false},
        {"w_puzzle_button_dis", false},      {"w_puzzle_button_app", false},
    };
    for (const auto& [name, moves] : effects) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(descriptor("FX", name).isTable());
        zest::Fx fx(name, 26, 86, own, own);
        if (moves)
            fx.startWithEnd(26, 86, 26 + 5 * 121, 86 + 4 * 124);
        else
            fx.startWithEnd(26, 86, own, own);
        int steps = 0;
        while (!fx.isFinished() && steps++ < 200) fx.update(0.05f);
        EXPECT_TRUE(fx.isFinished());
        if (moves) {
            EXPECT_NEAR(fx.getX(), 26 + 5 * 121, 1.f);
            EXPECT_NEAR(fx.getY(), 86 + 4 * 124, 1.f);
        }
    }
    for (const char* node :
         {"w_game_puzzle_place_athena", "nt_w_puzzle_start", "nt_w_puzzle_win"}) {
        SCOPED_TRACE(node);
        StackValue d = descriptor("NODES", node);
        EXPECT_TRUE(d["die_with_fx_stop"].toBool());
        zest::Fx fx(d["fx"].toString(), 0, 0, own, own);
        fx.startWithEnd(0, 0, own, own);
        int steps = 0;
        while (!fx.isFinished() && steps++ < 100) fx.update(0.05f);
        EXPECT_TRUE(fx.isFinished());
    }
    for (const char* sound :
         {"w_puzzle_select", "w_puzzle_fly", "w_puzzle_placed", "w_puzzle_start", "w_puzzle_win"})
        EXPECT_TRUE(descriptor("SOUNDS", sound).isTable()) << sound;
}

TEST_F(PuzzleContent, TheWallTableAndHoverTextsHaveThePuzzlesKeys) {
    StackValue w = global("a21_wall");
    for (const char* key : {"play_button_pos", "puzzle_piece_move_pause_len",
                            "puzzle_piece_move_pause_k", "tube_puzzle_pic_pos"})
        EXPECT_EQ(w[key].length(), 2) << key;
    // Farther pieces fly faster, not slower.
    for (const char* key : {"puzzle_piece_move_pause_len", "puzzle_piece_move_pause_k"})
        EXPECT_GE(w[key][2].toNumber(), w[key][1].toNumber()) << key;
    EXPECT_GT(w["puzzle_piece_move_pause_k"][1].toNumber(), 0);
    for (const char* key : {"puzzle_color_close", "puzzle_color_open"}) {
        ASSERT_EQ(w[key].length(), 4) << key;
        EXPECT_EQ(w[key][1].toInt(), 255) << key;  // no piece is see-through
    }
    EXPECT_TRUE(w["puzzle_is_help"].toBool());
    EXPECT_GE(w["puzzle_help_loading_time"].toInt(), 15000);
    EXPECT_LE(w["puzzle_help_loading_time"].toInt(), 25000);

    shell::loadCoverTexts();  // from zest.lua's shared_config_dir
    shell::CoverTextManager texts;
    texts.init("a21_wall");
    texts.add("help_puzzle_loading");
    texts.add("help_puzzle_ready");
    EXPECT_EQ(texts.count(), 2);
    EXPECT_EQ(errors(), "");
}

}  // namespace
