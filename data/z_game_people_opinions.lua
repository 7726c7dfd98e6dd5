-- What the people of the city say about it: texts.man_prop_texts, looked up
-- by keys the game composes from a person's kind, the resource the city
-- lacks, the building it asks for and a number.

texts = texts or {}
local t = {}
texts.man_prop_texts = t

local resources = {
	food = { "There is never enough bread on the table.", "My children go to bed hungry.",
		"The granary stands half empty." },
	defence = { "Who keeps the raiders out of our streets?", "We have no guard worth the name.",
		"At night I bar my door twice." },
	culture = { "Nothing to see, nothing to sing: the evenings are long.",
		"A town without a stage is only a village.", "We work, we sleep, and nothing more." },
}

-- Said by everyone.
local anyGood = { "What a fine town this is!", "The gods smile on us.", "Life is good here.",
	"I would not live anywhere else.", "Every day the town looks better." }
local anyBad = { "This town is going downhill.", "Nobody listens to us.", "Things were better once." }
for n, s in ipairs(anyGood) do t["any_good_" .. n] = s end
for n, s in ipairs(anyBad) do t["any_bad_" .. n] = s end
for res, lines in pairs(resources) do
	for n, s in ipairs(lines) do t["any_need_" .. res .. "_" .. n] = s end
end

-- Group A: five good texts, three bad ones and three per lacking resource.
local groupA = {
	warrior = { "My spear arm is rested and strong.", "A soldier's life, and a good one.",
		"The barracks are warm and dry.", "The captain praised us today.", "We drill, we feast, we drill." },
	guard = { "Quiet streets, quiet nights.", "No thief gets past my gate.",
		"The watch is well paid these days.", "I know every face in town.", "A calm shift again." },
	farmer = { "The fields are green and heavy.", "A good harvest coming.",
		"My oxen are fat and happy.", "Rain came just in time.", "The market pays well for grain." },
	fisher = { "The nets come up full.", "Calm sea, full boats.", "Fish for all, and some to sell.",
		"The gulls follow my boat home.", "A fine catch this morning." },
	sage = { "Wisdom grows where people are content.", "The stars are kind this year.",
		"My scrolls are in order.", "The young ones listen well.", "A thinking town is a strong town." },
	woman = { "The house is full of laughter.", "My children play in the square.",
		"The market has everything I need.", "A good town to raise a family.", "The neighbours are kind." },
	merchant = { "Business is booming!", "My coffers are full.", "Buyers come from far away.",
		"Trade is good, prices are fair.", "Another ship full of goods." },
}
local ownBad = { "I am tired of this place.", "Nobody cares about people like me.",
	"I might leave for another town." }
for kind, good in pairs(groupA) do
	for n, s in ipairs(good) do t[kind .. "_good_" .. n] = s end
	for n, s in ipairs(ownBad) do t[kind .. "_bad_" .. n] = s end
	for res, lines in pairs(resources) do
		for n, s in ipairs(lines) do t[kind .. "_need_" .. res .. "_" .. n] = s end
	end
end

-- Group B: two good texts, one bad one and one per lacking resource.
local groupB = {
	sportweight = { "I lifted more than ever today!", "Strong town, strong arms." },
	sportspear = { "My spear flew past the mark!", "The crowd cheered my throw." },
	artist = { "The light here is perfect for painting.", "My statues sell before they dry." },
	smith = { "The forge burns hot and bright.", "Good iron, good work." },
}
for kind, good in pairs(groupB) do
	for n, s in ipairs(good) do t[kind .. "_good_" .. n] = s end
	t[kind .. "_bad_1"] = "My craft earns me nothing here."
	for res, lines in pairs(resources) do t[kind .. "_need_" .. res .. "_1"] = lines[1] end
end

-- Group C: the crowds say one kind of thing whatever the city has.
local groupC = {
	happy = { "Hooray!", "What a day!", "Long live the town!", "Music! Dancing!", "Ha ha ha!" },
	unhappy = { "Grumble...", "Hmph.", "What a mess.", "Not again...", "Bah!" },
	specstadium = { "Run, run!", "Go on, faster!", "What a race!", "Did you see that?", "Again!" },
	spectheatre = { "Bravo!", "Encore!", "How moving!", "What a play!", "Hush, it starts!" },
}
for kind, lines in pairs(groupC) do
	for n, s in ipairs(lines) do t[kind .. "_other_" .. n] = s end
end

-- The buildings a person asks for, by the names they have everywhere
-- (shared/building_names.lua): a first level or a single building it
-- lacks, the first level of a kind it would see grow.
local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local names = dofile(here .. "shared/building_names.lua")
local function spoken(name) return name:sub(1, 1):lower() .. name:sub(2) end
for name, shown in pairs(names) do
	local kind, level = name:match("^(.-)_(%d)$")
	if level == "1" then
		local word = spoken(shown)
		local article = word:match("^[aeiou]") and "an " or "a "
		t["build_need_" .. name] = "If only we had " .. article .. word .. "!"
		if names[kind .. "_2"] then
			t["build_need_" .. kind .. "_2"] = "Our " .. word .. " should be bigger."
		end
	end
end

t.empty = "..."
