/*
 * Draws each named sprite as a white image whose alpha is the shape's coverage. makeSprite matches
 * the name itself, then tries makeMenuSprite and makeLevelSprite; a match hands a small coverage
 * function to render, which samples it over the whole image. Shapes are built from disc,
 * roundedBox, triangle and bar in 0..1 coordinates: std::max joins parts, and subtracting a part
 * cuts a hole. Nothing is cached, so each call draws again.
 */
#include "engine/graphics/sprite_synth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::graphics {
namespace {

using Coverage = std::function<float(float x, float y)>;  // x, y in 0..1, y down; returns 0..1

// Four samples per pixel keep the edges soft.
Image render(const Coverage& inside) {
    Image image(kSpriteSize, kSpriteSize);
    const float offsets[2] = {0.25f, 0.75f};
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            float sum = 0.0f;
            for (float oy : offsets)
                for (float ox : offsets)
                    sum += std::clamp(inside((static_cast<float>(x) + ox) / kSpriteSize,
                                             (static_cast<float>(y) + oy) / kSpriteSize),
                                      0.0f, 1.0f);
            // Two samples of four inside give alpha 128. The colour stays white even at zero
            // alpha, so filtering across an edge cannot pull in a dark fringe.
            image.set(x, y, {255, 255, 255, static_cast<std::uint8_t>(sum / 4.0f * 255.0f + 0.5f)});
        }
    return image;
}

// Subtracting a smaller disc with the same centre leaves a ring of exactly 0 or 1.
float disc(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) <= r ? 1.0f : 0.0f; }

float roundedBox(float x, float y, float x0, float y0, float x1, float y1, float r) {
    // qx and qy measure how far the point lies beyond the corner circle's centre, and are 0
    // between the corners. In the unit box with r 0.25, the point (0.05, 0.05) gives 0.2 and 0.2,
    // a distance of 0.283, so it is cut off. r must not exceed half the shorter side.
    float qx = std::max({x0 + r - x, 0.0f, x - (x1 - r)});
    float qy = std::max({y0 + r - y, 0.0f, y - (y1 - r)});
    return x >= x0 && x <= x1 && y >= y0 && y <= y1 && std::hypot(qx, qy) <= r ? 1.0f : 0.0f;
}

// Inside the triangle a, b, c (any winding).
float triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    // The sign tells which side of the edge p to q the point is on. Inside, the three signs agree;
    // a zero counts as neither sign, so points on an edge are inside.
    auto side = [&](float px, float py, float qx, float qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
    float d1 = side(ax, ay, bx, by);
    float d2 = side(bx, by, cx, cy);
    float d3 = side(cx, cy, ax, ay);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return negative && positive ? 0.0f : 1.0f;
}

float star(float x, float y) {
    float dx = x - 0.5f;
    float dy = y - 0.52f;
    // The quarter turn puts angle 0 straight up (y runs down), so one tip points upwards.
    float angle = std::atan2(dy, dx) + 1.5707963f;
    float r = std::hypot(dx, dy);
    // k is the position within one of five equal sectors, 0 at a tip and 0.5 in the notch between
    // tips. The two added turns keep fmod's argument positive, as a negative one would give a
    // negative k.
    float k = std::fmod(angle + 6.2831853f * 2, 6.2831853f / 5) / (6.2831853f / 5);
    float edge = 0.2f + 0.26f * std::abs(k - 0.5f) * 2.0f;  // inner 0.2, outer 0.46
    return r <= edge ? 1.0f : 0.0f;
}

float bar(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1 ? 1.0f : 0.0f;
}

