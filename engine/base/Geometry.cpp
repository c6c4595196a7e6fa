/*
 * Computes distances, overlaps, bounds and 2D transform products, each returned as a new value
 * with the inputs left unchanged. The rectangle tests compare edges from minX() to maxY(), so they
 * expect widths and heights that are not negative. Mapping a rectangle runs its corners through
 * the point version of apply.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::distanceTo(Point o) const {
    return std::hypot(x - o.x, y - o.y);
}

bool Rect::containsPoint(Point p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
}

// An empty rectangle still counts as a point: joining (0, 0, 0, 0) with (5, 5, 1, 1) gives (0, 0,
// 6, 6).
Rect Rect::unionWith(const Rect& o) const {
    float left = std::min(minX(), o.minX());
    float bottom = std::min(minY(), o.minY());
    float right = std::max(maxX(), o.maxX());
    float top = std::max(maxY(), o.maxY());
    return {left, bottom, right - left, top - bottom};
}

AffineTransform AffineTransform::translation(float tx, float ty) {
    AffineTransform t;
    t.tx = tx;
    t.ty = ty;
    return t;
}

Point AffineTransform::apply(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Rect AffineTransform::apply(const Rect& r) const {
    Point corners[4] = {apply(Point(r.minX(), r.minY())), apply(Point(r.maxX(), r.minY())),
                        apply(Point(r.minX(), r.maxY())), apply(Point(r.maxX(), r.maxY()))};
    // Start from a real corner, not zero, or the bounds would stretch to the origin.
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    // The other translation passes through this matrix first: with scale 2 and tx 5, an other tx
    // of 3 gives 2 * 3 + 5 = 11.
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverted() const {
    float determinant = a * d - b * c;
    if (determinant == 0) return identity();  // a zero scale maps nothing back; keep it finite
    float k = 1.0f / determinant;
    AffineTransform r;
    r.a = k * d;
    r.b = -k * b;
    r.c = -k * c;
    r.d = k * a;
    // The offset is undone in the inverse's own scale: for scale 2 and tx 10, k is 0.25 and tx
    // becomes 0.25 * -20 = -5, so 16 maps back to 3.
    r.tx = k * (c * ty - d * tx);
    r.ty = k * (b * tx - a * ty);
    return r;
}

}  // namespace engine
