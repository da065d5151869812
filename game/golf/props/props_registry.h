/*
 * Declares the call that adds the course props to a registry.
 */
#pragma once
namespace engine::content {
class ComponentRegistry;
}

void registerCoursePropComponents(engine::content::ComponentRegistry& registry);
