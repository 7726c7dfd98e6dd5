-- The treasures hall's table (window 25): the thresholds of the trophies
-- the book awards. Run by z_game.lua.
--
-- The demo reaches a few of them: a chain of eight chips, 1500 gold in the
-- purse and thirty people in the city; the others ask for a long campaign.
a25_treasures = a25_treasures or {}
local t = a25_treasures
t.trophy_long_chain = 8                -- chips in one chain, the player's best
t.trophy_bombs_1 = 4                   -- bombs set off by one chain
t.trophy_bombs_2 = 8
t.trophy_puzzle_completed_1 = 3        -- puzzle levels won
t.trophy_puzzle_completed_2 = 10
t.trophy_chest_bonus_1 = 10            -- chests collected in one bonus level
t.trophy_chest_bonus_2 = 20
t.trophy_chest_bonus_3 = 30
t.trophy_rank_hero_contract_1 = 3      -- levels won at the hero rank in a row
t.trophy_rank_hero_contract_2 = 10
t.trophy_coins_1 = 400                 -- coins collected (a level's own count twice)
t.trophy_coins_2 = 2000
t.trophy_chips_1 = 10000               -- chips knocked off (a level's own count twice)
t.trophy_chips_2 = 50000
t.trophy_no_zeus_contract_1 = 5        -- levels won without Zeus in a row
t.trophy_no_zeus_contract_2 = 15
t.trophy_total_man_1 = 30              -- people in the city
t.trophy_total_man_2 = 100
t.trophy_total_man_3 = 200
t.trophy_zeus_used = 25                -- uses of Zeus (a level's own count twice)
t.trophy_score_1 = 3                   -- buildings bought in one stay on the map
t.trophy_gold = 1500                   -- gold in the purse

-- The hall: which trophy stands where (the trophy of number i is
-- trophy_param[i + 1]) and where its award effects play, the fireworks of an
-- award (a launch every fw_time[1] to fw_time[2] ms from the lower corners
-- towards the roof, one of three bursts) and the light rays drifting down
-- from the roof.
local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local layout = dofile(here .. "shared/treasures_layout.lua")
t.trophy_param = {}
for i, name in ipairs(layout.order) do
	local at = layout.at[name]
	t.trophy_param[i] = { name = name, add_pos = { at[1], at[2] - 10 } }
end
t.fw_time = { 250, 700 }
t.fw_start_rect_left = { 120, 700, 260, 740 }
t.fw_start_rect_right = { 764, 700, 904, 740 }
t.fw_end_rect = { 180, 60, 844, 300 }
t.fw_num_expl_nodes = 3
local function rays(x1, x2, fx)
	return { node = "a25_ray_node", num_nodes = 1, fx = "gbk_ray", num_fx = 2,
		min_surfs = 1, max_surfs = 3, min_surfs_time = 3000, max_surfs_time = 6000,
		min_surfs_ver = 8, max_surfs_ver = 20, min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
		num_every_time = 1, common_time = 0,
		intersect_rect = { start = { x1, 120, x2, 160 }, endd = { x1, 200, x2, 260 } } }
end
t.effect_surf_ray_left_1 = rays(140, 260)
t.effect_surf_ray_left_2 = rays(260, 380)
t.effect_surf_ray_mid_1 = rays(380, 512)
t.effect_surf_ray_mid_2 = rays(512, 644)
t.effect_surf_ray_right_1 = rays(644, 764)
t.effect_surf_ray_right_2 = rays(764, 884)

texts = texts or {}
texts.a25_treasures = {
	covernode_name_close = "A trophy still to win",
	new_trophy = "A new trophy!",
	your_trophy = "Your trophy",
}
local labels = { picture = "The Painted Tablet", horn = "The Horn of Plenty",
	apples = "The Golden Apples", medallion = "The Hero Medallion", spearman = "The Spearman",
	gorgon = "The Gorgon Shield", horseman = "The Horseman", woman = "The Maiden Statue",
	hydra = "The Hydra Head", swordman = "The Swordsman", sphinx = "The Sphinx",
	leo = "The Lion Skin", helmet = "The Bronze Helmet", redvase = "The Red Vase",
	smalljug = "The Little Jug", horse = "Pegasus", minotaur = "The Minotaur Horns",
	womanjug = "The Water Bearer", grape = "The Grape Cluster", juggold = "The Gold Jug",
	fish = "The Silver Fish", fleece = "The Golden Fleece", emerald = "The Emerald",
	fatlyre = "The Great Lyre", vase = "The Amphora", lyre = "The Lyre", ship = "The Ship" }
for name, label in pairs(labels) do texts.a25_treasures["trophy_name_" .. name] = label end
local descriptions = {
	"Open your own slot on the hero wall.",
	"Complete every picture of the hero wall.",
	"Build the castle to its top.",
	"Make a chain of eight chips or more.",
	"Set off four bombs with one chain.",
	"Set off eight bombs with one chain.",
	"Win three puzzle levels.",
	"Win ten puzzle levels.",
	"Collect ten chests in one bonus level.",
	"Collect twenty chests in one bonus level.",
	"Collect thirty chests in one bonus level.",
	"Win three levels in a row at the hero rank.",
	"Win ten levels in a row at the hero rank.",
	"Collect 400 coins.",
	"Collect 2000 coins.",
	"Knock off 10000 chips.",
	"Knock off 50000 chips.",
	"Win five levels in a row without Zeus.",
	"Win fifteen levels in a row without Zeus.",
	"Bring thirty people to the city.",
	"Bring a hundred people to the city.",
	"Bring two hundred people to the city.",
	"Build every building of the city.",
	"Call Zeus twenty-five times.",
	"Own every other trophy.",
	"Buy three buildings between two levels.",
	"Hold 1500 gold in your purse.",
}
for i, d in ipairs(descriptions) do texts.a25_treasures["trophy_desc_" .. i] = d end
