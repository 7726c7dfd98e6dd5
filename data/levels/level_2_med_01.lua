-- Chapter 2, medallion level 1, the medallion of Poseidon, on the ship scene.
-- The field of chapter 0's medallion level: the piece over three chips
-- of one colour and a hole.
dofile("levels/level_0_med_01.lua")
