-- Chapter 0, basic level 1: a rounded field with a tiled middle, a few
-- predefined chips, a bomb and a monolith holding a prize.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = 1 end
	tiles["yy_" .. r] = row
end
-- The corners are cut off.
for _, p in ipairs({ { 0, 1 }, { 0, 16 }, { 10, 1 }, { 10, 16 }, { 0, 2 }, { 0, 15 } }) do
	tiles["yy_" .. p[1]][p[2]] = 0
end
-- Two tile layers over the middle, in a ring of one layer: the word on the
-- golden tiles points at a tile a chain can wear away at once.
for r = 3, 7 do for c = 6, 11 do tiles["yy_" .. r][c] = 2 end end
for r = 4, 6 do for c = 7, 10 do tiles["yy_" .. r][c] = 3 end end

predefined_element = {
	{ element = 0, pos = { 3, 3 } },
	{ element = 0, pos = { 3, 4 } },
	{ element = 31, pos = { 8, 2 } },
	{ element = 81, pos = { 12, 6 }, drag_kam = 0, ver_priza = { 50, 50 },
	  score = { 100, 200, 300 }, gold = { 10, 20, 30 }, spec = { 0, 0, 0 },
	  time = { 0, 0, 0 }, coin = { 1, 2, 3 } },
}
