#pragma once
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/GlShader.h"

namespace eng {

// Draws textured, tinted quads in screen pixels, in the order given, one draw call per run of
// quads with the same texture. The fragment shader rounds corners and cuts fills (horizontal,
// vertical, radial) so panels and bars need no textures of their own.
// Which part of a quad is shown: all of it, or a fill by amount.
struct UiQuadFill {
    int method = 0; // 0 none, 1 horizontal, 2 vertical, 3 radial
    float amount = 1;
    int origin = 0;
    bool clockwise = true;
};

class UiQuadBatch {
public:
    UiQuadBatch();
    ~UiQuadBatch();
    UiQuadBatch(const UiQuadBatch&) = delete;
    UiQuadBatch& operator=(const UiQuadBatch&) = delete;

    bool valid() const { return shader_.valid(); }
    void Begin(int width, int height);
    // Corners: lower left, upper left, upper right, lower right. The texture's top row is drawn
    // along the upper edge.
    void Quad(unsigned texture, const std::array<Vec2, 4>& corners, Color color, float cornerRadius = 0,
              const UiQuadFill& fill = UiQuadFill{});
    // The same with a colour per corner, blended smoothly across the quad.
    void Quad(unsigned texture, const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors,
              float cornerRadius = 0, const UiQuadFill& fill = UiQuadFill{});
    void End();

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float lx, ly, hx, hy;
        float radius, method, amount, origin;
        float clockwise;
    };
    void Flush();

    GlShader shader_;
    unsigned vao_ = 0, vbo_ = 0;
    unsigned texture_ = 0;
    int screenUniform_ = -1, textureUniform_ = -1;
    std::vector<Vertex> vertices_;
};

} // namespace eng
