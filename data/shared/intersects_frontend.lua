-- Main menu (window 2): the player line, and everything the menu covers
-- once its panels are in (the main panel, the player line, the exit and
-- view buttons and the logo), where the city behind takes no mouse.
a2_mainmenu = {
    player = {
        nr = 1, nc = 0, np = 0, sx = 230, sy = 86,
        rect = { {80, 54, 300, 64} },
    },
    all_interface = {
        nr = 4, nc = 0, np = 0, sx = 0, sy = 0,
        rect = { {685, 110, 290, 590}, {60, 20, 340, 130}, {0, 670, 440, 98},
                 {230, 140, 340, 100} },
    },
}
