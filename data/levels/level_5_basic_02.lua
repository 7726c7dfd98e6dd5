-- Chapter 5, basic level 2, on the atlant scene.
dofile("levels/campaign_fields.lua").basic2(5)
