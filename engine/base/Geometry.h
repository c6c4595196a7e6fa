// Points, sizes, rectangles and 2D affine transforms, in points (floats).
// Origin at the lower-left corner, y up; angles in degrees, clockwise on screen.
#pragma once

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float x, float y) : x(x), y(y) {}
    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Point&) const = default;
    float distanceTo(Point o) const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : origin(x, y), size(width, height) {}
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}

    float minX() const { return origin.x; }
    float maxX() const { return origin.x + size.width; }
    float minY() const { return origin.y; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width * 0.5f; }
    float midY() const { return origin.y + size.height * 0.5f; }
    // Edges count as inside: a point on the border is contained.
    bool containsPoint(Point p) const;
    // Rectangles whose edges touch count as intersecting.
    bool intersectsRect(const Rect& other) const;
    // The smallest rectangle holding both.
    Rect unionWith(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

// x' = a·x + c·y + tx ; y' = b·x + d·y + ty
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float tx, float ty);

    Point apply(Point p) const;
    // The axis-aligned bounds of a rectangle after this transform.
    Rect apply(const Rect& r) const;
    // this ∘ other: first `other`, then this. For a child: parentToWorld.concat(childToParent).
    AffineTransform concat(const AffineTransform& other) const;
    AffineTransform inverted() const;
    bool operator==(const AffineTransform&) const = default;
};

}  // namespace engine
