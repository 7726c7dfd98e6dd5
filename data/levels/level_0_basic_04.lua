-- Chapter 0, basic level 4: a trigger that reveals a hidden row of cells, a chest, a
-- mega monolith and a black chip.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = 1 end
	tiles["yy_" .. r] = row
end

predefined_element = {
	{ element = 46, pos = { 7, 2 }, effect = 1, el_vozd = 19, cvet = 4, kol_el = 4,
	  cell = { { 6, 9 }, { 7, 9 }, { 8, 9 }, { 9, 9 } } },
	{ element = 40, pos = { 3, 6 }, score = { 500, 700, 900 }, gold = { 50, 70, 90 },
	  spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 3, 5, 7 } },
	{ element = 84, pos = { 12, 3 } },
	{ element = 202, pos = { 5, 5 } },
	{ element = 94, pos = { 10, 8 } },
}
