#pragma once
// Content forms of the physics value types, for any registry that names them in fields
// (game components with a ForceMode field include this).
//   ForceMode:       "Force" | "Impulse" | "Acceleration" | "VelocityChange"
//   CapsuleAxis:     "X" | "Y" | "Z"
//   PhysicsMaterial: a named material ("green"), or
//                    {"preset": "green", "friction": 0.8, "rollingFriction": 0.01,
//                     "spinningFriction": 0.01, "restitution": 0.2}, every member optional
//                    (absent ones keep the preset's, or the defaults' without a preset)
#include "engine/content/field_codec.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_types.h"

namespace engine::content {

template <>
struct EnumNames<ForceMode> {
    static constexpr std::pair<const char*, ForceMode> values[] = {{"Force", ForceMode::Force},
                                                                   {"Impulse", ForceMode::Impulse},
                                                                   {"Acceleration", ForceMode::Acceleration},
                                                                   {"VelocityChange", ForceMode::VelocityChange}};
};

template <>
struct EnumNames<CapsuleAxis> {
    static constexpr std::pair<const char*, CapsuleAxis> values[] = {
        {"X", CapsuleAxis::X}, {"Y", CapsuleAxis::Y}, {"Z", CapsuleAxis::Z}};
};

template <>
struct FieldCodec<PhysicsMaterial> {
    static bool compile(nlohmann::json& v, CompileContext& ctx);
    static void apply(PhysicsMaterial& out, const nlohmann::json& v, ApplyContext& ctx);
};

}  // namespace engine::content
