// The movie node (node type 6): plays a movie file (key `file`) through the
// platform's movie player into a texture of `width` x `heigth` pixels and
// draws it at the node's world position.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "z_node.h"
#include "z_quad.h"
#include "z_sprite.h"

namespace zest {
namespace platform {
class MoviePlayer;  // platform/movie.h, private to the engine
}

enum FlashMovieState : int {
    kFlashNoMovie = 0,
    kFlashPlaying = 1,
    kFlashFinished = 2,
};

class FlashNode : public Node {
public:
    FlashNode();
    ~FlashNode() override;
    FlashNode(const FlashNode&) = delete;
    FlashNode& operator=(const FlashNode&) = delete;

    // A movie node cannot be copied: logged, and a plain node is given back.
    NodePtr clone() const override;
    void loadSpecific(const Lua::StackValue& table) override;
    void updateSelf() override;
    void renderSelf() override;

    // (Re)creates the texture and the drawing surface of width x height.
    void createSurface();
    // Starts the movie; false (state unchanged) when it cannot be played.
    bool loadMovie(const std::string& path);

    int state() const { return state_; }
    int width() const { return width_; }
    int height() const { return height_; }
    platform::Texture texture() const { return texture_; }
    const Image& image() const { return image_; }

private:
    int width_ = 0, height_ = 0;
    int state_ = kFlashNoMovie;
    std::unique_ptr<platform::MoviePlayer> player_;
    // The surface the player paints into, copied into the texture each frame.
    std::vector<std::uint32_t> surface_;
    platform::Texture texture_ = 0;
    // Until the player has painted once there is nothing to show.
    bool painted_ = false;
    Image image_;
};

// The factory's creator for node type 6.
NodePtr createFlashNode();

}  // namespace zest
