#pragma once
// The screen that follows the last shot, opened by the gameplay HUD's revive offer so the golf
// rules need not know the menus.
enum class ShotsOutScreen {
    None,    // no menus (a level started directly): nothing opened
    Fail,    // no rewarded ad can pay a revive: the fail screen
    Revive,  // the revive offer (ReviveTimer)
};

ShotsOutScreen OpenShotsOutScreen();

// The screen was closed (the fail screen's X) and the lost level shows with nothing over it.
bool ShotsOutScreenClosed();
