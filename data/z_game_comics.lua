-- The comics (window 23): the intro told before the first main menu of a
-- run and the final at the end of the campaign. Every delay counts from the
-- entry before it on the same track (ms). A reel entry is { cover, delay,
-- picture, ... }: with cover set the cover first closes over the holder and
-- empties it; an empty picture name leaves the cover closed for good.
-- Run by z_game.lua.

a23_comics = a23_comics or {}
-- After a caption shows, a click may jump to the next one after this long.
a23_comics.next_time = 1500

a23_comics.intro = {
    back_node_name = "a23_back",
    frame_node_name = "a23_frame",
    cover_node_name = "a23_cover",
    skip_time = 3000,
    comics_time = 30500,
    reel_pos = { 112, 40 },
    reel = {
        { true, 300, "a23_intro_1", "a23_intro_2" },
        { false, 3200, "a23_intro_3" },
        { false, 3200, "a23_intro_4" },
        { true, 4000, "a23_intro_5", "a23_intro_6" },
        { false, 3600, "a23_intro_7" },
        { false, 3600, "a23_intro_8" },
        { true, 8000, "a23_intro_8", "" },
    },
    zeus = { { 9900, "a23_zeus" }, { 4400, "empty" } },
    text = {
        { 300, "nt_a23_intro_1" }, { 3200, "nt_a23_intro_2" }, { 3200, "nt_a23_intro_3" },
        { 3200, "nt_a23_intro_4" }, { 4000, "nt_a23_intro_5" }, { 3600, "nt_a23_intro_6" },
        { 3600, "nt_a23_intro_7" }, { 3600, "nt_a23_intro_8" }, { 3000, "nt_notext" },
    },
    music = { { 0, "a23_music" } },
    sound = { { 300, "a23_page" }, { 6400, "a23_thunder" }, { 4000, "a23_thunder" },
              { 7200, "a23_page" } },
    voice = { { 10200, "a23_voice_zeus" } },
}

a23_comics.final = {
    back_node_name = "a23_back",
    frame_node_name = "a23_frame",
    cover_node_name = "a23_cover",
    skip_time = 3000,
    comics_time = 33000,
    reel_pos = { 112, 40 },
    reel = {
        { true, 300, "a23_final_1", "a23_final_2" },
        { false, 3500, "a23_final_3" },
        { false, 3500, "a23_final_4" },
        { true, 3500, "a23_final_5", "a23_final_6" },
        { false, 3500, "a23_final_7" },
        { false, 3500, "a23_final_8" },
        { true, 7000, "a23_final_8", "" },
    },
    zeus = { { 14300, "a23_zeus_content" }, { 7000, "empty" } },
    text = {
        { 300, "nt_a23_final_1" }, { 3500, "nt_a23_final_2" }, { 3500, "nt_a23_final_3" },
        { 3500, "nt_a23_final_4" }, { 3500, "nt_a23_final_5" }, { 3500, "nt_a23_final_6" },
        { 3500, "nt_a23_final_7" }, { 3500, "nt_a23_final_8" },
    },
    music = { { 0, "a23_music" } },
    sound = { { 300, "a23_page" }, { 7000, "a23_rocket" }, { 3500, "a23_rocket" },
              { 3500, "a23_page" } },
    voice = { { 17900, "a23_voice_zeus" } },
}
