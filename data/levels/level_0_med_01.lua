-- Chapter 0, medallion level 1: a full field with the medallion piece high
-- in the middle over three chips of one colour and a hole, and gems over
-- holes of their own. The piece drops into the hole's cell once the chips
-- under it are gone, and is collected there.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = 1 end
	tiles["yy_" .. r] = row
end
-- Holes at (8, 5), (3, 7) and (12, 7).
tiles.yy_5[9] = 0
tiles.yy_7[4] = 0
tiles.yy_7[13] = 0

predefined_element = {
	{ element = 300, pos = { 8, 1 } },
	{ element = 0, pos = { 8, 2 } },
	{ element = 0, pos = { 8, 3 } },
	{ element = 0, pos = { 8, 4 } },
	{ element = 18, pos = { 3, 4 }, nom = 2 },
	{ element = 18, pos = { 12, 4 }, nom = 6 },
	{ element = 19, pos = { 5, 8 } },
}
