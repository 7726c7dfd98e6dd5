-- The mentor's tips: the window designs every tip shares and one table per
-- tip key, in the order of the tips' numbers. Run at the end of z_game.lua.
-- A tip the demo campaign reaches has words of its own (tips_nodes.lua);
-- the others share the mentor's general word until their levels exist.

a8_tips = a8_tips or {}

-- A click anywhere closes a tip once it has been up this long (ms). The
-- mentor's window: the window node, where the mentor stands in it, its ok
-- button, and for arrow directions 1..8 (the target up-left, left, down-left,
-- up-right, right, down-right, up, down of the window) the window's middle
-- relative to the arrow's target.
a8_tips.common = {
    is_close_by_click = true,
    close_by_click_time = 800,
    win = {
        mentor = {
            win_node = "a8_win_mentor",
            mentor_pos = { -190, 0 },
            button_ok = "a8_ok",
            arrow_dpos = {
                { 320, 160 }, { 340, 0 }, { 320, -160 },
                { -320, 160 }, { -340, 0 }, { -320, -160 },
                { 0, 170 }, { 0, -170 },
            },
        },
    },
}

local keys = {
    -- the level screen, 0 to 64
    "TIP_G_CHAIN", "TIP_G_GOLD_TILES", "TIP_G_ZEUS_INFO", "TIP_G_ZEUS_RANK_1",
    "TIP_G_TILES_LITTLE1", "TIP_G_TILES_LITTLE2", "TIP_G_COIN", "TIP_G_TIMER", "TIP_G_MED_1",
    "TIP_G_GEM_1", "TIP_G_LIGHTNING", "TIP_G_RANK", "TIP_G_MONOLITH", "TIP_G_BONUSLEVEL",
    "TIP_G_BONUSLEVEL_MECH", "TIP_G_BONUSLEVEL_CHEST", "TIP_G_2TASK", "TIP_G_LOCK",
    "TIP_G_TRIGGER_COMMON_2", "TIP_G_TRIGGER_APP_ACTION", "TIP_G_PUZZLE_INFO",
    "TIP_G_PUZZLE_TURNS", "TIP_G_TASKS_REMINDER", "TIP_G_MONOLITH_GEM", "TIP_G_VIEW",
    "TIP_G_STONE", "TIP_G_STONE_DOWN", "TIP_G_BONUS_TIME", "TIP_G_BONUS_BUNCH",
    "TIP_G_BONUS_BOMB", "TIP_G_BONUS_COMBO", "TIP_G_MEGAMONOLITH", "TIP_G_BLACKCHIP",
    "TIP_G_DOOR", "TIP_G_KEY", "TIP_G_TRIGGER_REMINDER", "TIP_G_TRIGGER_DESTROY_ACTION",
    "TIP_G_TRIGGER_ADD_ACTION", "TIP_G_PHOENIX", "TIP_G_TASK_PHOENIX", "TIP_G_TASK_MONOLITH",
    "TIP_G_TASK_CHEST", "TIP_G_TASK_COIN", "TIP_G_TASK_CHIP", "TIP_G_TASK_STONE",
    "TIP_G_TASK_HERO", "TIP_G_TASK_BOMB", "TIP_G_TASK_COMBO", "TIP_G_TASK_SCORE",
    "TIP_G_TASK_GOLD", "TIP_G_PROMETHEUS_INFO", "TIP_G_PROMETHEUS_RANK1", "TIP_G_ATHENA_INFO",
    "TIP_G_ATHENA_RANK1", "TIP_G_POSEIDON_INFO", "TIP_G_POSEIDON_RANK1", "TIP_G_CYCLOP_INFO",
    "TIP_G_CYCLOP_RANK1", "TIP_G_CYCLOP_LOCK", "TIP_G_HERACLES_INFO", "TIP_G_HERACLES_RANK1",
    "TIP_G_ODYSSEUS_INFO", "TIP_G_ODYSSEUS_RANK1", "TIP_G_APHRODITE_INFO",
    "TIP_G_APHRODITE_RANK1",
    -- the city map, 65 to 91
    "TIP_M_INTRO", "TIP_M_MAN_INFO", "TIP_M_RES_INFO_1", "TIP_M_RES_INFO_2",
    "TIP_M_FOOD_LITTLE", "TIP_M_GO_BUILD_1", "TIP_M_BUILDS_INFO", "TIP_M_BUILD_MILL",
    "TIP_M_MILL_COMPLETE", "TIP_M_MILL_MSG", "TIP_M_MED_PART", "TIP_M_CUSTOM_MSG",
    "TIP_M_CONTINUE", "TIP_M_DEFENCE_LITTLE", "TIP_M_GO_BUILD_2", "TIP_M_BUILD_ACADEMY",
    "TIP_M_ACADEMY_COMPLETE", "TIP_M_ACADEMY_MSG", "TIP_M_MED_COMPLETE", "TIP_M_UP_INFO",
    "TIP_M_COVER_INFO", "TIP_M_CLICK_MAN", "TIP_M_CLICK_MUSEUM", "TIP_M_UP_VIEW",
    "TIP_M_UP_FINAL", "TIP_M_BUILD_REMINDER", "TIP_M_STATUS",
    -- the hero wall, 92 to 112
    "TIP_W_PROMETHEUS_1", "TIP_W_PROMETHEUS_2", "TIP_W_ATHENA", "TIP_W_POSEIDON",
    "TIP_W_CYCLOP", "TIP_W_HERACLES", "TIP_W_ODYSSEUS", "TIP_W_APHRODITE", "TIP_W_PLAYER",
    "TIP_W_PUZZLE_1", "TIP_W_PUZZLE_2", "TIP_W_ISPY_START", "TIP_W_WALLPAPER_OPEN",
    "TIP_W_ISPY_COMMON", "TIP_W_ISPY_PART_1", "TIP_W_ISPY_PART_2", "TIP_W_ISPY_OBJECT",
    "TIP_W_ISPY_USE", "TIP_W_ISPY_NEWPART", "TIP_W_ISPY_GO", "TIP_W_ISPY_TIP",
}

