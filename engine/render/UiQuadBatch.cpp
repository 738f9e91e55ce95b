/*
 * Expands quads into six vertices each and piles them up in one array until the texture changes or
 * the pass ends, when Flush uploads and draws them. Radius and fill travel with each vertex, not
 * as uniforms, so quads that differ in them can share a draw call. Begin must come before the
 * first Quad and End after the last, or the remaining quads stay undrawn. In between, the shader
 * and the vertex array must stay bound, since Flush sets neither.
 */
#include "engine/render/UiQuadBatch.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace eng {

namespace {
// Pixels map to clip space with y upwards: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1
// = -0.5.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec4 aPosUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in float aClockwise;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vLocal;
out vec4 vShape;
out float vClockwise;
void main() {
    gl_Position = vec4(aPosUv.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aPosUv.zw;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vClockwise = aClockwise;
}
)";

// vLocal: position from the quad's centre (xy) and half size (zw), in pixels.
// vShape: corner radius, fill method, fill amount, fill origin.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vLocal;
in vec4 vShape;
in float vClockwise;
uniform sampler2D uTexture;
out vec4 fragColor;
const float TAU = 6.28318530718;
void main() {
    vec2 p = vLocal.xy;
    vec2 halfSize = max(vLocal.zw, vec2(1e-4));
    float coverage = 1.0;
    float radius = min(vShape.x, min(halfSize.x, halfSize.y));
    if (radius > 0.0) {
        vec2 q = abs(p) - halfSize + vec2(radius);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        coverage *= clamp(0.5 - d, 0.0, 1.0);
    }
    int method = int(vShape.y + 0.5);
    int origin = int(vShape.w + 0.5);
    float amount = vShape.z;
    if (method > 0) {
        vec2 t = (p / halfSize + 1.0) * 0.5;
        float along = 0.0;
        if (method == 1) along = origin == 1 ? 1.0 - t.x : t.x;
        else if (method == 2) along = origin == 1 ? 1.0 - t.y : t.y;
        else {
            vec2 starts[4] = vec2[4](vec2(0.0, -1.0), vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(-1.0, 0.0));
            vec2 s = starts[clamp(origin, 0, 3)];
            float turn = vClockwise > 0.5 ? atan(s.y, s.x) - atan(p.y, p.x) : atan(p.y, p.x) - atan(s.y, s.x);
            along = mod(turn, TAU) / TAU;
        }
        if (along > amount) discard;
    }
    vec4 texel = texture(uTexture, vUv);
    fragColor = texel * vec4(vColor.rgb * vColor.a, vColor.a) * coverage;
}
)";
} // namespace

UiQuadBatch::UiQuadBatch() : shader_(kVertex, kFragment) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Each attribute pointer records the buffer bound at that moment, so this bind must come
    // before the attrib calls.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    auto attrib = [&](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    // Locations and sizes must match the inputs of kVertex; together they cover the 17 floats of a
    // Vertex.
    attrib(0, 4, offsetof(Vertex, x));
    attrib(1, 4, offsetof(Vertex, r));
    attrib(2, 4, offsetof(Vertex, lx));
    attrib(3, 4, offsetof(Vertex, radius));
    attrib(4, 1, offsetof(Vertex, clockwise));
    glBindVertexArray(0);
    screenUniform_ = shader_.Uniform("uScreen");
    textureUniform_ = shader_.Uniform("uTexture");
}

UiQuadBatch::~UiQuadBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void UiQuadBatch::Begin(int width, int height) {
    glViewport(0, 0, width, height);
    // WorldRenderPass leaves the depth test on and uses its own viewport and blend factors, so all
    // of this is set again for each pass.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Textures and colours are premultiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(textureUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // With no vertices waiting, the Flush set off by the first textured quad does nothing.
    texture_ = 0;
    vertices_.clear();
}

void UiQuadBatch::Quad(unsigned texture, const std::array<Vec2, 4>& c, Color color, float radius,
                       const UiQuadFill& fill) {
    Quad(texture, c, {color, color, color, color}, radius, fill);
}

void UiQuadBatch::Quad(unsigned texture, const std::array<Vec2, 4>& c, const std::array<Color, 4>& colors, float radius,
                       const UiQuadFill& fill) {
    if (texture != texture_) {
        // The waiting vertices belong to the old texture and must be drawn before texture_
        // changes.
        Flush();
        texture_ = texture;
    }
    // Half sizes come from the edge lengths, not from x and y differences, so they hold for turned
    // quads too. A quad 100 by 40 gives hx = 50 and hy = 20 at any angle.
    const float hx = Vec2::Distance(c[0], c[3]) * 0.5f, hy = Vec2::Distance(c[0], c[1]) * 0.5f;
    const Vec2 local[4] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
    // The first uploaded row is the picture's top and sits at v = 0, so the upper corners get 0
    // and the lower ones 1.
    const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    auto vertex = [&](int i) {
        return Vertex{c[i].x,
                      c[i].y,
                      uv[i].x,
                      uv[i].y,
                      colors[i].r,
                      colors[i].g,
                      colors[i].b,
                      colors[i].a,
                      local[i].x,
                      local[i].y,
                      hx,
                      hy,
                      radius,
                      static_cast<float>(fill.method),
                      fill.amount,
                      static_cast<float>(fill.origin),
                      fill.clockwise ? 1.0f : 0.0f};
    };
    // Two triangles that share the diagonal from the lower left to the upper right corner.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(vertex(i));
}

void UiQuadBatch::Flush() {
    if (vertices_.empty()) return;
    // Bound here and not in Quad, because a cache may upload, and so bind, a new texture while
    // quads are waiting.
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The array buffer binding is not part of the vertex array, so it is set again before the
    // upload.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    // glBufferData has copied the vertices, so the array can be reused; clear keeps its capacity
    // for the next run.
    vertices_.clear();
}

void UiQuadBatch::End() {
    Flush();
    glBindVertexArray(0);
}

} // namespace eng
