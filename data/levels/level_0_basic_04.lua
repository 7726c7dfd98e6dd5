-- Chapter 0, basic level 4: three triggers (one brings the hidden middle of
-- the bottom row to life, one destroys what stands on a tiled and locked
-- corner with a monolith, one turns two cells into monoliths), a key with
-- its two doors, chests paying every kind of prize, a combo element and a
-- black chip.
tiles = {}
for r = 0, 10 do
	local row = {}
	for c = 1, 16 do row[c] = 1 end
	tiles["yy_" .. r] = row
end
-- Two tile layers on the destroy trigger's corner.
for r = 6, 7 do for c = 2, 4 do tiles["yy_" .. r][c] = 3 end end

-- Chest prizes: {weight, lowest, highest + 1} for score, gold, phoenix gold,
-- time (in ms) and coins.
local function chest(column, row, score, gold, spec, time, coin)
	return { element = 40, pos = { column, row }, score = score, gold = gold, spec = spec,
		time = time, coin = coin }
end

predefined_element = {
	-- Revive: columns 4..11 of the bottom row come to life.
	{ element = 46, pos = { 7, 3 }, effect = 1, el_vozd = 0, cvet = 4, kol_el = 8,
	  cell = { { 4, 10 }, { 5, 10 }, { 6, 10 }, { 7, 10 }, { 8, 10 }, { 9, 10 }, { 10, 10 },
	           { 11, 10 } } },
	-- Destroy: the tiled corner on the left, with its locks and monolith.
	{ element = 46, pos = { 2, 3 }, effect = 2, el_vozd = 0, cvet = 8, kol_el = 6,
	  cell = { { 1, 6 }, { 2, 6 }, { 3, 6 }, { 1, 7 }, { 2, 7 }, { 3, 7 } } },
	{ element = 82, pos = { 2, 7 }, score = { 1, 50, 100 }, gold = { 1, 10, 20 },
	  spec = { 0, 0, 0 }, time = { 0, 0, 0 }, coin = { 0, 0, 0 }, ver_priza = { 100, 100 } },
	{ element = 93, pos = { 1, 6 } },
	{ element = 92, pos = { 3, 7 } },
	-- Replace: two cells become monoliths of grade 1.
	{ element = 46, pos = { 13, 3 }, effect = 3, el_vozd = 82, cvet = 12, kol_el = 2,
	  cell = { { 12, 6 }, { 14, 6 } } },
	-- Key 2 and both of its doors.
	{ element = 43, pos = { 9, 5 }, tip_dver = 2 },
	{ element = 44, pos = { 0, 9 }, tip_dver = 2 },
	{ element = 44, pos = { 15, 9 }, tip_dver = 2 },
	-- Chests: mostly coins, mostly time, mostly phoenix gold.
	chest(5, 2, { 20, 300, 500 }, { 20, 20, 40 }, { 10, 1, 3 }, { 10, 5000, 10000 }, { 60, 3, 6 }),
	chest(11, 2, { 20, 300, 500 }, { 20, 20, 40 }, { 10, 1, 3 }, { 60, 5000, 10000 }, { 10, 3, 6 }),
	chest(6, 5, { 20, 300, 500 }, { 20, 20, 40 }, { 60, 1, 3 }, { 10, 5000, 10000 }, { 10, 3, 6 }),
	-- A combo element beside the middle.
	{ element = 41, pos = { 8, 7 } },
	{ element = 202, pos = { 5, 8 } },
}
