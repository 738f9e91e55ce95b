/*
 * Holds the four-float vector and the matrix that transforms and projections are made of; a matrix
 * built without values is the identity.
 */
#pragma once
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// Column-major 4x4 matrix (m[column][row]), as GL expects it.
struct Mat4 {
    // Each inner brace is a column, not a row, so the translation sits in m[3][0] to m[3][2].
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Identity() { return {}; }
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    static Mat4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    static Mat4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 Inverse() const;
    // Points into this matrix, so it must not outlive it.
    const float* Data() const { return &m[0][0]; }
};

} // namespace eng
