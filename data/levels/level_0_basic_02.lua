-- Chapter 0, basic level 2: tiles of one to three layers across the middle,
-- locks of several hits, a monolith of each grade (the lowest holding a gem
-- and a prize), a black chip, a key and its door, stones, a feather and a
-- cell kept empty at the start; a bomb, a mega bomb and the five line
-- bonuses, and two gems over the holes in the middle.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do
		local v = 1
		-- Three bands of tiles: three layers in the middle, one at the edges.
		if r >= 6 and r <= 8 and c >= 3 and c <= 14 then
			v = (c >= 7 and c <= 10) and 4 or ((c >= 5 and c <= 12) and 3 or 2)
		end
		row[c] = v
	end
	row[8] = r == 5 and 0 or row[8]
	row[9] = r == 5 and 0 or row[9]
	tiles["yy_" .. r] = row
end

predefined_element = {
	{ element = 93, pos = { 4, 4 } },
	{ element = 92, pos = { 6, 7 } },
	{ element = 91, pos = { 9, 7 } },
	{ element = 95, pos = { 12, 2 } },
	{ element = 43, pos = { 2, 0 }, tip_dver = 1 },
	{ element = 44, pos = { 13, 10 }, tip_dver = 1 },
	{ element = 19, pos = { 10, 3 } },
	{ element = 19, pos = { 3, 2 } },
	{ element = 31, pos = { 5, 2 } },
	{ element = 32, pos = { 11, 1 } },
	{ element = 26, pos = { 2, 3 } },
	{ element = 27, pos = { 6, 3 } },
	{ element = 28, pos = { 13, 6 } },
	{ element = 29, pos = { 4, 7 } },
	{ element = 30, pos = { 12, 9 } },
	-- Gems over the holes at (7, 5) and (8, 5), a chip between.
	{ element = 18, pos = { 7, 3 }, nom = 1 },
	{ element = 18, pos = { 8, 3 }, nom = 4 },
	{ element = 99, pos = { 6, 8 } },
	{ element = 100, pos = { 15, 0 } },
	{ element = 204, pos = { 3, 9 } },
	-- drag_kam is the gem's number + 1: this monolith holds gem 2.
	{ element = 81, pos = { 1, 5 }, drag_kam = 3, ver_priza = { 1, 1 },
	  score = { 20, 100, 150 }, gold = { 20, 10, 15 }, spec = { 5, 1, 2 },
	  time = { 20, 5000, 10000 }, coin = { 35, 3, 5 } },
	{ element = 82, pos = { 11, 7 }, drag_kam = 0, ver_priza = { 30, 70 },
	  score = { 50, 100, 150 }, gold = { 5, 10, 15 }, spec = { 0, 0, 0 },
	  time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
	{ element = 83, pos = { 14, 4 }, drag_kam = 0, ver_priza = { 30, 70 },
	  score = { 50, 100, 150 }, gold = { 5, 10, 15 }, spec = { 0, 0, 0 },
	  time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
}