// The menus' icons.
Image makeMenuSprite(std::string_view name) {
    if (name == "back")
        return render([](float x, float y) {
            // The bar starts at 0.45, inside the head that ends at 0.5, so no seam shows between
            // them.
            return std::max(triangle(x, y, 0.1f, 0.5f, 0.5f, 0.14f, 0.5f, 0.86f), bar(x, y, 0.45f, 0.39f, 0.9f, 0.61f));
        });
    if (name == "gear")
        return render([](float x, float y) {
            float dx = x - 0.5f;
            float dy = y - 0.5f;
            float angle = std::atan2(dy, dx);
            // The cosine is positive eight times per turn, which makes eight teeth as wide as the
            // gaps between them.
            float tooth = std::cos(angle * 8.0f) > 0.0f ? 0.47f : 0.36f;
            return std::hypot(dx, dy) <= tooth && std::hypot(dx, dy) >= 0.15f ? 1.0f : 0.0f;
        });
    if (name == "speaker")
        return render([](float x, float y) {
            float box = bar(x, y, 0.12f, 0.36f, 0.32f, 0.64f);
            float cone = triangle(x, y, 0.3f, 0.38f, 0.56f, 0.12f, 0.56f, 0.88f);
            // The cone has four corners, so it takes two triangles that share a diagonal.
            cone = std::max(cone, triangle(x, y, 0.3f, 0.38f, 0.56f, 0.88f, 0.3f, 0.62f));
            // Only the part of the ring right of 0.62 is kept, clear of the cone's edge at 0.56.
            float wave = x > 0.62f ? disc(x, y, 0.5f, 0.5f, 0.4f) - disc(x, y, 0.5f, 0.5f, 0.31f) : 0.0f;
            return std::max({box, cone, wave});
        });
    if (name == "gift")
        return render([](float x, float y) {
            float box = roundedBox(x, y, 0.14f, 0.42f, 0.86f, 0.92f, 0.05f);
            float lid = roundedBox(x, y, 0.08f, 0.28f, 0.92f, 0.44f, 0.04f);
            float gap = bar(x, y, 0.46f, 0.28f, 0.54f, 0.92f);
            float bow = std::max(disc(x, y, 0.36f, 0.2f, 0.1f), disc(x, y, 0.64f, 0.2f, 0.1f));
            // The ribbon gap is cut from box and lid together before the bow is added, so it
            // leaves the bow whole.
            return std::max(std::max(box, lid) - gap, bow);
        });
    if (name == "bag")
        return render([](float x, float y) {
            float body = roundedBox(x, y, 0.16f, 0.34f, 0.84f, 0.92f, 0.08f);
            // The upper part of a ring centred on the body's top edge; stopping at 0.36 lets it
            // overlap the body, which starts at 0.34.
            float handle = y < 0.36f ? disc(x, y, 0.5f, 0.34f, 0.2f) - disc(x, y, 0.5f, 0.34f, 0.12f) : 0.0f;
            return std::max(body, handle);
        });
    if (name == "person")
        return render([](float x, float y) {
            float head = disc(x, y, 0.5f, 0.3f, 0.18f);
            // The shoulders are the top of a large disc that runs off the sprite's lower edge.
            float body = y > 0.56f ? disc(x, y, 0.5f, 0.98f, 0.4f) : 0.0f;
            return std::max(head, body);
        });
    if (name == "bars")
        return render([](float x, float y) {
            return std::max({roundedBox(x, y, 0.14f, 0.2f, 0.86f, 0.32f, 0.06f),
                             roundedBox(x, y, 0.14f, 0.44f, 0.86f, 0.56f, 0.06f),
                             roundedBox(x, y, 0.14f, 0.68f, 0.86f, 0.8f, 0.06f)});
        });
    if (name == "cross")
        return render([](float x, float y) {
            // Each stroke is a diagonal band, cut off at the same x limits as the other.
            float a = std::abs((x - y)) < 0.09f && x > 0.12f && x < 0.88f ? 1.0f : 0.0f;
            float b = std::abs((x + y) - 1.0f) < 0.09f && x > 0.12f && x < 0.88f ? 1.0f : 0.0f;
            return std::max(a, b);
        });
    // An empty image tells makeSprite to go on to the next group of names.
    return Image();
}

