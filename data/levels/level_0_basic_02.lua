-- Chapter 0, basic level 2: a lock, a key and its door, a stone, a feather and a cell kept
-- empty at the start.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = (c == 8 or c == 9) and r == 5 and 0 or 1 end
	tiles["yy_" .. r] = row
end

predefined_element = {
	{ element = 93, pos = { 4, 4 } },
	{ element = 43, pos = { 2, 0 }, tip_dver = 1 },
	{ element = 44, pos = { 13, 10 }, tip_dver = 1 },
	{ element = 19, pos = { 10, 3 } },
	{ element = 99, pos = { 6, 8 } },
	{ element = 100, pos = { 15, 0 } },
	{ element = 82, pos = { 11, 7 }, drag_kam = 0, ver_priza = { 30, 70 },
	  score = { 50, 100, 150 }, gold = { 5, 10, 15 }, spec = { 0, 0, 0 },
	  time = { 0, 0, 0 }, coin = { 0, 0, 0 } },
}
