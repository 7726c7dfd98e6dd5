-- The fields of the later chapters' levels, run by each of their files with
-- the chapter's number: a full field of plain cells and what each kind of
-- level cuts out of it and places on it.
local fields = {}

-- Eleven rows of sixteen cells, each of `layers` (0 a hole).
local function fill(layers)
	tiles = {}
	for r = 0, 10 do
		local row = {}
		for c = 1, 16 do row[c] = layers end
		tiles["yy_" .. r] = row
	end
end

-- Basic level 1: the corners cut in steps, 1 to 3 deep by chapter, a bomb
-- and two line bonuses; from chapter 2 on, whose first level is where the
-- campaign brings the hourglass and the mentor tells of it, an hourglass.
function fields.basic1(chapter)
	fill(1)
	local cut = chapter % 3 + 1
	for d = 0, cut - 1 do
		for c = 1, cut - d do
			for _, r in ipairs({ d, 10 - d }) do
				tiles["yy_" .. r][c] = 0
				tiles["yy_" .. r][17 - c] = 0
			end
		end
	end
	predefined_element = {
		{ element = 31, pos = { 3 + chapter, 4 } },
		{ element = 26, pos = { 4, 2 + chapter % 5 } },
		{ element = 29, pos = { 11, 8 - chapter % 5 } },
	}
	-- What the hero whose medallion the chapter before won acts on:
	-- stones for poseidon (chapter 3), monoliths and locks for the cyclops
	-- (chapter 4).
	local add = {}
	if chapter >= 2 then add[#add + 1] = { element = 15, pos = { 8, 3 } } end
	if chapter == 3 then
		add[#add + 1] = { element = 19, pos = { 6, 1 } }
		add[#add + 1] = { element = 19, pos = { 9, 2 } }
		add[#add + 1] = { element = 19, pos = { 13, 3 } }
		add[#add + 1] = { element = 19, pos = { 2, 6 } }
	elseif chapter == 4 then
		local function monolith(code, column, row)
			return { element = code, pos = { column, row }, drag_kam = 0, ver_priza = { 50, 50 },
				score = { 100, 200, 300 }, gold = { 10, 20, 30 }, spec = { 0, 0, 0 },
				time = { 0, 0, 0 }, coin = { 1, 2, 3 } }
		end
		for _, e in ipairs({ monolith(81, 5, 8), monolith(82, 12, 2), monolith(83, 9, 6),
			{ element = 92, pos = { 3, 5 } }, { element = 93, pos = { 13, 6 } } }) do
			add[#add + 1] = e
		end
	end
	for _, e in ipairs(add) do predefined_element[#predefined_element + 1] = e end
end

-- Basic level 2: a band of tiles two layers deep across a row of its own by
-- chapter, a gem over each of two holes, three stones and a mega bomb.
function fields.basic2(chapter)
	fill(1)
	local band = 3 + chapter % 4
	for c = 1, 16 do tiles["yy_" .. band][c] = 2 end
	-- Holes at (3, 9) and (12, 9).
	tiles.yy_9[4] = 0
	tiles.yy_9[13] = 0
	predefined_element = {
		{ element = 18, pos = { 3, 6 }, nom = chapter % 7 },
		{ element = 18, pos = { 12, 6 }, nom = (chapter + 3) % 7 },
		{ element = 19, pos = { 2, 2 } },
		{ element = 19, pos = { 8, 1 } },
		{ element = 19, pos = { 13, 3 } },
		{ element = 32, pos = { 7, 9 } },
	}
end

-- Reserve level 1: a hole of four cells in the middle, coins, two line
-- bonuses and a bomb; hourglasses from chapter 2 on, once the campaign has
-- brought them.
function fields.reserve1(chapter)
	fill(1)
	for _, r in ipairs({ 5, 6 }) do
		tiles["yy_" .. r][8] = 0
		tiles["yy_" .. r][9] = 0
	end
	predefined_element = {
		{ element = 35, pos = { 0, 9 } },
		{ element = 35, pos = { 15, 9 } },
		{ element = 27, pos = { 5, 2 } },
		{ element = 30, pos = { 10, 8 } },
		{ element = 31, pos = { 4, 8 } },
	}
	if chapter >= 2 then
		predefined_element[#predefined_element + 1] = { element = 15, pos = { 2, 3 } }
		predefined_element[#predefined_element + 1] = { element = 15, pos = { 13, 7 } }
	end
end

return fields
