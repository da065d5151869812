/*
 * Merges segments by giving each a form in which pieces of one straight line look alike: a
 * direction with a fixed sign, the line's point nearest the origin, and a start and end along it.
 * The pieces are sorted by that form, then one pass grows a run while the next piece is on the
 * same line and starts within the tolerance of the run's end. Each run goes back into the list as
 * a pair of points.
 */
#include "engine/render/edge_lines.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine::render {

namespace {

struct Segment {
    glm::vec3 direction{0.0f};  // unit, its largest component positive
    glm::vec3 foot{0.0f};       // the line's point nearest the origin
    float from = 0.0f;          // along the direction, from the foot
    float to = 0.0f;
};

// A segment given from either end gets the same direction: (-1, 0, 0) and (1, 0, 0) both give (1,
// 0, 0).
glm::vec3 canonical(glm::vec3 d) {
    const glm::vec3 a = glm::abs(d);
    const float major = a.x >= a.y && a.x >= a.z ? d.x : (a.y >= a.z ? d.y : d.z);
    return major < 0.0f ? -d : d;
}

}  // namespace

void joinCollinearLines(std::vector<glm::vec3>& lines, float tolerance) {
    std::vector<Segment> segments;
    segments.reserve(lines.size() / 2);
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const glm::vec3 delta = lines[i + 1] - lines[i];
        const float length = glm::length(delta);
        // Also keeps the division below from meeting a zero length.
        if (length <= tolerance) continue;
        Segment s;
        s.direction = canonical(delta / length);
        const float along = glm::dot(lines[i], s.direction);
        s.foot = lines[i] - s.direction * along;
        // The direction may have been flipped, so the second point can be the one with the smaller
        // value.
        s.from = std::min(along, glm::dot(lines[i + 1], s.direction));
        s.to = s.from + length;
        segments.push_back(s);
    }
    // Lines sorted so that those on one straight line come together, each line's pieces in order.
    const float cell = 1.0f / tolerance;
    auto key = [cell](const Segment& s) {
        auto q = [cell](float v) { return std::lround(v * cell); };
        return std::make_tuple(q(s.direction.x), q(s.direction.y), q(s.direction.z), q(s.foot.x), q(s.foot.y),
                               q(s.foot.z), s.from);
    };
    std::sort(segments.begin(), segments.end(), [&](const Segment& a, const Segment& b) { return key(a) < key(b); });
    lines.clear();
    auto sameLine = [&](const Segment& a, const Segment& b) {
        return std::get<0>(key(a)) == std::get<0>(key(b)) && std::get<1>(key(a)) == std::get<1>(key(b)) &&
               std::get<2>(key(a)) == std::get<2>(key(b)) && std::get<3>(key(a)) == std::get<3>(key(b)) &&
               std::get<4>(key(a)) == std::get<4>(key(b)) && std::get<5>(key(a)) == std::get<5>(key(b));
    };
    for (std::size_t i = 0; i < segments.size();) {
        Segment run = segments[i];
        std::size_t j = i + 1;
        while (j < segments.size() && sameLine(run, segments[j]) && segments[j].from <= run.to + tolerance) {
            // The farther end counts, as a piece can lie inside the run: 0..5 followed by 1..2
            // stays 0..5, and 5..7 then makes it 0..7.
            run.to = std::max(run.to, segments[j].to);
            ++j;
        }
        lines.push_back(run.foot + run.direction * run.from);
        lines.push_back(run.foot + run.direction * run.to);
        i = j;
    }
}

}  // namespace engine::render
