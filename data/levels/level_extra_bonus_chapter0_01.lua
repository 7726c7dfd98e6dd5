-- Chapter 0, extra bonus level 1: a full field of coins and colours.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = 1 end
	tiles["yy_" .. r] = row
end
