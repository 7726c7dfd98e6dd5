-- Where the city map's panels stand on the 1024x768 screen and how large
-- their plates are. The map's configuration (a3_map of z_game.lua), its
-- nodes and its hit areas all read this one table, and the content tool
-- draws the plates at these sizes.
--
-- Each panel: `show` is its place when in, `hide` its place off the screen;
-- `plate` = { width, height } of its picture, centred on the panel's place.
-- The info panel's resource groups and buttons are offsets from its place.
return {
    -- Top left: the view button on a small plate.
    view = { show = { 86, 40 }, hide = { 86, -60 }, plate = { 164, 62 } },
    -- Top right: the menu and help buttons side by side.
    menu = { show = { 904, 40 }, hide = { 904, -60 }, plate = { 236, 62 } },
    -- Top centre: people, the status pictures and the progress bar.
    up = { show = { 512, 46 }, hide = { 512, -60 }, plate = { 480, 84 },
           bar = { -44, 2 }, bar_size = { 220, 14 }, status1 = { -84, 2 }, status2 = { 206, 2 } },
    -- Along the foot: food, defence and culture, then Build and Play.
    info = { show = { 512, 734 }, hide = { 512, 840 }, plate = { 1000, 64 },
             groups = { food = -400, defence = -210, culture = -20 },
             build = { 204, 0 }, build_size = { 150, 46 },
             play = { 390, 0 }, play_size = { 170, 52 } },
    -- Shop mode: the shop plate slides in from the left along the foot.
    shop = { show = { 206, 734 }, hide = { -230, 734 }, plate = { 404, 64 },
             back = { 136, 0 }, back_size = { 112, 44 } },
    -- Shop mode: the purse at the top centre.
    gold = { show = { 512, 38 }, hide = { 512, -60 }, plate = { 220, 56 } },
    -- A building's sign in the shop, centred on the building's sign place.
    sign = { 124, 52 },
}
