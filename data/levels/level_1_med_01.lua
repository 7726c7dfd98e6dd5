-- Chapter 1, medallion level 1, the medallion of Athena, on the poseidon scene.
-- The field of chapter 0's medallion level: the piece over three chips
-- of one colour and a hole; and a trigger on the right, which the word at
-- the level's start asks the player to set off: it turns two cells of the
-- bottom row into stones.
dofile("levels/level_0_med_01.lua")
predefined_element[#predefined_element + 1] = { element = 46, pos = { 13, 2 }, effect = 3,
	el_vozd = 19, cvet = 4, kol_el = 2, cell = { { 13, 10 }, { 14, 10 } } }