// The level screens' icons.
Image makeLevelSprite(std::string_view name) {
    if (name == "pause")
        return render([](float x, float y) {
            return std::max(roundedBox(x, y, 0.24f, 0.16f, 0.42f, 0.84f, 0.05f),
                            roundedBox(x, y, 0.58f, 0.16f, 0.76f, 0.84f, 0.05f));
        });
    if (name == "home")
        return render([](float x, float y) {
            float roof = triangle(x, y, 0.5f, 0.1f, 0.08f, 0.5f, 0.92f, 0.5f);
            float walls = bar(x, y, 0.2f, 0.48f, 0.8f, 0.9f);
            float door = bar(x, y, 0.42f, 0.62f, 0.58f, 0.9f);
            // The door is cut from the walls alone; the roof overlaps their top by 0.02.
            return std::max(roof, walls - door);
        });
    if (name == "restart")
        return render([](float x, float y) {
            float dx = x - 0.5f;
            float dy = y - 0.54f;
            float r = std::hypot(dx, dy);
            // The 0.2 slope carries the loop a little past the top, to about x = 0.56 at mid-ring,
            // so it runs under the arrowhead whose base is at 0.52.
            bool gap = dx > 0.0f && dy < 0.0f && dx > -dy * 0.2f;  // the circle opens at the top right
            float loop = r <= 0.36f && r >= 0.24f && !gap ? 1.0f : 0.0f;
            float head = triangle(x, y, 0.52f, 0.02f, 0.52f, 0.38f, 0.8f, 0.2f);
            return std::max(loop, head);
        });
    if (name == "skip")
        return render([](float x, float y) {
            return std::max({triangle(x, y, 0.1f, 0.2f, 0.1f, 0.8f, 0.46f, 0.5f),
                             triangle(x, y, 0.44f, 0.2f, 0.44f, 0.8f, 0.8f, 0.5f), bar(x, y, 0.8f, 0.2f, 0.9f, 0.8f)});
        });
    return Image();
}

}  // namespace

bool isSlicedSprite(std::string_view name) { return name == "rounded"; }

Image makeSprite(std::string_view name) {
    if (name == "rounded")
        return render([](float x, float y) { return roundedBox(x, y, 0.0f, 0.0f, 1.0f, 1.0f, kRoundedBorder); });
    // A radius of 0.49 rather than 0.5 leaves about a pixel of margin for the soft edge.
    if (name == "circle") return render([](float x, float y) { return disc(x, y, 0.5f, 0.5f, 0.49f); });
    if (name == "ring")
        return render([](float x, float y) { return disc(x, y, 0.5f, 0.5f, 0.49f) - disc(x, y, 0.5f, 0.5f, 0.38f); });
    if (name == "coin")
        return render([](float x, float y) {
            float rim = disc(x, y, 0.5f, 0.5f, 0.49f) - disc(x, y, 0.5f, 0.5f, 0.40f);
            // The face has partial coverage, alpha 191, so the rim stands out under a single tint.
            return std::max(rim, 0.75f * disc(x, y, 0.5f, 0.5f, 0.40f));
        });
    if (name == "padlock")
        return render([](float x, float y) {
            float body = roundedBox(x, y, 0.2f, 0.45f, 0.8f, 0.92f, 0.08f);
            float shackle = disc(x, y, 0.5f, 0.42f, 0.24f) - disc(x, y, 0.5f, 0.42f, 0.15f);
            float keyhole = disc(x, y, 0.5f, 0.64f, 0.06f);
            // The keyhole is taken out of the body first. The shackle is cut at 0.46, just below
            // the body's top at 0.45, so the two join.
            return std::max(body - keyhole, y < 0.46f ? shackle : 0.0f);
        });
    if (name == "play") return render([](float x, float y) { return triangle(x, y, 0.3f, 0.18f, 0.3f, 0.82f, 0.84f, 0.5f); });
    if (name == "star") return render(star);
    if (name == "arrow")
        return render([](float x, float y) {
            return std::max(triangle(x, y, 0.5f, 0.08f, 0.12f, 0.5f, 0.88f, 0.5f),
                            x > 0.38f && x < 0.62f && y >= 0.45f && y < 0.92f ? 1.0f : 0.0f);
        });
    if (name == "hand")
        return render([](float x, float y) {
            // The radius is half the finger's width, which makes a fully round tip; the lower end
            // is hidden in the palm.
            float finger = roundedBox(x, y, 0.40f, 0.06f, 0.58f, 0.6f, 0.09f);
            float palm = roundedBox(x, y, 0.24f, 0.42f, 0.80f, 0.94f, 0.14f);
            return std::max(finger, palm);
        });
    if (Image menu = makeMenuSprite(name); !menu.empty()) return menu;
    if (Image level = makeLevelSprite(name); !level.empty()) return level;
    return Image();
}

}  // namespace engine::graphics
