-- The city map window's table (window 3): where its panels stand and slide,
-- its colours and the times of its counts; the buy popup's place beside
-- each building; and the texts the map, its shop and its hover popups show.
-- Run by z_game.lua.

local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local layout = dofile(here .. "shared/city_map_layout.lua")

a3_map = a3_map or {}
local m = a3_map

-- After a purchase the panels stay away this long (ms).
m.add_build_time = 2000
-- The coloured counts: one step every 50 ms, about a second in all.
m.info_ctext_dtime = 50
m.info_ctext_total_time = 1000

-- Panels that slide between two places (the others move by their effects).
m.up_hide_pos, m.up_show_pos = layout.up.hide, layout.up.show
m.shop_hide_pos, m.shop_show_pos = layout.shop.hide, layout.shop.show
m.gold_hide_pos, m.gold_show_pos = layout.gold.hide, layout.gold.show

-- The up panel, in its own coordinates. The people count is written from
-- its left end and ends before the status picture; the emblem and the
-- person icon stand left of it, further left the more digits it has
-- (up to 999, 9 999, 99 999, more).
local numberLeft = { -150, -161, -172, -184 }
m.up_mannum_pos, m.up_manicon_pos, m.up_velmora_pos = {}, {}, {}
for d = 1, 4 do
    m.up_mannum_pos[d] = { numberLeft[d], layout.up.bar[2] }
    m.up_manicon_pos[d] = { numberLeft[d] - 16, layout.up.bar[2] }
    m.up_velmora_pos[d] = { numberLeft[d] - 44, layout.up.bar[2] }
end
m.up_status1_pos = layout.up.status1
m.up_status2_pos = layout.up.status2
m.up_progress_pos = layout.up.bar

-- Play in its own colours, or greyed while a building must be bought first.
m.color_button_play_active = { 255, 255, 255, 255 }
m.color_button_play_noactive = { 255, 160, 160, 170 }

-- The coloured counts after a level: { start, people, food, defence,
-- culture } delays in ms; -1 leaves the people out.
m.info_ctext_man_plus_time = { 400, 0, 500, 800, 1100 }
m.info_ctext_man_null_time = { 400, 0, 300, 600, 900 }
-- After a purchase, by which balances rose: 1 all three, 2 food and
-- defence, 3 food and culture, 4 defence and culture, 5 only food, 6 only
-- defence, 7 only culture. The people do not count (a purchase brings
-- none); the risen balances count first, the rest after them. The city
-- answers the mouse again once the counts are done.
local rose = {
    { true, true, true }, { true, true, false }, { true, false, true }, { false, true, true },
    { true, false, false }, { false, true, false }, { false, false, true },
}
for c, r in ipairs(rose) do
    local delays, next = { 300, -1 }, 0
    for i = 1, 3 do
        if r[i] then delays[2 + i], next = next, next + 300 end
    end
    for i = 1, 3 do
        if not r[i] then delays[2 + i], next = next, next + 300 end
    end
    m["info_ctext_build_add_time_" .. c] = delays
    m["info_ctext_build_add_input_time_" .. c] = 300 + next + m.info_ctext_total_time
end

-- The buy popup: the building's picture (its foot) and its resource icons
-- by how many resources it yields (n_i: the i-th of n), in the popup's own
-- coordinates.
m.bbwin_icon_pos = { -88, 40 }
m.bbwin_res_icon_pos_1_1 = { 72, 62 }
m.bbwin_res_icon_pos_2_1 = { 44, 62 }
m.bbwin_res_icon_pos_2_2 = { 100, 62 }
m.bbwin_res_icon_pos_3_1 = { 16, 62 }
m.bbwin_res_icon_pos_3_2 = { 72, 62 }
m.bbwin_res_icon_pos_3_3 = { 128, 62 }

-- The buy popup opens beside the building's sign, on the side towards the
-- middle of the map, kept on the screen.
local popupHalf = { 160, 115 }
for name, b in pairs(m_common) do
    if type(b) == "table" and b.empty_sign_pos then
        local x, y = b.empty_sign_pos[1], b.empty_sign_pos[2]
        local side = x < 512 and 1 or -1
        local px = x + side * (layout.sign[1] / 2 + popupHalf[1] + 10)
        local py = math.max(popupHalf[2] + 10, math.min(768 - popupHalf[2] - 10, y + 60))
        b.bbwin_pos = { px, py }
    end
end

texts = texts or {}

-- The buildings: each is named as everywhere else (shared/building_names.lua,
-- on its sign too), with a line on what it does; a second level grows its
-- first.
local names = dofile(here .. "shared/building_names.lua")
local kinds = {
    mill = "Grinds the fields' grain into flour for the town's bread.",
    barn = "Keeps the harvest dry through the winter.",
    port = "Fishing boats bring food, a watch tower guards the bay.",
    garden = "Fruit for the table and shade for a quiet walk.",
    wall = "Stone walls keep raiders out of the streets.",
    academy = "Scholars teach the young and guard the town's lore.",
    forge = "Spears and shields for the town's guard.",
    stable = "Horses for the riders, milk and cheese for the town.",
    theatre = "Plays and songs on summer evenings.",
    stadium = "Races and games draw crowds from far away.",
    aqueduct = "Fresh water for fields, fountains and baths.",
    area = "Traders meet, news spreads, the town grows merry.",
    zeus = "A great temple on the hill; the town's pride.",
    nika = "Honours the town's heroes and lifts its courage.",
    oracle = "Wise words for those who climb its steps.",
    lighthouse = "Guides ships home and watches the sea.",
}
texts.builds = texts.builds or {}
texts.builds_b = texts.builds_b or {}
texts.builds_desc = texts.builds_desc or {}
for kind, line in pairs(kinds) do
    for level = 1, 2 do
        local name = kind .. "_" .. level
        if m_common[name] then
            texts.builds[name] = names[name]
            texts.builds_b[name] = names[name]
            texts.builds_desc[name] = level == 1 and line
                or "The " .. names[kind .. "_1"]:lower() .. " grows: it adds its yield once more."
        end
    end
end

texts.a3_map = texts.a3_map or {}
local tx = texts.a3_map
-- The sign of a building's second level.
tx.a3_shop_upgrade_name = "Upgrade"
-- The balances beside the stars, and the coloured counts over them.
tx.info_res_plus = "+%1%"
tx.info_res_null = "%1%"
tx.info_res_minus = "-%1%"
tx.info_ctext_man = "+%1% people"
for _, r in ipairs({ "food", "defence", "culture" }) do
    tx["info_ctext_" .. r .. "_plus"] = "+%1%"
    tx["info_ctext_" .. r .. "_minus"] = "-%1%"
end

-- The town's status names, lowest first.
texts.a45_newstatus = texts.a45_newstatus or {}
for i, s in ipairs({ "Hamlet", "Village", "Large village", "Small town", "Town", "Large town",
    "City", "Capital" }) do
    texts.a45_newstatus["status_name_" .. i] = s
end
