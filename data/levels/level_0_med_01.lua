-- Chapter 0, medallion level 1: a full field with a stone in the middle.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = 1 end
	tiles["yy_" .. r] = row
end

predefined_element = {
	{ element = 19, pos = { 8, 5 } },
}
