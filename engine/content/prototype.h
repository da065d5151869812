#pragma once
// A checked template, ready to instantiate: the file's objects in pre-order (node 0 is the
// root) with each component's fields already validated and references turned into object
// numbers. A nested template is not copied: its node points at it, so a chain of files costs
// each file once. Objects are numbered in the pre-order of the whole expanded tree.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/registry.h"
#include "engine/core/transform.h"

namespace engine::content {

struct Prototype;

struct ProtoComponent {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    // Object numbers in the fields count from here: a nested template's components keep the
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
    std::vector<int> children;  // node indices; for a nested template only the ones added here
    int object = 0;             // this node's object number in its prototype
    // A nested template: its root is this node (these members over its own, its components
    // first) and its other objects follow this one's number, before the children added here.
    const Prototype* nested = nullptr;
};

struct Prototype {
    std::string path;
    std::vector<ProtoNode> nodes;
    std::size_t objectCount = 0;  // objects an instance makes, the nested templates' included
};

}  // namespace engine::content
