#pragma once
// An instance that changes what its template holds:
//   { "template": "Menus/Parts/Level Badge", "name": "Level 7", "rect": { ... },
//     "overrides": [ { "object": "Number", "component": "Text", "fields": { "text": "7" } },
//                    { "object": "Disc", "children": [ <object>, ... ] } ],
//     "components": [ ... ], "children": [ ... ] }
// builds exactly what the template's objects written out in its place would build, the
// overrides applied to them. An override names an object by its path of names from the
// template's root ("." or no "object" is the root itself; only objects written in the
// template's own file, not inside a template it nests) and either merges "fields" into the one
// component of type "component" that object carries (each named field takes the given value),
// or adds "children" after the object's own, or both. Then the instance's own members (name,
// tag, active, position, rotation, scale, rect) take the place of the root's, and its
// "components" and "children" follow the root's. As in any template, "/" in a reference inside
// the instance starts at the instance's root: what lies outside it is reached with "..".
// An instance without "overrides" shares its template's checked objects instead
// (content_library.h).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine::content {

struct InstanceError {
    std::string location;  // below the instance, e.g. "overrides/1/object"
    std::string message;
};

// True when `node` is an instance this expansion is for.
bool hasOverrides(const nlohmann::json& node);

// The tree `instance` stands for, given its template's JSON; nullopt with *error set when an
// override names no object or component of the template, or is malformed.
std::optional<nlohmann::json> writeOutInstance(const nlohmann::json& templateDoc, const nlohmann::json& instance,
                                               InstanceError* error);

}  // namespace engine::content
