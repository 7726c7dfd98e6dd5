-- The picture puzzle's keys of the hero wall's table (window 21) and the
-- puzzle tube's. Run by z_game.lua after z_game_wall.lua.
local w = a21_wall

-- A closed piece is drawn dimmed, an open one (at home) in its own colours:
-- {A, R, G, B}.
w.puzzle_color_close = { 255, 200, 200, 215 }
w.puzzle_color_open = { 255, 255, 255, 255 }

-- The play button's group, in the middle of the centre picture.
w.play_button_pos = { 389, 396 }

-- Two pieces fly at their effect's speed times k1 up to len1 pixels apart,
-- k2 from len2 apart, and in between along the line: far pieces land in
-- about the time near ones do.
w.puzzle_piece_move_pause_len = { 130, 700 }
w.puzzle_piece_move_pause_k = { 1, 3 }

-- The help that solves the puzzle: on, charged in 20 seconds.
w.puzzle_is_help = true
w.puzzle_help_loading_time = 20000

-- The small picture on the puzzle tube, in its frame.
w.tube_puzzle_pic_pos = { 901, 170 }
