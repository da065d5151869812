/*
 * Turns shape contacts into Enter, Stay and Exit calls. Each update gathers the pairs that touch
 * now, sorts them and compares them with the pairs of the previous update: new ones enter, shared
 * ones stay and vanished ones exit. Events are built in full, listeners included, before any
 * callback runs, because callbacks may disable or destroy the very colliders involved. Between
 * updates, drop ends the pairs of a single collider at once.
 */
#include "engine/physics/trigger_tracker.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

namespace {

enum class Phase { Enter, Stay, Exit };

struct TouchCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    std::vector<ColliderState*>* out = nullptr;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet may report points that are near but still apart; a distance of zero already
        // counts as touching.
        if (cp.getDistance() > 0.0f) return 0.0f;
        // The two sides can arrive in either order, so the trigger is recognised by its object.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == self ? w1 : w0;
        // A pair of shapes can yield several contact points, and the list is shared by all objects
        // tested for one trigger, so each collider is kept once.
        if (ColliderState* c = colliderOf(other); c && std::find(out->begin(), out->end(), c) == out->end())
            out->push_back(c);
        return 0.0f;
    }
};

bool live(const ColliderState& s) { return s.collider && s.ref; }

// Every component of the collider's object, and of its body's object when that is another one.
std::vector<Ref<Component>> listeners(const ColliderState& side) {
    // Held as Ref and not as raw pointers, since a callback may destroy a listener that is still
    // waiting for its turn.
    std::vector<Ref<Component>> out;
    auto addAll = [&](GameObject& object) {
        for (auto& c : object.components())
            if (!c->destroyRequested()) out.emplace_back(c.get());
    };
    GameObject& own = side.collider->gameObject();
    addAll(own);
    // Without the comparison, components on an object that has both the collider and the body
    // would be told twice.
    if (side.carrier && side.carrier->rigidbody && &side.carrier->rigidbody->gameObject() != &own)
        addAll(side.carrier->rigidbody->gameObject());
    return out;
}

void notify(const std::vector<Ref<Component>>& targets, const Ref<Collider>& other, Phase phase) {
    for (auto& ref : targets) {
        Component* c = ref.get();
        Collider* o = other.get();
        // Checked again for each listener, as an earlier callback may have destroyed either side.
        // Exit is still delivered when the other side has left the simulation, provided it still
        // exists.
        if (!c || !o || c->destroyRequested()) continue;
        if (phase != Phase::Exit && !o->inSimulation()) continue;  // it left while others were told
        switch (phase) {
            case Phase::Enter: c->OnTriggerEnter(*o); break;
            case Phase::Stay: c->OnTriggerStay(*o); break;
            case Phase::Exit: c->OnTriggerExit(*o); break;
        }
    }
}

struct Event {
    Phase phase = Phase::Stay;
    Ref<Collider> a, b;
    std::vector<Ref<Component>> toA, toB;  // who hears about the other side
};

Event eventFor(Phase phase, const ColliderState& a, const ColliderState& b, bool tellA, bool tellB) {
    Event e;
    e.phase = phase;
    e.a = a.ref;
    e.b = b.ref;
    if (tellA) e.toA = listeners(a);
    if (tellB) e.toB = listeners(b);
    return e;
}

void run(const std::vector<Event>& events) {
    for (const auto& e : events) {
        notify(e.toA, e.b, e.phase);
        notify(e.toB, e.a, e.phase);
    }
}

}  // namespace

void TriggerTracker::touching(btCollisionWorld& world, ColliderState& trigger, std::vector<Pair>& out) const {
    auto* ghost = static_cast<btGhostObject*>(trigger.object.get());
    std::vector<ColliderState*> touched;
    // The ghost's list is only a list of candidates; contactPairTest decides whether the shapes
    // meet.
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
        btCollisionObject* other = ghost->getOverlappingObject(i);
        // Static scenery against a static trigger never counts: skip the narrowphase.
        BodyState* otherBody = bodyOf(other);
        ColliderState* otherSole = otherBody ? nullptr : soleColliderOf(other);
        if (!trigger.carrier && !otherBody && (!otherSole || !otherSole->carrier)) continue;
        TouchCollector collector;
        collector.self = ghost;
        collector.out = &touched;
        world.contactPairTest(ghost, other, collector);
    }
    for (ColliderState* c : touched) {
        if (c == &trigger || !live(*c)) continue;
        if (!trigger.carrier && !c->carrier) continue;
        if (trigger.carrier && trigger.carrier == c->carrier) continue;  // parts of one body
        // When both sides are triggers, each finds the other. With orders 3 and 7, both searches
        // give the pair {3, 7}, which update can then reduce to one.
        out.push_back(trigger.order < c->order ? Pair{&trigger, c} : Pair{c, &trigger});
    }
}

void TriggerTracker::update(btCollisionWorld& world, const std::vector<std::unique_ptr<ColliderState>>& colliders) {
    std::vector<Pair> now;
    for (auto& state : colliders)
        if (live(*state) && state->collider->isTrigger && state->object) touching(world, *state, now);
    auto byOrder = [](const Pair& x, const Pair& y) {
        return x.a->order != y.a->order ? x.a->order < y.a->order : x.b->order < y.b->order;
    };
    std::sort(now.begin(), now.end(), byOrder);
    // unique compares neighbours only, so it depends on the sort above.
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Event> events;
    // The old pairs hold raw pointers that are read here, so a state must go through drop before
    // it is freed.
    for (const Pair& p : pairs_)
        if (!std::binary_search(now.begin(), now.end(), p, byOrder)) events.push_back(eventFor(Phase::Exit, *p.a, *p.b, true, true));
    for (const Pair& p : now) {
        bool known = std::binary_search(pairs_.begin(), pairs_.end(), p, byOrder);
        events.push_back(eventFor(known ? Phase::Stay : Phase::Enter, *p.a, *p.b, true, true));
    }
    // Replaced before the callbacks run, so a drop made from inside one works on the current
    // pairs. The events hold references of their own and do not depend on this list.
    pairs_ = std::move(now);
    run(events);
}

void TriggerTracker::drop(ColliderState& state) {
    std::vector<Event> events;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &state && p.b != &state) return false;
        auto told = [&](const ColliderState& s) {
            return live(s) && !s.collider->destroyRequested() && !s.collider->gameObject().destroyRequested();
        };
        // Built while both states are still there to read. A side being destroyed gets no
        // listeners, but the other side still hears the Exit if the collider can be reached by
        // then.
        events.push_back(eventFor(Phase::Exit, *p.a, *p.b, told(*p.a), told(*p.b)));
        return true;
    });
    // Runs after the erase has finished, so a callback that causes another drop does not change
    // pairs_ in the middle of a pass.
    run(events);
}

}  // namespace engine::physics_detail