-- Every tip: the mentor's window in the middle of the screen with its own
-- words, "a8_tip_" and the key after "TIP_" in small letters in
-- tips_nodes.lua, or the general word while it has none (tips the demo
-- campaign never reaches).
for _, key in ipairs(keys) do
    local own = "a8_tip_" .. string.lower(string.sub(key, 5))
    a8_tips[key] = {
        is_show_always = false,
        is_not_off = false,
        show_pause = 500,
        win_name = "mentor",
        mentor_node = "a8_mentor",
        data_node = (NODES and NODES[own]) and own or "a8_tip_general",
        close_mode = 0,
        arrow_mode = 0,
        pos_win = { 512, 384 },
    }
end

-- Tips that point at what they speak of: a tile with one layer left, the
-- coin or lightning the catalogue found, the task to finish. The words on a
-- first level's task nearly done speak of its score and point nowhere.
for _, key in ipairs({ "TIP_G_GOLD_TILES", "TIP_G_COIN", "TIP_G_LIGHTNING",
                       "TIP_G_TASKS_REMINDER" }) do
    a8_tips[key].arrow_mode = 1
    a8_tips[key].pos_arrows = { { 470, 300 } }
end

-- How to make a chain, pointing into the middle of the field.
a8_tips.TIP_G_CHAIN = {
    is_show_always = false,
    is_not_off = false,
    show_pause = 500,
    win_name = "mentor",
    mentor_node = "a8_mentor",
    data_node = "a8_tip_chain",
    close_mode = 0,
    arrow_mode = 1,
    pos_win = { 512, 384 },
    pos_arrows = { { 470, 300 } },
}

-- The word on a message bubble stands low on the map, clear of the bubbles
-- over the houses and buildings of the first chapter, which it asks the
-- player to click while it shows. It has no button: the click on the bubble
-- is what closes it, so the word on the medallion that follows it comes
-- once the letter has been read, never over its bubble.
a8_tips.TIP_M_MILL_MSG.pos_win = { 512, 590 }
a8_tips.TIP_M_MILL_MSG.close_mode = 1

-- The word on the townsmen stands low on the map, over the river, clear of
-- the streets where they walk, one of whom it asks the player to click once
-- the word on the museum, which comes right after it, has been read too.
a8_tips.TIP_M_CLICK_MAN.pos_win = { 512, 590 }

-- The word on the museum stands where the word on the townsmen stood, clear
-- of the streets, and its arrow points up at the museum: the temple above
-- the barn, which has no sign of its own.
a8_tips.TIP_M_CLICK_MUSEUM.arrow_mode = 2
a8_tips.TIP_M_CLICK_MUSEUM.pos_win = { 512, 590 }
a8_tips.TIP_M_CLICK_MUSEUM.arrow_node = { "a8_arrow_u" }
a8_tips.TIP_M_CLICK_MUSEUM.pos_arrows = { { 640, 220 } }
