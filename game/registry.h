#pragma once
namespace engine::content {
class ComponentRegistry;
}

// Every component type the content may name: the engine's and the game's.
void registerAllComponents(engine::content::ComponentRegistry& registry);

// What a new world of the game holds before its first scene (the remote data's receivers);
// call it with the world current.
void prepareGameWorld();
