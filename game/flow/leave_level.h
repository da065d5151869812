#pragma once
// The steps every screen of a level takes to leave it: the button sound, the loading screen,
// the scene request, and switching off the banners of the area it leaves.
#include "game/menus/loading_menu_listener.h"

namespace engine {
class World;
}

struct LeaveSteps {
    bool buttonSound = true;
    bool banners = true;        // Native, then Adaptive
    bool homeNeedsMenu = true;  // going home loads the menu scene only with a menu controller
};

// Gameplay for restart and next, MainMenu for home (which sets the current state to the main
// menu after opening LOADING, so the menu scene opens it).
void LeaveLevel(engine::World& world, LoadingMenuListener::SceneType scene, LeaveSteps steps = {});

// What a screen that leaves a banner area raises: Native, and Adaptive too when asked.
void DisableBanners(bool adaptiveToo);
