#pragma once
// A checked template, ready to instantiate: a flat list of nodes in pre-order (node 0 is the
// root) with each component's fields already validated and references turned into node numbers.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/registry.h"
#include "engine/core/transform.h"

namespace engine::content {

struct ProtoComponent {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    // Node numbers in the fields count from here: a nested template's components keep the
    // numbers they were checked with.
    int nodeBase = 0;
    std::vector<std::pair<const FieldInfo*, nlohmann::json>> fields;
};

struct ProtoNode {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::optional<RectLayout> rect;
    std::vector<ProtoComponent> components;
    int parent = -1;
    bool templateRoot = false;  // "/" in a path starts here
    std::vector<int> children;
};

struct Prototype {
    std::string path;
    std::vector<ProtoNode> nodes;
};

}  // namespace engine::content
