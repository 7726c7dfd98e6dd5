-- Chapter 2, basic level 2, on the pompeii scene.
dofile("levels/campaign_fields.lua").basic2(2)
