/*
 * Declares the level registration; a forward declaration suffices for the reference parameter.
 */
#pragma once
namespace engine::content {
class ComponentRegistry;
}

void registerLevelComponents(engine::content::ComponentRegistry& registry);
