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
