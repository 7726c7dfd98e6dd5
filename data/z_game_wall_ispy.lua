-- The hero wall's hidden-object game: prometheus's scene (slot 0, the demo's
-- only hidden-object slot), the gold it pays, the tube's slots and the
-- hint's recharge times. Run by z_game.lua after z_game_wall.lua. Objects
-- and hidden objects are numbered 1 to 4; a dependency of 0 is none.
a21_wall = a21_wall or {}
local w = a21_wall

-- The point the win object rises from (the play button stands at the
-- wall's play_button_pos, z_game_wall_puzzle.lua).
w.ispy_win_object_end_pos = { 389, 380 }

-- Four objects of two to five parts: the bronze key opens the idol's shrine,
-- the jug the lion fountain, the hammer the pillar and the fire bowl the
-- torch. A part of the jug lies in the shrine, one of the hammer in the
-- fountain's basin and two of the fire bowl in the pillar; the torch can be
-- lit only once the fountain runs.
w.ispy_prometheus = {
    object_to_hidden = { 1, 2, 3, 4 },
    hidden_depend = { 0, 0, 0, 2 },
    num_parts = { 2, 3, 4, 5 },
    part_depend = { { 0, 0 }, { 0, 1, 0 }, { 0, 0, 2, 0 }, { 0, 0, 0, 3, 3 } },
}
g_interface.ispy_gold_prometheus = 500

-- The tube's four slots (screen points, the tube in view at (0, 0)).
w.ispy_slot_pos = { { 901, 150 }, { 901, 270 }, { 901, 390 }, { 901, 510 } }
-- The hint's recharge in ms: the k-th use waits entry k + 1, the ninth and
-- later entry 10 (entry 1 is not used).
w.ispy_help_loading_time = { 3000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 12000 }

texts = texts or {}
texts.a21_wall = texts.a21_wall or {}
texts.a21_wall.ispy_win_gold = "+%1% gold"
