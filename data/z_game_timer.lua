-- The timer panel's tuning (run from the end of z_game.lua): the tube's
-- geometry, the clock's speed bands, the warning, the counting steps, the
-- end count's bonus-time gold, the awards' amounts and flight speeds, and
-- each level's time and rank prizes.

local gi = g_interface
-- Level time factor by difficulty (easy, normal, hard), ranked levels only.
gi.dif = { 1.25, 1, 0.8 }
-- The tube: the liquid column's full position and height, the separators'
-- base (moved down by the rank's share), darkening below 30 %.
gi.timer_back_pos = { 966, 440 }
gi.timer_height = 256
gi.timer_mastertime_init_pos = { 960, 438 }
gi.timer_experttime_init_pos = { 960, 438 }
gi.fill_active_dark_k = 0.5
gi.fill_active_dark_per = 30
gi.timer_rise_time = 1500
-- The clock runs 1.5 times as fast below half the time, twice below 20 %.
gi.timer_green_per = 50
gi.timer_green_mult = 1.5
gi.timer_red_per = 20
gi.timer_red_mult = 2
gi.timer_warning_time = 15000
gi.timer_warning_sound_time = 3000
gi.timer_puzzle_time = 15
-- Bubbles in the tube.
gi.num_timer_bubbles = 8
gi.timer_bubbles_time = { 150, 600 }
gi.bubble_start_x = { 970, 990 }
gi.bubble_start_y = 693
gi.bubble_end_y = 440
-- Where the flights and fly-ins head.
gi.timer_pos_score = { 980, 721 }
gi.timer_pos_gold = { 980, 743 }
gi.timer_pos_phoenix = { 980, 732 }
gi.timer_pos_time = { 980, 568 }
-- Time awards rise into the tube at 8 ms per ms.
gi.timer_add_time_k = 8
-- Counting into the player: a step every so many ms.
gi.need_num_score_time = 20
gi.need_num_score_d = 7
gi.need_num_gold_time = 30
gi.need_num_gold_d = 3
gi.need_num_phoenix_time = 200
gi.need_num_phoenix_d = 1
-- The end count: each second of time left (by difficulty) pays 5 gold; the
-- count lasts 2.5 s whatever is left.
gi.bonus_time_score = { 1000, 1000, 1500 }
gi.bonus_time_score_d = 5
gi.bonus_nominal_time = 2500
-- The prizes of the win: score share by difficulty, gold per bonus chest.
gi.score_prize_k = { 0.02, 0.015, 0.01 }
gi.chest_prize_k = 20
gi.dpos_chest_prize_text = { 0, -30 }
-- Gold per item, time per time element, flight speed by distance.
gi.gold_tile = 5
gi.gold_gem = 25
gi.gold_coin = 10
gi.gold_bunch = 30
gi.gold_phoenix = 15
gi.time_gamefield = 5000
gi.tile_fly_pause_len = { 150, 600 }
gi.tile_fly_pause_k = { 1, 2.5 }

-- Each level's time in seconds (turns in puzzle levels); ranked levels
-- also have their rank shares and the gold of each rank.
levels_timer = {
    level_0_basic_01 = { ttime = 120, rank_expert_per = 45, rank_master_per = 20,
                         rank_prize_gold = { 150, 100, 50 } },
    level_0_basic_02 = { ttime = 150, rank_expert_per = 55, rank_master_per = 25,
                         rank_prize_gold = { 150, 100, 50 } },
    level_0_basic_04 = { ttime = 150, rank_expert_per = 55, rank_master_per = 25,
                         rank_prize_gold = { 150, 100, 50 } },
    -- A short level: the ranks drop and the time runs out.
    level_0_reserve_01 = { ttime = 45, rank_expert_per = 70, rank_master_per = 40,
                           rank_prize_gold = { 120, 80, 40 } },
    level_0_med_01 = { ttime = 180, rank_expert_per = 55, rank_master_per = 25,
                       rank_prize_gold = { 200, 150, 100 } },
    level_0_basic_03 = { ttime = 12 },
    level_extra_bonus_chapter0_01 = { ttime = 60 },
}
