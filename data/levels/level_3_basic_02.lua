-- Chapter 3, basic level 2, on the poseidon scene.
dofile("levels/campaign_fields.lua").basic2(3)
