-- Chapter 4, medallion level 1, the medallion of Heracles, on the coast scene.
-- The field of chapter 0's medallion level: the piece over three chips
-- of one colour and a hole.
dofile("levels/level_0_med_01.lua")
