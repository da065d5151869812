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

void BallSelection::Show(int index, bool visible) {
    if (index < 0 || index >= static_cast<int>(balls.size())) return;
    if (engine::GameObject* look = balls[static_cast<std::size_t>(index)].get()) look->setActive(visible);
}

void BallSelection::Start() {
    curTex = LookFor(GameConstants::GetSelectedBall(PlayerManager::currentPlayerIndex));
    Show(curTex, true);
}

void BallSelection::UpdateBall() {
    Show(curTex, false);
    curTex = LookFor(GameConstants::GetSelectedBall(PlayerManager::currentPlayerIndex));
    Show(curTex, true);
}
