// No movie format is played on this platform: every movie fails to start,
// nothing is ever playing and there is never a picture.
#include "platform/movie.h"

namespace zest {
namespace platform {

namespace {

class NoMoviePlayer : public MoviePlayer {
public:
    void setMovie(const std::string&) override {}
    bool play() override { return false; }
    bool isPlaying() const override { return false; }
    bool paint(std::uint32_t*, int, int) override { return false; }
};

MoviePlayerFactory& factory() {
    static MoviePlayerFactory f;
    return f;
}

}  // namespace

std::unique_ptr<MoviePlayer> createMoviePlayer() {
    if (factory()) {
        if (std::unique_ptr<MoviePlayer> player = factory()()) return player;
    }
    return std::make_unique<NoMoviePlayer>();
}

void setMoviePlayerFactory(MoviePlayerFactory f) { factory() = std::move(f); }

}  // namespace platform
}  // namespace zest
