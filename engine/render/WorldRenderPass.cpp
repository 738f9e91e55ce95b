/*
 * Renders the main camera's view in two stages. Primitives go first, without blending and with
 * depth writes, from meshes the constructor uploaded and instance data rebuilt each frame.
 * Shadows, lines, particles, bars and labels follow as blended triangles computed on the CPU,
 * which test depth but do not write it. These all share quads_ and leave through FlushQuads, so
 * the list has to be cleared before each batch is built. The frame counter stamps label textures,
 * which lets DrawOverlays delete the ones no longer shown.
 */
#include "engine/render/WorldRenderPass.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/UiFonts.h"
#include "engine/scene3d/ActiveSet.h"
#include "engine/scene3d/PrimitiveRenderer.h"
#include "engine/scene3d/WorldBar.h"
#include "engine/scene3d/WorldLabel.h"

namespace eng {

namespace {
constexpr int kFloatsPerInstance = 20; // a 4 x 4 matrix and a colour

// A mat4 attribute takes one location per column, so iModel fills 2 to 5 and the colour has to sit
// at 6.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 w = iModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(iModel) * aNormal;
    vColor = iColor;
    gl_Position = uViewProj * w;
})";

// Sky-and-ground ambient, one sun, a soft highlight: enough to read shapes at a glance.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uToLight;
uniform vec3 uEye;
out vec4 outColor;
void main() {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(vec3(0.30, 0.28, 0.26), vec3(0.48, 0.52, 0.60), n.y * 0.5 + 0.5);
    vec3 h = normalize(uToLight + normalize(uEye - vWorld));
    float shine = pow(max(dot(n, h), 0.0), 32.0) * 0.15;
    outColor = vec4(vColor.rgb * (ambient + 0.5 * sun) + vec3(shine), vColor.a);
})";

// Positions arrive in world space, already turned and sized on the CPU, so there is no model
// matrix here.
const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
})";

// Mode 0: flat colour; 1: a soft round spot (particles, shadows); 2: a text picture's alpha.
const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform int uMode;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    if (uMode == 1) {
        float d = length(vUv * 2.0 - 1.0);
        outColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.4, 1.0, d)));
    } else if (uMode == 2) {
        outColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).a);
    } else {
        outColor = vColor;
    }
    if (outColor.a < 0.01) discard;
})";

// Appends one instance: 16 matrix floats, then the colour. The order must match attributes 2 to 6
// set up in the constructor. The third instance, for example, starts at float 40 and has its
// colour at 56.
void PutMatrix(std::vector<float>& out, const Mat4& m, Color c) {
    const size_t at = out.size();
    out.resize(at + kFloatsPerInstance);
    std::copy_n(m.Data(), 16, out.data() + at);
    out[at + 16] = c.r;
    out[at + 17] = c.g;
    out[at + 18] = c.b;
    out[at + 19] = c.a;
}
} // namespace

// Needs a current GL context. Each mesh is stored at its PrimitiveShape number, so kShapeCount
// must grow with the enum and the enum must stay numbered from 0 without gaps.
WorldRenderPass::WorldRenderPass() : lit_(kLitVertex, kLitFragment), flat_(kFlatVertex, kFlatFragment) {
    glGenBuffers(1, &instanceVbo_);
    for (int s = 0; s < WorldMeshes::kShapeCount; ++s) {
        WorldMesh m = WorldMeshes::Make(static_cast<PrimitiveShape>(s));
        ShapeMesh& g = shapes_[s];
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, m.vertices.size() * sizeof(float), m.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        // The index buffer binding is recorded in the bound vertex array, so this must happen
        // while g.vao is bound; DrawPrimitives then binds only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, m.indices.size() * sizeof(uint32_t), m.indices.data(), GL_STATIC_DRAW);
        g.indexCount = static_cast<int>(m.indices.size());
        // Per-instance matrix (four columns) and colour from the shared instance buffer.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // Columns 0 to 3 are the matrix and 4 is the colour, at byte 64 of an 80-byte instance.
        // The pointers remember instanceVbo_, so refilling that buffer later needs no new setup.
        for (int col = 0; col < 5; ++col) {
            glEnableVertexAttribArray(2 + col);
            glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, kFloatsPerInstance * sizeof(float),
                                  reinterpret_cast<void*>(col * 4 * sizeof(float)));
            // Advances once per instance instead of once per vertex.
            glVertexAttribDivisor(2 + col, 1);
        }
    }
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glEnableVertexAttribArray(0);
    // These offsets mirror the fields of Quad: position at byte 0, texture coordinates at 12,
    // colour at 20. Reordering the struct means changing them too.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Quad), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Quad), reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Quad), reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);

    // Without a font, font_ stays null, TextFor returns null and labels are skipped; the rest of
    // the scene still draws.
    if (TTF_Init() == 0) {
        font_ = TTF_OpenFont(UiFonts::File(UiFonts::Face::Regular).c_str(), 48);
        if (!font_) Log::Warning(std::string("World labels have no font: ") + TTF_GetError(), LogAudience::Player);
    }
}

