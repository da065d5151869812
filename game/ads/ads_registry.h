/*
 * Declares the registration call for the ad components; a forward declaration of the registry is
 * enough for its reference parameter.
 */
#pragma once
namespace engine::content {
class ComponentRegistry;
}

void registerAdComponents(engine::content::ComponentRegistry& registry);
