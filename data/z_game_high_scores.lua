-- The high scores (window 6): where the first row's number, name and score
-- and the new-result marker stand (offsets from the window's middle), the
-- distance between rows, and the name of an empty row. Run by z_game.lua.
a6_high = a6_high or {}
a6_high.num_x, a6_high.num_y = -170, -185
a6_high.name_x, a6_high.name_y = -150, -185
a6_high.score_x, a6_high.score_y = 190, -185
a6_high.new_x, a6_high.new_y = -205, -185
a6_high.dy = 32

texts.a6_high = texts.a6_high or {}
texts.a6_high.a6_default_name = "Nobody yet"
