-- Chapter 0, reserve level 1: a full field with a tiled band, and the
-- specials for a short clock: bombs, a mega bomb, the five line bonuses,
-- stones and coins; gems over two holes and a monolith holding a gem and a
-- prize.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = (r == 5) and 2 or 1 end
	tiles["yy_" .. r] = row
end
-- Holes at (4, 8) and (11, 8).
tiles.yy_8[5] = 0
tiles.yy_8[12] = 0

predefined_element = {
	{ element = 31, pos = { 3, 4 } },
	{ element = 31, pos = { 12, 3 } },
	{ element = 32, pos = { 7, 2 } },
	{ element = 26, pos = { 1, 6 } },
	{ element = 27, pos = { 5, 1 } },
	{ element = 28, pos = { 9, 7 } },
	{ element = 29, pos = { 14, 5 } },
	{ element = 30, pos = { 8, 9 } },
	{ element = 19, pos = { 2, 1 } },
	{ element = 19, pos = { 13, 2 } },
	{ element = 35, pos = { 0, 9 } },
	{ element = 35, pos = { 15, 9 } },
	-- Gems over the holes, two chips between.
	{ element = 18, pos = { 4, 5 }, nom = 0 },
	{ element = 18, pos = { 11, 5 }, nom = 3 },
	-- drag_kam is the gem's number + 1: this monolith holds gem 5.
	{ element = 82, pos = { 6, 9 }, drag_kam = 6, ver_priza = { 2, 3 },
	  score = { 30, 200, 400 }, gold = { 20, 20, 40 }, spec = { 0, 0, 0 },
	  time = { 30, 5000, 10000 }, coin = { 20, 2, 4 } },
}
