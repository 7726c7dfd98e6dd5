-- Chapter 1, reserve level 1, on the pompeii scene.
dofile("levels/campaign_fields.lua").reserve1(1)
