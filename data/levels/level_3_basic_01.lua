-- Chapter 3, basic level 1, on the pompeii scene.
dofile("levels/campaign_fields.lua").basic1(3)
