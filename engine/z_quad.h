// What the engine draws with: a quad of four vertices, a texture handle and
// a blend mode. These values pass unchanged from the engine's images, meshes
// and particles to the platform that draws them, so they are shared
// vocabulary of both sides rather than part of the private platform layer.
#pragma once

#include <cstdint>

namespace zest {
namespace platform {

// Opaque texture handle; 0 means "no texture" (quads are then drawn with
// plain vertex colours).
using Texture = std::uintptr_t;

// Blend flags of a quad. The colour part chooses how the vertex colour is
// combined with the texel, the alpha part how the result meets the target.
enum BlendFlags : int {
    kBlendColorMul = 0,    // texel.rgb * vertex.rgb
    kBlendColorAdd = 1,    // texel.rgb + vertex.rgb (clamped)
    kBlendAlphaAdd = 0,    // target += src.rgb * src.a
    kBlendAlphaBlend = 2,  // target = src.rgb * src.a + target * (1 - src.a)
    kBlendZWrite = 4,      // accepted and ignored: the engine never uses a z-buffer
    kBlendDefault = kBlendColorMul | kBlendAlphaBlend,
};

struct Vertex {
    float x = 0, y = 0;              // screen pixels in the 1024x768 (configured) frame
    float z = 0.5f;                  // kept for completeness; there is no depth test
    std::uint32_t col = 0xFFFFFFFF;  // 0xAARRGGBB
    float tx = 0, ty = 0;            // texture coordinates 0..1
};

// Four corners in drawing order: top-left, top-right, bottom-right, bottom-left.
struct Quad {
    Vertex v[4];
    Texture tex = 0;
    int blend = kBlendDefault;
};

}  // namespace platform
}  // namespace zest
