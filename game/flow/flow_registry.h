#pragma once
namespace engine::content {
class ComponentRegistry;
}

// The level flow: HUD, pause, level complete, fail, revive, skip and the cutscenes.
void registerFlowComponents(engine::content::ComponentRegistry& registry);
