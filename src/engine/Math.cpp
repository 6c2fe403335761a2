#include "engine/Math.h"

#include <algorithm>

namespace engine {

namespace {

// Rows of the rotation matrix of a unit quaternion.
struct Matrix3 {
    float m[3][3];
};

Matrix3 ToMatrix(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}}};
}

Quaternion FromMatrix(const Matrix3& r) {
    const auto& m = r.m;
    Quaternion q;
    const float trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q.w = 0.25f * s;
        q.x = (m[2][1] - m[1][2]) / s;
        q.y = (m[0][2] - m[2][0]) / s;
        q.z = (m[1][0] - m[0][1]) / s;
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2;
        q.w = (m[2][1] - m[1][2]) / s;
        q.x = 0.25f * s;
        q.y = (m[0][1] + m[1][0]) / s;
        q.z = (m[0][2] + m[2][0]) / s;
    } else if (m[1][1] > m[2][2]) {
        const float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2;
        q.w = (m[0][2] - m[2][0]) / s;
        q.x = (m[0][1] + m[1][0]) / s;
        q.y = 0.25f * s;
        q.z = (m[1][2] + m[2][1]) / s;
    } else {
        const float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2;
        q.w = (m[1][0] - m[0][1]) / s;
        q.x = (m[0][2] + m[2][0]) / s;
        q.y = (m[1][2] + m[2][1]) / s;
        q.z = 0.25f * s;
    }
    return q;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    const float half = degrees * math::kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 Quaternion::eulerAngles() const {
    const Matrix3 r = ToMatrix(*this);
    const auto& m = r.m;
    const float sx = std::clamp(-m[1][2], -1.0f, 1.0f);
    float ax = std::asin(sx), ay, az;
    if (std::fabs(sx) < 0.9999f) {
        ay = std::atan2(m[0][2], m[2][2]);
        az = std::atan2(m[1][0], m[1][1]);
    } else {  // looking straight up or down: the z turn folds into the y turn
        ay = std::atan2(-m[2][0], m[0][0]);
        az = 0;
    }
    return {math::Wrap360(ax * math::kRad2Deg), math::Wrap360(ay * math::kRad2Deg), math::Wrap360(az * math::kRad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0) r = Vector3::Cross({0, 0, -1}, f).normalized();  // forward is parallel to up
    const Vector3 u = Vector3::Cross(f, r);
    return FromMatrix({{{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}}});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = math::Clamp01(t);
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosom < 0) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float k0 = 1 - t, k1 = t;
    if (cosom < 0.9995f) {
        const float omega = std::acos(cosom);
        const float s = std::sin(omega);
        k0 = std::sin((1 - t) * omega) / s;
        k1 = std::sin(t * omega) / s;
    }
    Quaternion q{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0 ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : identity();
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + 2w(u x v) + 2u x (u x v), u the vector part.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0;
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * math::kRad2Deg;
}

Vector3 Vector3::Normalize(Vector3 v) {
    const float m = v.magnitude();
    return m > 1e-5f ? v / m : Vector3{};
}

Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    const Matrix3 r = ToMatrix(q);
    Matrix4x4 out;
    for (int row = 0; row < 3; ++row) {
        out.at(row, 0) = r.m[row][0] * s.x;
        out.at(row, 1) = r.m[row][1] * s.y;
        out.at(row, 2) = r.m[row][2] * s.z;
        out.at(row, 3) = 0;
    }
    out.at(0, 3) = p.x;
    out.at(1, 3) = p.y;
    out.at(2, 3) = p.z;
    return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float near, float far) {
    const float f = 1.0f / std::tan(fovY * math::kDeg2Rad * 0.5f);
    Matrix4x4 out;
    for (float& v : out.m) v = 0;
    out.at(0, 0) = f / (aspect > 0 ? aspect : 1);
    out.at(1, 1) = f;
    out.at(2, 2) = (far + near) / (far - near);
    out.at(2, 3) = -2.0f * far * near / (far - near);
    out.at(3, 2) = 1;
    return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.at(r, k) * b.at(k, c);
            out.at(r, c) = sum;
        }
    return out;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {Vector4::Dot(m.Row(0), v), Vector4::Dot(m.Row(1), v), Vector4::Dot(m.Row(2), v), Vector4::Dot(m.Row(3), v)};
}

Matrix4x4 Matrix4x4::Reflection(Vector4 p) {
    Matrix4x4 r;
    r.SetRow(0, {1 - 2 * p.x * p.x, -2 * p.x * p.y, -2 * p.x * p.z, -2 * p.x * p.w});
    r.SetRow(1, {-2 * p.y * p.x, 1 - 2 * p.y * p.y, -2 * p.y * p.z, -2 * p.y * p.w});
    r.SetRow(2, {-2 * p.z * p.x, -2 * p.z * p.y, 1 - 2 * p.z * p.z, -2 * p.z * p.w});
    r.SetRow(3, {0, 0, 0, 1});
    return r;
}

Matrix4x4 Matrix4x4::Oblique(const Matrix4x4& projection, Vector4 c) {
    // The frustum's corner farthest behind the plane, back in view space.
    const Vector4 q = projection.Inverse() * Vector4{math::Sign(c.x), math::Sign(c.y), 1, 1};
    const float d = Vector4::Dot(c, q);
    if (d == 0) return projection;
    const Vector4 scaled = c * (2.0f / d);
    const Vector4 last = projection.Row(3);
    Matrix4x4 out = projection;
    out.SetRow(2, {scaled.x - last.x, scaled.y - last.y, scaled.z - last.z, scaled.w - last.w});
    return out;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactors over the determinant (the adjugate's expansion of a 4 x 4 matrix).
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 out;
    if (det == 0) return out;
    for (int i = 0; i < 16; ++i) out.m[i] = inv[i] / det;
    return out;
}

void Matrix4x4::Transform(Vector3 p, float out[4]) const {
    for (int r = 0; r < 4; ++r) out[r] = at(r, 0) * p.x + at(r, 1) * p.y + at(r, 2) * p.z + at(r, 3);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float v[4];
    Transform(p, v);
    const float w = v[3] != 0 ? v[3] : 1;
    return {v[0] / w, v[1] / w, v[2] / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    float v[4];
    Transform(p, v);
    return {v[0], v[1], v[2]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
