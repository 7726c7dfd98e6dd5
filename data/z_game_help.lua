-- The game help book (window 44): three tabs of pages, the level modes, the
-- field elements and the heroes, each in the order the campaign meets them.
-- `open_level`[p] names the level whose start unlocks page p for good: the
-- level where every player first meets what the page shows, by its mode,
-- its heroes, its field or its refill (the first chapter plays all of its
-- levels before its medallion level, z_game_city_after_level.lua). The
-- pages of `open_pages` (z_game.lua) are open from a new game on, one first
-- page per tab; a page no level opens ("") shows what the campaign never
-- brings. Every page is a picture and its words (game_help_nodes.lua).
-- Run at the end of z_game.lua.

local function tab(pages)
    local t = { max_pages = #pages, order = {}, open_level = {} }
    for i, p in ipairs(pages) do
        t.order[i] = p[1]
        t.open_level[i] = p[2]
        t[p[1]] = { "a44_pic_" .. p[1], "a44_text_" .. p[1] }
    end
    return t
end

a44_gamehelp = a44_gamehelp or {}
a44_gamehelp.mode_1 = tab({
    { "mode_normal", "level_0_basic_01" },
    { "mode_puzzle", "level_0_basic_03" },
    { "mode_bonus", "level_extra_bonus_chapter0_01" },
    { "mode_med", "level_0_med_01" },
})
a44_gamehelp.mode_2 = tab({
    { "el_coin", "level_0_basic_01" },
    { "el_tile", "level_0_basic_01" },
    { "el_bomb", "level_0_basic_01" },
    { "el_monolith", "level_0_basic_01" },
    { "el_phoenix", "level_0_basic_01" },
    { "el_lightning", "level_0_basic_02" },
    { "el_gem", "level_0_basic_02" },
    { "el_lock", "level_0_basic_02" },
    { "el_monolithgem", "level_0_basic_02" },
    -- No level of the demo has a great monolith.
    { "el_megamonolith", "" },
    { "el_blackchip", "level_0_basic_02" },
    { "el_door", "level_0_basic_02" },
    { "el_stone", "level_0_basic_02" },
    { "el_bunch", "level_0_basic_04" },
    { "el_chest", "level_0_basic_04" },
    { "el_trigger", "level_0_basic_04" },
    { "el_med", "level_0_med_01" },
    -- The hourglass comes first in chapter 2's first level.
    { "el_time", "level_2_basic_01" },
})
a44_gamehelp.mode_3 = tab({
    { "hero_odysseus", "level_0_basic_01" },
    { "hero_zeus", "level_0_basic_02" },
    { "hero_poseidon", "level_0_basic_02" },
    { "hero_cyclop", "level_0_basic_02" },
    { "hero_prometheus", "level_0_basic_04" },
    { "hero_heracles", "level_0_basic_04" },
    { "hero_athena", "level_0_basic_04" },
    { "hero_aphrodite", "level_0_reserve_01" },
})

texts = texts or {}
texts.a44_gamehelp = { counter = "%1%/%2%" }
