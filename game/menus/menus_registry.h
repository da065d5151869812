/*
 * Declares the menu registration without pulling in the registry's full header.
 */
#pragma once
namespace engine::content {
class ComponentRegistry;
}

void registerMenuComponents(engine::content::ComponentRegistry& registry);
