-- The names of the city's people and what each is doing in each of its
-- modes ("action_mode_<n>", or one "action_mode_all" for every mode); the
-- people themselves are in config_gamedata\m_map\m_man.lua. Extends
-- texts.man, which other parts may fill too.
texts.man = texts.man or {}
local man = texts.man
man.citizen = { name = "Demos the townsman", action_mode_0 = "Coming home", action_mode_1 = "Strolling",
    action_mode_2 = "Walking by the river", action_mode_3 = "Looking at the mill" }
man.farmer = { name = "Kleon the farmhand", action_mode_1 = "Carrying grain",
    action_mode_2 = "Resting by the mill" }
man.baker = { name = "Thaleia the baker", action_mode_1 = "Baking bread at home",
    action_mode_2 = "Kneading dough" }
man.fisher = { name = "Glaukos the fisherman", action_mode_all = "Fishing in the river" }
man.weaver = { name = "Ione the weaver", action_mode_0 = "Coming out to work",
    action_mode_1 = "Fetching wool", action_mode_2 = "Weaving" }
man.child = { name = "Little Niko", action_mode_1 = "Running about", action_mode_2 = "Watching",
    action_mode_3 = "Hiding" }
man.guard = { name = "Lykos the guard", action_mode_0 = "Taking up his post",
    action_mode_1 = "On his rounds", action_mode_2 = "Guarding the south bank" }
man.scholar = { name = "Melite the scholar", action_mode_1 = "Pondering",
    action_mode_2 = "Reading the stars" }
