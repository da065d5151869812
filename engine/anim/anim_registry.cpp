#include "engine/anim/anim_registry.h"

#include "engine/anim/particle_system.h"
#include "engine/anim/timeline.h"
#include "engine/content/registry.h"

namespace engine::content {

template <>
struct EnumNames<TimelineTrack::Property> {
    using P = TimelineTrack::Property;
    static constexpr std::pair<const char*, P> values[] = {
        {"position", P::Position}, {"rotation", P::Rotation}, {"scale", P::Scale}, {"active", P::Active}};
};

template <>
struct FieldCodec<TimelineOutput> {
    static const RecordCodec<TimelineOutput>& codec() {
        static const auto c = RecordCodec<TimelineOutput>()
                                  .member("streamName", &TimelineOutput::streamName)
                                  .member("source", &TimelineOutput::source);
        return c;
    }
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return codec().compile(v, ctx); }
    static void apply(TimelineOutput& out, const nlohmann::json& v, ApplyContext& ctx) { codec().apply(out, v, ctx); }
};

template <>
struct FieldCodec<TimelineTrack> {
    static const RecordCodec<TimelineTrack>& codec() {
        static const auto c = RecordCodec<TimelineTrack>()
                                  .member("output", &TimelineTrack::output)
                                  .member("path", &TimelineTrack::path)
                                  .member("property", &TimelineTrack::property)
                                  .member("keys", &TimelineTrack::keys);
        return c;
    }
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return codec().compile(v, ctx); }
    static void apply(TimelineTrack& out, const nlohmann::json& v, ApplyContext& ctx) { codec().apply(out, v, ctx); }
};

}  // namespace engine::content

namespace engine {

void registerAnimComponents(content::ComponentRegistry& registry) {
    registry.add<ParticleSystem>()
        .field("burstCount", &ParticleSystem::burstCount)
        .field("ratePerSecond", &ParticleSystem::ratePerSecond)
        .field("duration", &ParticleSystem::duration)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("spreadDegrees", &ParticleSystem::spreadDegrees)
        .field("gravity", &ParticleSystem::gravity)
        .field("size", &ParticleSystem::size)
        .field("color", &ParticleSystem::color)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .method("Play", &ParticleSystem::Play)
        .method("Stop", &ParticleSystem::Stop);
    registry.add<PlayableDirector>()
        .field("outputs", &PlayableDirector::outputs)
        .field("tracks", &PlayableDirector::tracks)
        .field("duration", &PlayableDirector::duration)
        .field("playOnAwake", &PlayableDirector::playOnAwake)
        .method("Play", &PlayableDirector::Play)
        .method("Stop", &PlayableDirector::Stop);
}

}  // namespace engine
