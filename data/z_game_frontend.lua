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

-- The hint under the exit question (window 10, and the quit confirmation,
-- window 22), by what leaving keeps: the player's game, saved as the game
-- ends (kept); no game to keep, no player being made yet (no_player);
-- nothing kept, no folder for the player's files being writable at this
-- start (unsaved).
texts.a10_exit = {
    hint_kept = "Your city will wait for you.",
    hint_no_player = "You have not founded a city yet.",
    hint_unsaved = "Your progress is not saved.",
}

-- The credits (window 12): the time in ms between the starts of two lines.
a12_credits = {
    string_pause = 1000,
}

-- A save that fails at the very end, when no window is left to tell it
-- (window 48 tells the ones during play, window 49 asks before the player
-- leaves): %1% is what is lost (at_exit_<kind> below), %2% the folder.
texts.a48_save_failed = {
    at_exit = "%1%: the game cannot write to its folder\n%2%\n\n"
        .. "Make room on the disk or let the folder be written before you play again.",
}

-- Window 49, the question before leaving unsaved: its title and the lines of
-- what would be lost, by the weightiest file waiting to be written: a
-- player's game (anything of a profile beyond the two below, the high
-- scores), the list of players, the settings (the options, the screen's
-- settings, a player's volumes and cursor), or only this visit (a profile's
-- time played and intros skipped). still_failing counts the saves tried
-- (%1%), the one of the leave included.
texts.a49_leave_unsaved = {
    title_game = "Your progress is not saved yet.",
    lost_game = "If you leave now, what you played since the last\n"
        .. "save is lost. Make room on the disk or let the folder\nbe written, then try again.",
    at_exit_game = "Your progress could not be saved",
    title_players = "The list of players is not saved yet.",
    lost_players = "If you leave now, the changes to the list of players\n"
        .. "are lost. Make room on the disk or let the folder\nbe written, then try again.",
    at_exit_players = "The list of players could not be saved",
    title_settings = "Your settings are not saved yet.",
    lost_settings = "If you leave now, the settings you changed are lost.\n"
        .. "Make room on the disk or let the folder be written,\nthen try again.",
    at_exit_settings = "Your settings could not be saved",
    title_visit = "Your game is saved, but not this visit's time.",
    lost_visit = "If you leave now, the time you played in this visit\n"
        .. "is not counted. Make room on the disk or let the\nfolder be written, then try again.",
    at_exit_visit = "The time played in this visit could not be counted",
    still_failing = "Still not saved after %1% tries.",
}
