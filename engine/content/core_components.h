#pragma once
namespace engine::content {
class ComponentRegistry;

// Camera ("fieldOfView", "nearClip", "farClip", "backgroundColor") and KeepAcrossScenes.
void registerCoreComponents(ComponentRegistry& registry);
}  // namespace engine::content
