#pragma once
// A service the world steps alongside its components (physics, audio, UI).
namespace engine {

class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void fixedStep(World& /*world*/, float /*dt*/) {}
    virtual void lateUpdate(World& /*world*/) {}
};

}  // namespace engine
