#pragma once
// Whether two checked templates make the same objects: what each node is, where it sits, its
// components and every field value as checked (references already turned into object
// numbers). The "/" marker of a template's root is left out: it only steers how references
// resolve while a file is checked, and those are compared as resolved.
#include <string>

#include "engine/content/prototype.h"

namespace testing_support {

// Empty when `a` and `b` make the same objects; otherwise where they first differ.
inline std::string prototypeDifference(const engine::content::Prototype& a, const engine::content::Prototype& b) {
    if (a.nodes.size() != b.nodes.size() || a.objectCount != b.objectCount)
        return std::to_string(a.nodes.size()) + " nodes against " + std::to_string(b.nodes.size());
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
        const auto& x = a.nodes[i];
        const auto& y = b.nodes[i];
        const std::string at = "node " + std::to_string(i) + " (" + x.name + "): ";
        if (x.name != y.name || x.tag != y.tag || x.active != y.active) return at + "name, tag or active";
        if (x.position != y.position || x.rotation != y.rotation || x.scale != y.scale) return at + "transform";
        if (x.rect.has_value() != y.rect.has_value()) return at + "rect";
        if (x.rect && (x.rect->anchorMin != y.rect->anchorMin || x.rect->anchorMax != y.rect->anchorMax ||
                       x.rect->pivot != y.rect->pivot || x.rect->anchoredPosition != y.rect->anchoredPosition ||
                       x.rect->sizeDelta != y.rect->sizeDelta))
            return at + "rect";
        if (x.parent != y.parent || x.children != y.children || x.object != y.object) return at + "place in the tree";
        if ((x.nested == nullptr) != (y.nested == nullptr) || (x.nested && x.nested->path != y.nested->path))
            return at + "nested template";
        if (x.components.size() != y.components.size()) return at + "component count";
        for (std::size_t c = 0; c < x.components.size(); ++c) {
            const auto& p = x.components[c];
            const auto& q = y.components[c];
            const std::string component = at + "component " + std::to_string(c) + ": ";
            if (p.type != q.type || p.enabled != q.enabled || p.nodeBase != q.nodeBase) return component + "type";
            if (p.fields.size() != q.fields.size()) return component + "field count";
            for (std::size_t f = 0; f < p.fields.size(); ++f)
                if (p.fields[f].first != q.fields[f].first || p.fields[f].second != q.fields[f].second)
                    return component + "field " + p.fields[f].first->name + ": " + p.fields[f].second.dump() +
                           " against " + q.fields[f].second.dump();
        }
    }
    return {};
}

}  // namespace testing_support
