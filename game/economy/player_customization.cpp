/*
 * Dresses a character figure by index: the index is looked up in the outfit, stick or ball list
 * and the entry found is applied. An index that fails the lookup leaves the figure as it was.
 * Outfits and balls are separate models, so the others are hidden before the chosen one shows,
 * while a stick only swaps the material of a single model.
 */
#include "game/economy/player_customization.h"

#include "game/economy/player_manager.h"
#include "game/progress/game_constants.h"

namespace {

// The result points into the vector itself, so it must not be kept across a change to the list.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

void PlayerCustomization::Awake() {
    if (updateOnAwake) DressAsStored(PlayerManager::currentPlayerIndex);
}

void PlayerCustomization::DressAsStored(int playerIndex) {
    SetOutFit(GameConstants::GetSelectedOutfit(playerIndex));
    SetStick(GameConstants::GetSelectedStick(playerIndex));
    SetBall(GameConstants::GetSelectedBall(playerIndex));
}

void PlayerCustomization::SetOutFit(int index) {
    const PlayerOutfits* chosen = At(Outfits, index);
    if (!chosen) return;
    // Hiding comes after the lookup has succeeded; the other order would leave the figure without
    // an outfit on a bad index.
    DisableAllOutfits();
    engine::setActiveIfPresent(chosen->outfit, true);
}

void PlayerCustomization::SetStick(int index) {
    const PlayerSticks* chosen = At(sticks, index);
    if (!chosen) return;
    if (engine::MeshRenderer* stick = stickMaterial.get()) stick->setMaterial(chosen->stickTex);
}

void PlayerCustomization::SetBall(int index) {
    const Balls* chosen = At(ballsObj, index);
    if (!chosen) return;
    DisableAllBalls();
    currentBall = chosen->ballObj;
    engine::setActiveIfPresent(currentBall, true);
}

const PlayerCustomization::PlayerOutfits* PlayerCustomization::GetCurrentPlayerOutfit(int index) const {
    return At(Outfits, index);
}
const PlayerCustomization::PlayerSticks* PlayerCustomization::GetCurrentPlayerStick(int index) const {
    return At(sticks, index);
}
const PlayerCustomization::Balls* PlayerCustomization::GetCurrentBall(int index) const { return At(ballsObj, index); }

void PlayerCustomization::DisableAllOutfits() {
    for (auto& entry : Outfits) engine::setActiveIfPresent(entry.outfit, false);
}

void PlayerCustomization::DisableAllBalls() {
    for (auto& entry : ballsObj) engine::setActiveIfPresent(entry.ballObj, false);
}
