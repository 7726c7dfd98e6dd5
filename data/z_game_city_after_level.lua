-- The city's return after a level: the gold a status expects, the build
-- messages' levels, a level's own message, the map's people timings and the
-- city's profits per chapter and resource standing.

-- The gold a player is expected to hold at each town status; a surplus above
-- it prices the status's new buildings up.
for status, gold in pairs({ [0] = 500, 1500, 3000, 5000, 8000, 12000, 17000, 23000 }) do
    g_interface["chapter_" .. status].gold_nominal = gold
end

-- From which common level the i-th build message of a chapter may come. The
-- first message hands out the chapter's medallion level, which ends the
-- chapter. The first chapter plays each of its levels before it, its extra
-- bonus level too: every player meets there every mode, element and hero of
-- the campaign, each in the level whose start opens its page of the game
-- help. The second chapter plays its second level, the puzzle, before it:
-- the map's words on the townsmen and the museum come after that level.
levels_build_msg = {
    chapter_0 = { 6, 7, 8 },
    chapter_1 = { 2, 3, 4, 5 },
    chapter_2 = { 1, 2, 3, 4 },
    chapter_3 = { 1, 2, 3, 4 },
    chapter_4 = { 1, 2, 3, 4 },
    chapter_5 = { 1, 2, 3, 4 },
    chapter_6 = { 1, 2, 3 },
    chapter_7 = { 1, 2 },
}

-- A neighbour writes from house 1 after the first level, and a merchant
-- who lodges in house 2 comes after the second (a house stands from the
-- start; the mill may not be built yet).
levels_custom_msg = {
    level_0_basic_01 = { is_msg = true, place_name = "house", place_num = 1, msg_name = "neighbour" },
    level_0_basic_02 = { is_msg = true, place_name = "house", place_num = 2, msg_name = "merchant" },
}

-- How long the map waits for the people's count after a level, with new
-- people and without.
a3_map.info_ctext_man_plus_input_time = 2200
a3_map.info_ctext_man_null_input_time = 1600

-- The city's profits: per chapter and resource, a { lo, hi } range of gold
-- for each status level 0..4 of that resource (hi not reached). A city short
-- of a resource loses gold on it.
a33_mapresult = {
    block_time = { 300, 500, 500, 500, 400 },
    vanish_time = 400,
}
for c = 1, 8 do
    local function ranges(base)
        return { { -40 * c, -10 * c }, { -10 * c, 5 * c }, { base * c, 2 * base * c },
                 { 2 * base * c, 3 * base * c }, { 3 * base * c, 5 * base * c } }
    end
    a33_mapresult["chapter_" .. c .. "_res_n"] = {
        food_n_gold = ranges(20), defence_n_gold = ranges(15), culture_n_gold = ranges(15),
    }
end

texts.a39_newman = { num_man = "%1% new people" }
-- The new buildings' lines of the new status window.
texts.a45_newstatus = texts.a45_newstatus or {}
for name in pairs(texts.builds) do
    texts.a45_newstatus[name] = "%1% can now be built"
end
