#pragma once
namespace engine::content {
class ComponentRegistry;
}

// The shop, the in-level ball shop, the catalogue with the player display, and the gifts.
void registerEconomyComponents(engine::content::ComponentRegistry& registry);
