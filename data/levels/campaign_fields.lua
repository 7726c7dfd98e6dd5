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
-- and two line bonuses.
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

-- Reserve level 1: a hole of four cells in the middle, time elements, coins,
-- two line bonuses and a bomb.
function fields.reserve1()
	fill(1)
	for _, r in ipairs({ 5, 6 }) do
		tiles["yy_" .. r][8] = 0
		tiles["yy_" .. r][9] = 0
	end
	predefined_element = {
		{ element = 15, pos = { 2, 3 } },
		{ element = 15, pos = { 13, 7 } },
		{ element = 35, pos = { 0, 9 } },
		{ element = 35, pos = { 15, 9 } },
		{ element = 27, pos = { 5, 2 } },
		{ element = 30, pos = { 10, 8 } },
		{ element = 31, pos = { 4, 8 } },
	}
end

return fields
