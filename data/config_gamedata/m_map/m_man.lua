-- The city's people: `different_man` names one table of this file per
-- person. Nobody lives in the demo city yet.
simul_icons_max = 8
simul_per_icons_max = 30
different_man = {}
