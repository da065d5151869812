#include "game/economy/ball_selection.h"

#include <string>

#include "engine/core/log.h"
#include "game/economy/player_manager.h"
#include "game/economy/shop_slection_listner.h"
#include "game/progress/game_constants.h"

void BallSelection::OnEnable() { ShopSlectionListner::OnBackBtnClicked.add(this, &BallSelection::UpdateBall); }
void BallSelection::OnDisable() { ShopSlectionListner::OnBackBtnClicked.remove(this, &BallSelection::UpdateBall); }

int BallSelection::LookFor(int selected) const {
    if (selected >= 0 && selected < static_cast<int>(balls.size())) return selected;
    // A selection the course has no look for (a save from a larger catalogue): the first look,
    // so a ball always shows.
    engine::log::warning("BallSelection: no ball look " + std::to_string(selected) + "; showing look 0");
    return 0;
}

void BallSelection::Start() {
    curTex = LookFor(GameConstants::GetSelectedBall(PlayerManager::currentPlayerIndex));
    engine::setActiveIfPresent(balls, curTex, true);
}

void BallSelection::UpdateBall() {
    engine::setActiveIfPresent(balls, curTex, false);
    curTex = LookFor(GameConstants::GetSelectedBall(PlayerManager::currentPlayerIndex));
    engine::setActiveIfPresent(balls, curTex, true);
}
