#pragma once
namespace engine::content {
class ComponentRegistry;
}

void registerGolfComponents(engine::content::ComponentRegistry& registry);
// The "Show me" ghost and its HUD control (game/golf/show_me_registry.cpp).
void registerShowMeComponents(engine::content::ComponentRegistry& registry);
