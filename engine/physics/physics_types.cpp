/*
 * Looks up named surface presets and reads materials from JSON, either as a preset name or as an
 * object of members. compile checks a value and reports its problems through the context. apply
 * then converts it without checking again, so it must be given a value that compile accepted.
 */
#include "engine/physics/physics_types.h"

#include <array>
#include <utility>

#include "engine/physics/physics_codecs.h"

namespace engine {

namespace {
// Tuned at 10 units per metre (see the recommendation in physics_registry.h): a ball on
// "green" launched at 18.3 units/s rolls about 27 units, like a real putt at 1.83 m/s.
constexpr std::array<std::pair<std::string_view, PhysicsMaterial>, 5> kMaterials = {{
    {"default", {0.5f, 0.0f, 0.0f, 0.0f}},
    {"ball", {0.5f, 0.014f, 0.014f, 0.7f}},
    {"green", {0.8f, 0.014f, 0.014f, 0.2f}},
    {"wall", {0.3f, 0.0f, 0.0f, 0.8f}},
    {"bumper", {0.2f, 0.0f, 0.0f, 1.0f}},
}};
}  // namespace

// Leaves out untouched when the name is unknown, so apply keeps the defaults it has just set.
bool PhysicsMaterial::named(std::string_view name, PhysicsMaterial& out) {
    for (auto& [n, m] : kMaterials)
        if (n == name) {
            out = m;
            return true;
        }
    return false;
}

namespace content {

namespace {
// Shared by compile and apply, so a key accepted by the first is also stored by the second.
constexpr std::array<std::pair<const char*, float PhysicsMaterial::*>, 4> kMembers = {{
    {"friction", &PhysicsMaterial::friction},
    {"rollingFriction", &PhysicsMaterial::rollingFriction},
    {"spinningFriction", &PhysicsMaterial::spinningFriction},
    {"restitution", &PhysicsMaterial::restitution},
}};

bool knownPreset(const nlohmann::json& v, CompileContext& ctx) {
    PhysicsMaterial unused;
    if (!v.is_string()) return ctx.fail("expected a material name, got " + jsonKind(v));
    return PhysicsMaterial::named(v.get<std::string>(), unused) ||
           ctx.fail("no such physics material: \"" + v.get<std::string>() + "\"");
}
}  // namespace

bool FieldCodec<PhysicsMaterial>::compile(nlohmann::json& v, CompileContext& ctx) {
    if (v.is_string()) return knownPreset(v, ctx);
    if (!v.is_object()) return ctx.fail("expected a material name or object, got " + jsonKind(v));
    bool ok = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        // Each push needs the pop at the end of the loop body, so the body must not leave early.
        ctx.push(it.key());
        if (it.key() == "preset") {
            // The check stands left of && so it still runs after an earlier failure, and one pass
            // reports all bad members.
            ok = knownPreset(it.value(), ctx) && ok;
        } else {
            bool known = false;
            for (auto& [name, member] : kMembers) known = known || it.key() == name;
            if (!known) ok = ctx.fail("unknown member \"" + it.key() + "\"") && ok;
            else if (!it.value().is_number()) ok = ctx.fail("expected a number, got " + jsonKind(it.value())) && ok;
            else if (it.value().get<double>() < 0.0) ok = ctx.fail("must not be negative") && ok;
        }
        ctx.pop();
    }
    return ok;
}

void FieldCodec<PhysicsMaterial>::apply(PhysicsMaterial& out, const nlohmann::json& v, ApplyContext&) {
    // Starts from the defaults, so members missing from the JSON don't keep old values of out.
    out = PhysicsMaterial{};
    if (v.is_string()) {
        PhysicsMaterial::named(v.get<std::string>(), out);
        return;
    }
    if (auto preset = v.find("preset"); preset != v.end()) PhysicsMaterial::named(preset->get<std::string>(), out);
    // Members come after the preset whatever their order in the JSON: preset "ball" with friction
    // 0.3 gives 0.3 and keeps restitution 0.7.
    for (auto& [name, member] : kMembers)
        if (auto it = v.find(name); it != v.end()) out.*member = it->get<float>();
}

}  // namespace content

}  // namespace engine