// The GL context must still be current here, and the font has to close before TTF_Quit.
WorldRenderPass::~WorldRenderPass() {
    for (auto& [text, t] : texts_) glDeleteTextures(1, &t.texture);
    if (font_) TTF_CloseFont(static_cast<TTF_Font*>(font_));
    if (TTF_WasInit()) TTF_Quit();
    for (ShapeMesh& g : shapes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadVbo_);
}

// The size arguments are unused because the viewport comes from the camera's own rectangle. Frames
// without a camera still count towards the age of label textures.
void WorldRenderPass::Draw(int, int) {
    ++frame_;
    Camera* cam = Camera::main();
    if (!cam) return;
    const Rect area = cam->pixelRect();
    glViewport(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
               static_cast<GLsizei>(area.height));
    Mat4 viewProj = cam->projectionMatrix() * cam->viewMatrix();
    Vec3 eye = cam->transform().position();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The camera keeps the object's right on the right of the screen, which mirrors GL's
    // handedness: outward faces arrive clockwise.
    glFrontFace(GL_CW);
    // With blending off, a primitive's alpha does not make it see-through.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawPrimitives(viewProj, eye);

    // A bar lying in its object's plane can be seen from either side, so culling goes off. Depth
    // stays tested, so primitives hide what is behind them, but is not written, so soft quads do
    // not cut holes in one another.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawShadows(viewProj);
    DrawOverlays(viewProj, *cam);
    // A depth clear has no effect while the mask is off, so it must not stay off after this pass.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void WorldRenderPass::DrawPrimitives(const Mat4& viewProj, Vec3 eye) {
    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("uViewProj"), 1, GL_FALSE, viewProj.Data());
    // The shader wants the direction towards the light, while lightDir_ is the way it shines.
    Vec3 toLight = -lightDir_;
    glUniform3f(lit_.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    glUniform3f(lit_.Uniform("uEye"), eye.x, eye.y, eye.z);
    lastInstances_ = 0;
    // One pass over the primitives sorts them by shape; then one draw per shape.
    for (std::vector<float>& list : instances_) list.clear();
    // The lists were emptied but keep their capacity, so a steady scene stops allocating after the
    // first frames.
    for (const PrimitiveRenderer* p : ActiveSet<PrimitiveRenderer>::All())
        if (p->enabled()) PutMatrix(instances_[static_cast<int>(p->shape())], p->WorldMatrix(), p->color());
    for (int s = 0; s < WorldMeshes::kShapeCount; ++s) {
        const std::vector<float>& list = instances_[s];
        const int count = static_cast<int>(list.size() / kFloatsPerInstance);
        if (count == 0) continue;
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // One buffer serves all shapes in turn. Refilling it is fine because GL runs calls in
        // order, and an earlier draw keeps the data it was issued with.
        glBufferData(GL_ARRAY_BUFFER, list.size() * sizeof(float), list.data(), GL_STREAM_DRAW);
        glBindVertexArray(shapes_[s].vao);
        glDrawElementsInstanced(GL_TRIANGLES, shapes_[s].indexCount, GL_UNSIGNED_INT, nullptr, count);
        lastInstances_ += count;
    }
}

