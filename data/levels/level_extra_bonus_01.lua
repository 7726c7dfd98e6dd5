-- The extra bonus level of chapters 1 to 7: the field of chapter 0's.
dofile("levels/level_extra_bonus_chapter0_01.lua")
