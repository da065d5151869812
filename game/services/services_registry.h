#pragma once
namespace engine::content {
class ComponentRegistry;
}
// Remote configuration, remote level data and analytics.
void registerServiceComponents(engine::content::ComponentRegistry& registry);
