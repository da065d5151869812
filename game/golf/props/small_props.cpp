/*
 * Turns rings a little each frame, plays a splash where the ball touches the water, and sets the
 * time scale once at Start.
 */
#include "game/golf/props/small_props.h"

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

// The default 90 degrees about z at speed 1 makes a full turn in 4 s.
void RotateRing::Update() { transform().rotateLocal(rotation * rotationSpeed * time().deltaTime()); }

void WaterPartticlesHandler::OnTriggerEnter(engine::Collider& other) {
    // Matched by name, not by tag as in the funnel.
    if (other.gameObject().name() != "Ball") return;
    engine::ParticleSystem* splash = particlestoInstentiate.get();
    engine::GameObject* where = trans.get();
    if (!splash || !where) return;
    splash->Stop();
    where->transform().setPosition(other.gameObject().transform().position());
    splash->Play();
    where->transform().setRotation(splash->transform().rotation());
    splash->Play();
}

void TimeScaleHandler::Start() { world().time().setTimeScale(static_cast<float>(timeScaleValue)); }
