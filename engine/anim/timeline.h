#pragma once
// A timeline player: keyframed tracks of position, rotation, scale and activation, each
// driving one output. An output has a stream name and a bound object; the binding can be set
// in content or at run time (a cutscene binds its character outputs to a fresh copy).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

struct TimelineOutput {
    std::string streamName;
    Ref<GameObject> source;  // the object the output's tracks move
};

struct TimelineTrack {
    enum class Property : std::int32_t { Position = 0, Rotation = 1, Scale = 2, Active = 3 };
    int output = 0;    // index into the director's outputs
    std::string path;  // a child of the bound object ("Arm/Hand"), or the object itself when empty
    Property property = Property::Position;
    // Flat keys, time first: [t, x, y, z, t, x, y, z, ...] for position (local units), rotation
    // (local Euler degrees) and scale, linearly blended; [t, on, t, on, ...] for activation,
    // which holds each key's state (on > 0.5) until the next.
    std::vector<float> keys;

    int valuesPerKey() const { return property == Property::Active ? 1 : 3; }
};

class PlayableDirector : public Component {
    MINIGOLF_COMPONENT(PlayableDirector)
public:
    std::vector<TimelineOutput> outputs;
    std::vector<TimelineTrack> tracks;
    float duration = 1.0f;  // s of game time
    bool playOnAwake = false;

    void Start() override;
    void Update() override;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    // Poses every bound object as the tracks give it at `seconds`.
    void Evaluate(float seconds);
    void SetGenericBinding(std::size_t output, GameObject* object);
    GameObject* GetGenericBinding(std::size_t output) const;

private:
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