void WorldRenderPass::DrawShadows(const Mat4& viewProj) {
    quads_.clear();
    for (const PrimitiveRenderer* p : ActiveSet<PrimitiveRenderer>::All()) {
        if (!p->castsShadow() || !p->enabled()) continue;
        const Transform& t = p->transform();
        // The oval is sized from the object's scale times the primitive's own size, and centred
        // under the offset position, not the object's origin.
        Vec3 scale = t.lossyScale() * p->size();
        Vec3 at = t.TransformPoint(p->offset());
        float height = at.y - groundY_;
        // Measured from the primitive's centre. The small margin keeps the shadow of something
        // resting at ground level, while anything deeper gets none.
        if (height < -0.05f) continue;
        // An oval under the object, turned with it; higher objects throw wider, fainter ones.
        Quat rot = t.rotation();
        Vec3 right = rot * Vec3::Right(), fwd = rot * Vec3::Forward();
        right = Vec3{right.x, 0, right.z}.Normalized();
        fwd = Vec3{fwd.x, 0, fwd.z}.Normalized();
        // An axis pointing straight up or down leaves nothing once flattened. Both axes then fall
        // back together, so the oval does not collapse to a line.
        if (right == Vec3{} || fwd == Vec3{}) {
            right = Vec3::Right();
            fwd = Vec3::Forward();
        }
        // At height 2 the oval is 1.4 times the object's width and its alpha is 0.45 / 1.3, about
        // 0.35.
        float grow = 1.3f + 0.05f * height;
        float alpha = 0.45f / (1.0f + 0.15f * height);
        // Lifted slightly off the ground, with fabs so that a mirrored scale still gives a
        // positive size.
        AddBillboard(quads_, {at.x, groundY_ + 0.02f, at.z}, right, fwd, std::fabs(scale.x) * grow,
                     std::fabs(scale.z) * grow, {0, 0, 0, alpha});
    }
    // Pulls the shadows' depth towards the camera, so they win the depth test against a ground
    // surface at nearly the same height.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    FlushQuads(quads_, viewProj, 1);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Centre c, full width w along right and full height h along up. Corners run from lower left
// around to upper left and are written as two triangles, six vertices, because FlushQuads draws
// without indices.
void WorldRenderPass::AddBillboard(std::vector<Quad>& out, Vec3 c, Vec3 right, Vec3 up, float w, float h, Color col,
                                   float u0, float u1) {
    Vec3 r = right * (w * 0.5f), u = up * (h * 0.5f);
    Vec3 p[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
    float uv[4][2] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    for (int i : {0, 1, 2, 0, 2, 3})
        out.push_back({p[i].x, p[i].y, p[i].z, uv[i][0], uv[i][1], col.r, col.g, col.b, col.a});
}

void WorldRenderPass::AddLines(std::vector<Quad>& out, Vec3 eye) {
    for (const LineRenderer* line : ActiveSet<LineRenderer>::All()) {
        const auto& pts = line->positions();
        const int n = static_cast<int>(pts.size());
        if (n < 2) continue;
        // Four points make three segments, or four when the loop closes back to the first.
        const int segments = line->loop() ? n : n - 1;
        Color c = line->color();
        // Width changes evenly per point, not per distance: with five points going from 1 to 0.2,
        // the middle one is 0.6 wide wherever it lies.
        auto widthAt = [&](int i) {
            float t = n > 1 ? static_cast<float>(i) / (n - 1) : 0;
            return line->startWidth() + (line->endWidth() - line->startWidth()) * t;
        };
        // The ribbon's side at a point: across its direction there, as seen from the camera.
        auto side = [&](int i) {
            // Adding n keeps the index from going negative: for point 0 of 4 it gives 3. An open
            // line has no such neighbour, so its ends use themselves and take the direction of
            // their single segment.
            Vec3 prev = pts[(i - 1 + n) % n], next = pts[(i + 1) % n];
            if (!line->loop()) {
                if (i == 0) prev = pts[0];
                if (i == n - 1) next = pts[n - 1];
            }
            Vec3 dir = (next - prev).Normalized();
            Vec3 s = Vec3::Cross(dir, (eye - pts[i]).Normalized()).Normalized();
            return s * (widthAt(i) * 0.5f);
        };
        for (int k = 0; k < segments; ++k) {
            int i = k, j = (k + 1) % n;
            // Both segments meeting at a point compute the same side there, so the ribbon bends
            // without gaps.
            Vec3 si = side(i), sj = side(j);
            Vec3 q[4] = {pts[i] - si, pts[j] - sj, pts[j] + sj, pts[i] + si};
            for (int v : {0, 1, 2, 0, 2, 3}) out.push_back({q[v].x, q[v].y, q[v].z, 0, 0, c.r, c.g, c.b, c.a});
        }
    }
}

// Batches run lines, particles, bars, labels. Since none of them writes depth, a later batch
// paints over an earlier one wherever both pass the depth test.
void WorldRenderPass::DrawOverlays(const Mat4& viewProj, const Camera& cam) {
    const Quat rot = cam.transform().rotation();
    const Vec3 right = rot * Vec3::Right(), up = rot * Vec3::Up(), toCam = -(rot * Vec3::Forward());
    const Vec3 eye = cam.transform().position();

    quads_.clear();
    AddLines(quads_, eye);
    FlushQuads(quads_, viewProj, 0);

    quads_.clear();
    for (const ParticleEffect* fx : ActiveSet<ParticleEffect>::All())
        for (const auto& p : fx->particles()) {
            float s = fx->SizeOf(p);
            // Built on the camera's right and up, so the square faces the screen; mode 1 then
            // rounds it into a soft spot.
            AddBillboard(quads_, p.position, right, up, s, s, fx->ColorOf(p));
        }
    FlushQuads(quads_, viewProj, 1);

    quads_.clear();
    for (const WorldBar* bar : ActiveSet<WorldBar>::All()) {
        if (bar->alpha() <= 0) continue;
        Vec3 c = bar->transform().position() + bar->offset();
        Vec2 sz = bar->size();
        const Transform& t = bar->transform();
        const Vec3 r = bar->facesCamera() ? right : t.right(), u = bar->facesCamera() ? up : t.up();
        // A turned bar may be seen from behind, so its fill is moved towards the eye rather than
        // along a fixed axis.
        const Vec3 nearer = bar->facesCamera() ? toCam : (eye - c).Normalized();
        Color back = bar->backColor(), fill = bar->fillColor();
        back.a *= bar->alpha();
        fill.a *= bar->alpha();
        AddBillboard(quads_, c, r, u, sz.x, sz.y, back);
        // The fill grows from the left edge, a hair nearer the camera than the back.
        float w = sz.x * bar->fill();
        // A bar 1.5 wide at fill 0.4 gets w = 0.6 and a centre 0.45 to the left, so the fill spans
        // -0.75 to -0.15 and starts at the back's left edge.
        Vec3 fc = c - r * ((sz.x - w) * 0.5f) + nearer * 0.01f;
        if (w > 0) AddBillboard(quads_, fc, r, u, w, sz.y * 0.8f, fill);
    }
    FlushQuads(quads_, viewProj, 0);

    for (const WorldLabel* label : ActiveSet<WorldLabel>::All()) {
        const Text* t = label->text().empty() ? nullptr : TextFor(label->text());
        if (!t) continue;
        quads_.clear();
        // Width follows the picture's proportions: 200 x 50 pixels at height 0.6 gives 2.4. The
        // max guards against dividing by zero.
        float h = label->height(), w = h * t->width / std::max(t->height, 1);
        AddBillboard(quads_, label->transform().position() + label->offset(), right, up, w, h, label->color(), 0, 1);
        // Each label has its own texture, so each needs its own draw.
        FlushQuads(quads_, viewProj, 2, t->texture);
    }
    // Pictures of texts not shown for a while are let go.
    if (frame_ % 600 == 0)
        std::erase_if(texts_, [&](auto& kv) {
            if (frame_ - kv.second.lastUsed < 600) return false;
            glDeleteTextures(1, &kv.second.texture);
            return true;
        });
}

// The mode numbers are those of kFlatFragment. A texture of 0 leaves the current binding alone,
// which is fine for modes 0 and 1 because they do not sample it.
void WorldRenderPass::FlushQuads(const std::vector<Quad>& quads, const Mat4& viewProj, int mode, unsigned texture) {
    if (quads.empty()) return;
    flat_.Use();
    glUniformMatrix4fv(flat_.Uniform("uViewProj"), 1, GL_FALSE, viewProj.Data());
    glUniform1i(flat_.Uniform("uMode"), mode);
    glUniform1i(flat_.Uniform("uTexture"), 0);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, quads.size() * sizeof(Quad), quads.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(quads.size()));
}

// Returns the stored picture of s, rendering it on first use, or null on failure. Failures are not
// stored, so they are tried again on the next call. The pointer survives later insertions but not
// the sweep in DrawOverlays.
const WorldRenderPass::Text* WorldRenderPass::TextFor(const std::string& s) {
    if (auto it = texts_.find(s); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    if (!font_) return nullptr;
    SDL_Surface* raw = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font_), s.c_str(), {255, 255, 255, 255});
    if (!raw) return nullptr;
    // On little-endian machines this format lies in memory as R, G, B, A bytes, which is what
    // GL_RGBA with GL_UNSIGNED_BYTE reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return nullptr;
    Text t;
    t.width = rgba->w;
    t.height = rgba->h;
    t.lastUsed = frame_;
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    // Surface rows may be padded, so GL is told the real row length in pixels, four bytes each.
    // The flipped copy keeps that padding.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL's first row is the picture's bottom: flip so the letters stand upright on the billboard.
    std::vector<unsigned char> flipped(static_cast<size_t>(rgba->pitch) * rgba->h);
    // With three rows, 0 goes to 2, 1 stays and 2 goes to 0.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<unsigned char*>(rgba->pixels) + y * rgba->pitch, rgba->pitch,
                    flipped.data() + static_cast<size_t>(rgba->h - 1 - y) * rgba->pitch);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // Row length is context-wide state; left set, it would skew later uploads that expect tightly
    // packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return &texts_.emplace(s, t).first->second;
}

} // namespace eng
