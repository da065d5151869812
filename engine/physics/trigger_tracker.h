#pragma once
// Which triggers touch which colliders, step by step, and the Enter / Stay / Exit calls that
// follow. A pair counts only when the shapes truly touch (an overlap of bounds is not
// enough) and at least one side belongs to a body, so static scenery resting in a static
// trigger never reports.
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

#include "engine/physics/physics_internal.h"

namespace engine::physics_detail {

class TriggerTracker {
public:
    // After a step: tests every trigger against what its ghost overlaps and reports changes.
    void update(btCollisionWorld& world, const std::vector<std::unique_ptr<ColliderState>>& colliders);
    // The collider leaves the simulation (disabled or destroyed): its contacts end now, and a
    // destroyed side is not told.
    void drop(ColliderState& state);
    void clear() { pairs_.clear(); }
    std::size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        ColliderState* a = nullptr;  // the one registered first
        ColliderState* b = nullptr;
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    void touching(btCollisionWorld& world, ColliderState& trigger, std::vector<Pair>& out) const;
    std::vector<Pair> pairs_;  // sorted by registration order of a, then b
};

}  // namespace engine::physics_detail
