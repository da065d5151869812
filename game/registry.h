#pragma once
namespace engine::content {
class ComponentRegistry;
}

// Every component type the content may name: the engine's and the game's.
void registerAllComponents(engine::content::ComponentRegistry& registry);
