-- Chapter 1, basic level 2, a puzzle on the coast scene: chapter 0's
-- puzzle diamond with a bomb and two lightnings across its middle.
dofile("levels/level_0_basic_03.lua")
predefined_element = {
	{ element = 31, pos = { 4, 5 } },
	{ element = 26, pos = { 11, 5 } },
	{ element = 28, pos = { 8, 8 } },
}
