#pragma once
// A service the world steps alongside its components (physics, audio, UI).
namespace engine {

class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // At the start of every frame, after the dispatcher, before any fixed step or Update.
    virtual void frameStart(World& /*world*/) {}
    virtual void fixedStep(World& /*world*/, float /*dt*/) {}
    virtual void lateUpdate(World& /*world*/) {}
};

}  // namespace engine
