-- Hit areas of the city's smaller windows. The view (window 31): its small
-- panel where it stands when shown (a31_view.panel_show_pos of z_game.lua).
a31_view = {
    main = {
        nr = 1, nc = 0, np = 0, sx = 300, sy = 712,
        rect = { {190, 660, 220, 108} },
    },
}
