/*
 * Makes the particle emitter and the timeline player known to the content registry, so that their
 * fields and some methods can be reached by name. The codecs ahead of the registration describe
 * the nested timeline records: a director holds outputs and tracks, and a track's property goes
 * through the enum table. A specialisation has to be declared before the code that first uses it,
 * which is why the order runs from enum to records to components.
 */
#include "engine/anim/anim_registry.h"

#include "engine/anim/particle_system.h"
#include "engine/anim/timeline.h"
#include "engine/content/registry.h"

namespace engine::content {

template <>
struct EnumNames<TimelineTrack::Property> {
    using P = TimelineTrack::Property;
    // The name also decides how a track's keys are read: "active" takes two floats per key, the
    // other three take four.
    static constexpr std::pair<const char*, P> values[] = {
        {"position", P::Position}, {"rotation", P::Rotation}, {"scale", P::Scale}, {"active", P::Active}};
};

template <>
struct FieldCodec<TimelineOutput> : RecordFieldCodec<TimelineOutput> {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const RecordCodec<TimelineOutput>& codec() {
        static const auto c = RecordCodec<TimelineOutput>()
                                  .member("streamName", &TimelineOutput::streamName)
                                  .member("source", &TimelineOutput::source);
        return c;
    }
};

template <>
struct FieldCodec<TimelineTrack> : RecordFieldCodec<TimelineTrack> {
    static const RecordCodec<TimelineTrack>& codec() {
        static const auto c = RecordCodec<TimelineTrack>()
                                  .member("output", &TimelineTrack::output)
                                  .member("path", &TimelineTrack::path)
                                  .member("property", &TimelineTrack::property)
                                  .member("keys", &TimelineTrack::keys);
        return c;
    }
};

}  // namespace engine::content

namespace engine {

void registerAnimComponents(content::ComponentRegistry& registry) {
    // Play and Stop are the methods exposed here; Clear and Emit are not registered.
    registry.add<ParticleSystem>()
        .MINIGOLF_FIELD(ParticleSystem, burstCount)
        .MINIGOLF_FIELD(ParticleSystem, ratePerSecond)
        .MINIGOLF_FIELD(ParticleSystem, duration)
        .MINIGOLF_FIELD(ParticleSystem, lifetime)
        .MINIGOLF_FIELD(ParticleSystem, speed)
        .MINIGOLF_FIELD(ParticleSystem, spreadDegrees)
        .MINIGOLF_FIELD(ParticleSystem, gravity)
        .MINIGOLF_FIELD(ParticleSystem, size)
        .MINIGOLF_FIELD(ParticleSystem, endSize)
        .MINIGOLF_FIELD(ParticleSystem, color)
        .MINIGOLF_FIELD(ParticleSystem, endColor)
        .MINIGOLF_FIELD(ParticleSystem, palette)
        .MINIGOLF_FIELD(ParticleSystem, round)
        .MINIGOLF_FIELD(ParticleSystem, spinDegrees)
        .MINIGOLF_FIELD(ParticleSystem, playOnAwake)
        .MINIGOLF_FIELD(ParticleSystem, maxParticles)
        .MINIGOLF_METHOD(ParticleSystem, Play)
        .MINIGOLF_METHOD(ParticleSystem, Stop);
    // The outputs and tracks fields rely on the record codecs above.
    registry.add<PlayableDirector>()
        .MINIGOLF_FIELD(PlayableDirector, outputs)
        .MINIGOLF_FIELD(PlayableDirector, tracks)
        .MINIGOLF_FIELD(PlayableDirector, duration)
        .MINIGOLF_FIELD(PlayableDirector, playOnAwake)
        .MINIGOLF_METHOD(PlayableDirector, Play)
        .MINIGOLF_METHOD(PlayableDirector, Stop);
}

}  // namespace engine
