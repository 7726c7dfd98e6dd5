-- The engine script: descriptor tables of the demo content pack.
TEXTURES = {}
IMAGES = {}
SOUNDS = {}
FONTS = {}
COUNTER = {}
CURSOR = {}
NODES = {}
GUI = {}
FX = {}
dofile("fx.lua")
