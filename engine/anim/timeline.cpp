/*
 * Plays keyframed tracks onto bound objects. Play and Update move the clock and hand it to
 * Evaluate, which finds each track's target through its output binding and optional child path,
 * then samples the keys. Evaluate checks the key layout first, because the samplers index the flat
 * arrays without checks of their own.
 */
#include "engine/anim/timeline.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/world.h"

namespace engine {
namespace {

glm::vec3 vectorAt(const std::vector<float>& keys, std::size_t key) {
    return {keys[key * 4 + 1], keys[key * 4 + 2], keys[key * 4 + 3]};
}

// The blended value of a three-value track at `t`; held before the first and after the last key.
glm::vec3 sampleVector(const std::vector<float>& keys, float t) {
    std::size_t count = keys.size() / 4;
    if (t <= keys[0]) return vectorAt(keys, 0);
    // Keys must be in time order. Two keys at the same time make a jump: the earlier value holds
    // at that moment, the later one just after.
    for (std::size_t k = 1; k < count; ++k) {
        float t1 = keys[k * 4];
        if (t > t1) continue;
        float t0 = keys[(k - 1) * 4];
        float share = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
        // Rotations are blended as plain Euler numbers, so 350 to 10 degrees turns back through
        // 180.
        return glm::mix(vectorAt(keys, k - 1), vectorAt(keys, k), share);
    }
    return vectorAt(keys, count - 1);
}

bool sampleActive(const std::vector<float>& keys, float t) {
    bool on = keys[1] > 0.5f;
    // The last key at or before t wins: [0, 1, 2, 0] is on at 1.9 and off at 2.
    for (std::size_t k = 0; k + 1 < keys.size(); k += 2)
        if (keys[k] <= t) on = keys[k + 1] > 0.5f;
    return on;
}

}  // namespace

void PlayableDirector::Start() {
    if (playOnAwake) Play();
}

void PlayableDirector::Update() {
    if (!playing_) return;
    // Capped at duration so the final pose is applied exactly before playing stops.
    time_ = std::min(time_ + world().time().deltaTime(), duration);
    Evaluate(time_);
    if (time_ >= duration) playing_ = false;
}

void PlayableDirector::Play() {
    playing_ = true;
    time_ = 0.0f;
    Evaluate(0.0f);
}

void PlayableDirector::Stop() { playing_ = false; }

void PlayableDirector::Evaluate(float seconds) {
    for (const TimelineTrack& track : tracks) {
        GameObject* target = GetGenericBinding(static_cast<std::size_t>(std::max(track.output, 0)));
        if (target && !track.path.empty()) target = target->findChild(track.path);
        std::size_t stride = static_cast<std::size_t>(track.valuesPerKey()) + 1;
        // Skips missing targets and empty or uneven key lists: 10 floats do not divide into keys
        // of 4.
        if (!target || track.keys.size() < stride || track.keys.size() % stride != 0) continue;
        Transform& tr = target->transform();
        switch (track.property) {
            case TimelineTrack::Property::Position: tr.setLocalPosition(sampleVector(track.keys, seconds)); break;
            case TimelineTrack::Property::Rotation: tr.setLocalEulerAngles(sampleVector(track.keys, seconds)); break;
            case TimelineTrack::Property::Scale: tr.setLocalScale(sampleVector(track.keys, seconds)); break;
            case TimelineTrack::Property::Active: {
                bool on = sampleActive(track.keys, seconds);
                if (target->activeSelf() != on) target->setActive(on);
                break;
            }
        }
    }
}

void PlayableDirector::SetGenericBinding(std::size_t output, GameObject* object) {
    // An index out of range is ignored.
    if (output < outputs.size()) outputs[output].source = object;
}

GameObject* PlayableDirector::GetGenericBinding(std::size_t output) const {
    return output < outputs.size() ? outputs[output].source.get() : nullptr;
}

}  // namespace engine
