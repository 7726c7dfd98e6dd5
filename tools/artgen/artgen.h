// The demo art generator's jobs: each family of content (demo images, field
// art, fonts, sounds) lists the files it makes and a function making them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#ifdef ARTGEN_HAVE_TTF
#include <SDL_ttf.h>
#endif

namespace artgen {

// One unit of work: its output files (relative to data/gen) and the maker,
// which receives the data/gen folder and returns false on a write failure.
struct Job {
    std::vector<std::string> outputs;
    std::function<bool(const std::string& genDir)> make;
};

void addDemoImages(std::vector<Job>& jobs);
void addFieldImages(std::vector<Job>& jobs);
void addTimerImages(std::vector<Job>& jobs);
void addFonts(std::vector<Job>& jobs);
void addSounds(std::vector<Job>& jobs);
void addParticles(std::vector<Job>& jobs);
void addBackgroundArt(std::vector<Job>& jobs);
void addWindowImages(std::vector<Job>& jobs);
void addTaskImages(std::vector<Job>& jobs);
void addRefillImages(std::vector<Job>& jobs);
void addTriggerImages(std::vector<Job>& jobs);
void addSummaryImages(std::vector<Job>& jobs);
void addHeroImages(std::vector<Job>& jobs);
void addTipImages(std::vector<Job>& jobs);
void addPanelImages(std::vector<Job>& jobs);
void addSpecialsArt(std::vector<Job>& jobs);
void addHeroPowerArt(std::vector<Job>& jobs);
void addBuildingImages(std::vector<Job>& jobs);
void addCityArt(std::vector<Job>& jobs);
void addFrontendImages(std::vector<Job>& jobs);
void addPlayerImages(std::vector<Job>& jobs);
void addWallImages(std::vector<Job>& jobs);
void addWallPuzzleImages(std::vector<Job>& jobs);
void addWallIspyImages(std::vector<Job>& jobs);
void addCityMapImages(std::vector<Job>& jobs);
void addTreasuresImages(std::vector<Job>& jobs);
void addScrollImages(std::vector<Job>& jobs);

// Adds a bell-like tone to 22050 Hz samples: `at` and `length` in seconds,
// a soft attack and an exponential fade by `decay`.
void addBell(std::vector<float>& buf, double at, double length, double freq, float volume,
             double decay);
void addComicsImages(std::vector<Job>& jobs);
void addCastleImages(std::vector<Job>& jobs);
void addCityObjectArt(std::vector<Job>& jobs);
void addHouseImages(std::vector<Job>& jobs);
void addPeopleImages(std::vector<Job>& jobs);
void addInhabitantImages(std::vector<Job>& jobs);

// Writes bytes to a file through a temporary one and a rename.
bool writeFileAtomically(const std::string& path, const std::string& bytes);
// Renames a finished temporary file onto its final name.
bool commitTempFile(const std::string& temp, const std::string& path);

#ifdef ARTGEN_HAVE_TTF
// The DejaVu face at a size, opened once; null when the font is missing.
TTF_Font* openFont(bool bold, int size);
#endif
void closeFonts();

}  // namespace artgen
