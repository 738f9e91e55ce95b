#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "engine/render/GlShader.h"
#include "engine/render/RenderPass.h"
#include "engine/render/WorldMeshes.h"

namespace eng {

class Camera;

// Draws the 3D scene through the main camera, first of all passes: lit primitives (instanced,
// one draw per shape), soft round shadows under them, line ribbons, particle billboards, and
// bars and labels that face the camera. Needs a current GL 3.3 context; it only reads the scene.
class WorldRenderPass final : public RenderPass {
public:
    WorldRenderPass();
    ~WorldRenderPass() override;
    WorldRenderPass(const WorldRenderPass&) = delete;
    WorldRenderPass& operator=(const WorldRenderPass&) = delete;

    int Order() const override { return 0; }
    void Draw(int width, int height) override;

    // Shadows lie on this height (the battlefield is flat).
    void SetGroundHeight(float y) { groundY_ = y; }
    // Direction the light shines in.
    void SetLightDirection(Vec3 d) { lightDir_ = d.Normalized(); }
    // Primitives drawn in the last frame, for tests and the frame-rate check.
    int lastInstanceCount() const { return lastInstances_; }

private:
    struct ShapeMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
    };
    struct Quad { // one textured or flat billboard vertex
        float x, y, z, u, v, r, g, b, a;
    };
    struct Text {
        unsigned texture = 0;
        int width = 0, height = 0;
        int lastUsed = 0;
    };

    void DrawPrimitives(const Mat4& viewProj, Vec3 eye);
    void DrawShadows(const Mat4& viewProj);
    void DrawOverlays(const Mat4& viewProj, const Camera& cam);
    void AddBillboard(std::vector<Quad>& out, Vec3 center, Vec3 right, Vec3 up, float w, float h, Color c, float u0 = 0,
                      float u1 = 1);
    void AddLines(std::vector<Quad>& out, Vec3 eye);
    void FlushQuads(const std::vector<Quad>& quads, const Mat4& viewProj, int mode, unsigned texture = 0);
    const Text* TextFor(const std::string& s);

    GlShader lit_, flat_;
    std::array<ShapeMesh, WorldMeshes::kShapeCount> shapes_{};
    unsigned instanceVbo_ = 0;
    unsigned quadVao_ = 0, quadVbo_ = 0;
    std::array<std::vector<float>, WorldMeshes::kShapeCount> instances_; // per shape, this frame's
    std::vector<Quad> quads_;
    void* font_ = nullptr;
    std::unordered_map<std::string, Text> texts_;
    int frame_ = 0;
    float groundY_ = 0;
    Vec3 lightDir_{-0.4f, -1.0f, 0.3f};
    int lastInstances_ = 0;
};

} // namespace eng
