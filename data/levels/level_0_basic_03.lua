-- Chapter 0, basic level 3, a puzzle: a small diamond of cells with two tile
-- layers in its middle.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = (math.abs(c - 8.5) + math.abs(r - 5) < 7) and 1 or 0 end
	tiles["yy_" .. r] = row
end
for r = 4, 6 do for c = 8, 9 do tiles["yy_" .. r][c] = 3 end end
