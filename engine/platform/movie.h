// The movie player behind the movie node: opens a movie file, plays it,
// says whether it is still playing and paints its current frame into a
// surface of the node's size. There is no movie player on this platform;
// the backend of movie_none.cpp reports that no movie can be loaded, and the
// node then shows nothing and reports no movie.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zest {
namespace platform {

class MoviePlayer {
public:
    virtual ~MoviePlayer() = default;
    // Names the movie file to play.
    virtual void setMovie(const std::string& path) = 0;
    // Starts the named movie; false when it cannot be played.
    virtual bool play() = 0;
    // False once the movie has ended (or when none plays).
    virtual bool isPlaying() const = 0;
    // Paints the current frame into `pixels`, width x height values row after
    // row, each with red in the lowest byte, then green, then blue (the top
    // byte is not used). False when the player has no picture to give; the
    // surface is then left as it was.
    virtual bool paint(std::uint32_t* pixels, int width, int height) = 0;
};

// The player of this platform (never null).
std::unique_ptr<MoviePlayer> createMoviePlayer();

// Lets tests put a player of their own behind every new movie node; an empty
// factory restores the platform's.
using MoviePlayerFactory = std::function<std::unique_ptr<MoviePlayer>()>;
void setMoviePlayerFactory(MoviePlayerFactory factory);

}  // namespace platform
}  // namespace zest
