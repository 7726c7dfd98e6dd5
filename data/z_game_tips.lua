-- The mentor's tips: the window designs every tip shares and one table per
-- tip key. Run at the end of z_game.lua. Only the first level's chain tip is
-- written so far; a tip without its table is never shown.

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
