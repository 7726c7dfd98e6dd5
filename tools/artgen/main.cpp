// artgen DATA_DIR: draws the demo content pack into DATA_DIR/gen.
//
// The build runs this every time, so it only does work when a file is
// missing or the generator or the content it draws from changed:
// "gen/.version" holds the stamp of the last complete run, and with a
// matching stamp only absent files are made again.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "artgen.h"
#include "building_names.h"
#include "draw.h"

namespace artgen {

// Raise this whenever any generated file changes.
constexpr int kGeneratorVersion = 32;

bool commitTempFile(const std::string& temp, const std::string& path) {
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(), ec.message().c_str());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    if (!makeParentDirs(path)) {
        std::fprintf(stderr, "artgen: cannot create the folder of %s\n", path.c_str());
        return false;
    }
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return commitTempFile(temp, path);
}

namespace {

std::string readStamp(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The stamp also says whether labels could be drawn, so installing the font
// later brings the labelled art and the font atlases, and which building
// names the labels were drawn from, so a renamed building gets its label.
std::string currentStamp(const std::string& namesDigest) {
    std::ostringstream s;
    s << "artgen " << kGeneratorVersion << (labelsAvailable() ? " labels" : " no-labels")
      << " names " << namesDigest;
    return s.str();
}

int run(const std::string& dataDir) {
    const std::string genDir = dataDir + "/gen";
    const std::string stampPath = genDir + "/.version";
    std::string namesDigest;
    if (!loadBuildingNames(dataDir, namesDigest)) return 1;
    const std::string stamp = currentStamp(namesDigest);
    const bool fresh = readStamp(stampPath) == stamp;

    std::vector<Job> jobs;
    addDemoImages(jobs);
    addFieldImages(jobs);
    addTimerImages(jobs);
    addFonts(jobs);
    addSounds(jobs);
    addParticles(jobs);
    addBackgroundArt(jobs);
    addWindowImages(jobs);
    addTaskImages(jobs);
    addRefillImages(jobs);
    addTriggerImages(jobs);
    addSummaryImages(jobs);
    addHeroImages(jobs);
    addTipImages(jobs);
    addPanelImages(jobs);
    addSpecialsArt(jobs);
    addHeroPowerArt(jobs);
    addBuildingImages(jobs);
    addCityArt(jobs);
    addFrontendImages(jobs);
    addPlayerImages(jobs);
    addWallImages(jobs);
    addWallPuzzleImages(jobs);
    addWallIspyImages(jobs);
    addCityMapImages(jobs);
    addTreasuresImages(jobs);
    addScrollImages(jobs);
    addComicsImages(jobs);
    addCastleImages(jobs);
    addCityObjectArt(jobs);
    addHouseImages(jobs);
    addPeopleImages(jobs);
    addInhabitantImages(jobs);

    int made = 0, failed = 0;
    for (const Job& job : jobs) {
        bool needed = !fresh;
        std::error_code ec;
        for (const std::string& out : job.outputs)
            if (!std::filesystem::exists(genDir + "/" + out, ec)) needed = true;
        if (!needed) continue;
        if (job.make(genDir))
            made += int(job.outputs.size());
        else
            ++failed;
    }
    if (failed) {
        std::fprintf(stderr, "artgen: %d job(s) failed\n", failed);
        return 1;
    }
    if (!fresh && !writeFileAtomically(stampPath, stamp + "\n")) return 1;
    if (made) std::printf("artgen: wrote %d file(s) into %s\n", made, genDir.c_str());
#ifdef ARTGEN_HAVE_TTF
    if (!labelsAvailable())
        std::printf("artgen: %s not found; art drawn without labels, no font atlases\n",
                    kFontRegular);
#else
    std::printf("artgen: built without SDL2_ttf; art drawn without labels, no font atlases\n");
#endif
    return 0;
}

}  // namespace
}  // namespace artgen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen DATA_DIR\n");
        return 2;
    }
    // Surfaces and PNG writing need no video device; only the PNG codec.
    IMG_Init(IMG_INIT_PNG);
    int rc = artgen::run(argv[1]);
    artgen::closeFonts();
    IMG_Quit();
    SDL_Quit();
    return rc;
}
