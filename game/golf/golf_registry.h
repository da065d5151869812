/*
 * Declares the call that adds the golf components to a registry.
 */
#pragma once
namespace engine::content {
class ComponentRegistry;
}

void registerGolfComponents(engine::content::ComponentRegistry& registry);
