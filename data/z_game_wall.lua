-- The hero wall's table (window 21), the medallion of every hero slot, the
-- hero names and the wall's texts. Run by z_game.lua.
--
-- The screen is 1024x768: the centre picture (the locked slot's relief, a
-- puzzle or a hidden-object scene) takes the left part inside the frame, and
-- the hero tube stands along the right edge. The tubes are built at screen
-- coordinates, so a tube in view stands at (0, 0) and a hidden one is moved
-- off the right edge; the slot places are screen points too, which is where
-- the slot's hit area is tested.
a21_wall = a21_wall or {}
local w = a21_wall

-- Top-left corner of the centre picture (726x620 at most), where the puzzle,
-- the hidden-object scene, the locked relief and the light stand.
w.puzzle_init_draw_pos = { 26, 86 }
w.ispy_init_draw_pos = { 26, 86 }

-- The medallion of a newly opened slot comes down from above the screen to
-- the middle of the centre picture (the flight's end is in wall_nodes.lua).
w.open_hero_med_start_pos = { 389, -130 }

-- The side tubes: in view at their place, hidden right of the screen.
w.tube_show_pos = { 0, 0 }
w.tube_hide_pos = { 270, 0 }

-- The eight slots of the hero tube, two columns of four, by slot 0..7.
w.slot_pos = {}
for s = 0, 7 do
    w.slot_pos[s + 1] = { 842 + (s % 2) * 116, 142 + math.floor(s / 2) * 128 }
end

-- The colour {A, R, G, B} of a button that cannot be used: the wallpaper
-- controls below a completed slot, and the level's skip button without
-- skips left.
w.color_set_no_active = { 220, 160, 160, 160 }

-- The game a completed chapter opens in its slot, by chapter (= slot):
-- 1 the picture puzzle, 2 the hidden-object game. The first hero hides
-- objects; every other hero is a puzzle.
w.heroes_minigames = { 2, 1, 1, 1, 1, 1, 1, 1 }

-- The medallion of each slot's hero, with a texture group of its own apart
-- from the heroes' groups (110 and up) and the medallion level's (101). The
-- first hero's medallion is played in the demo's medallion level
-- (z_game_panels.lua); the others are seen only whole, on the wall.
local heroes = { "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus", "aphrodite",
    "player" }
for slot, hero in ipairs(heroes) do
    g_interface["med_" .. hero] = g_interface["med_" .. hero] or { textures_id = 120 + slot }
end

texts = texts or {}
-- Hero names in hero order, the first (index 0) at entry 1.
texts.hero_names = texts.hero_names or {}
texts.hero_names.num_b = { "Zeus", "Prometheus", "Athena", "Poseidon", "Cyclops", "Heracles",
    "Odysseus", "Aphrodite", "You" }
texts.a21_wall = texts.a21_wall or {}
texts.a21_wall.tube_hero_slot_close_name = "A hero yet to come"
