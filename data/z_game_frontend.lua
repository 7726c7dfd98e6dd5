-- The front end's tables: the loading screen (window 13), the main menu
-- (window 2) and its display texts. Run by z_game.lua.

-- The press prompt goes on by itself after this long (ms); the bar's end
-- piece sits here when the fill is empty and moves right with it.
a13_intro = a13_intro or {}
a13_intro.time_go = 15000
a13_intro.loading_end_pos = { 262, 624 }

-- The Play highlight is renewed this often (ms) while no campaign runs.
a2_mainmenu = a2_mainmenu or {}
a2_mainmenu.play_blink_pause = 2600

texts = texts or {}
texts.a2_mainmenu = texts.a2_mainmenu or {}
texts.a2_mainmenu.player_create = "Click here to create a player"
texts.a2_mainmenu.player_change = "Welcome, %1%!\nClick to change"

-- The credits (window 12): the time in ms between the starts of two lines.
a12_credits = {
    string_pause = 1000,
}

-- A save that fails at the very end, when no window is left to tell it
-- (window 48 tells the ones during play, window 49 asks before the player
-- leaves): the folder is %1%.
texts.a48_save_failed = {
    at_exit = "Your progress could not be saved: the game cannot write to its folder\n%1%\n\n"
        .. "Make room on the disk or let the folder be written before you play again.",
}
