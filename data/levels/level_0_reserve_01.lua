-- Chapter 0, reserve level 1: a plain full field with a tiled band.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = (r == 5) and 2 or 1 end
	tiles["yy_" .. r] = row
end
