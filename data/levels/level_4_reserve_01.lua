-- Chapter 4, reserve level 1, on the atlant scene.
dofile("levels/campaign_fields.lua").reserve1(4)
