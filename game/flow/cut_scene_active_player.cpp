/*
 * Prepares a cutscene and starts its timeline. Start hides the shot image, binds the characters
 * and only then plays the director. Binding fills the timeline outputs whose stream names start
 * with "Player" with new copies of the selected character, dresses each copy, and passes the ball
 * it holds on to the stage ball. SkipToEnd works on the same director and needs no binding of its
 * own.
 */
#include "game/flow/cut_scene_active_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/economy/player_customization.h"
#include "game/economy/player_manager.h"
#include "game/flow/gameplay_ui_manager.h"
#include "game/flow/leave_level.h"
#include "game/progress/game_constants.h"

void CutSceneActivePlayer::Start() {
    DisableBanners(false);
    if (GameplayUIManager* hud = GameplayUIManager::instance)
        if (auto* shot = hud->ShotImg.get()) shot->setActive(false);
    engine::PlayableDirector* director = playableDirector.get();
    if (!director) {
        engine::log::error("Cutscene " + gameObject().name() + " has no timeline");
        return;
    }
    // Binding comes before Play so that the timeline starts with its character outputs already
    // filled.
    BindCharacters(*director);
    director->Play();
}

// With an empty gamePlayers list nothing is bound, and the timeline plays with the bindings it
// already has.
void CutSceneActivePlayer::BindCharacters(engine::PlayableDirector& director) {
    if (gamePlayers.empty()) return;
    int index = PlayerManager::currentPlayerIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= gamePlayers.size()) {
        // A selection from a larger catalogue than this cutscene knows: its first character.
        engine::log::warning("Character " + std::to_string(index) + " is not in cutscene " + gameObject().name());
        // The replaced index is also used for the outfit, stick and ball lookups below. With 5
        // characters and a selection of 7, the cutscene shows character 0 in character 0's own
        // selections, not in those of 7.
        index = 0;
    }
    const std::string& character = gamePlayers[static_cast<std::size_t>(index)].path;
    // Climbs to the topmost ancestor, whose name is used only in the log line below.
    engine::GameObject* cutscene = &gameObject();
    while (cutscene->transform().parent()) cutscene = cutscene->transform().parent();
    for (std::size_t output = 0; output < director.outputs.size(); ++output) {
        if (!director.outputs[output].streamName.starts_with("Player")) continue;
        // A new copy is made for each matching output, so two "Player" outputs give two figures.
        // The copy is placed beside this object, under the same parent. A failed instantiation
        // skips that output and the loop goes on.
        engine::GameObject* copy = world().instantiate(character, gameObject().transform().parent());
        if (!copy) continue;
        director.SetGenericBinding(output, copy);
        engine::log::info("playerName" + cutscene->name());
        if (auto* looks = copy->getComponent<PlayerCustomization>()) {
            looks->SetOutFit(GameConstants::GetSelectedOutfit(index));
            looks->SetStick(GameConstants::GetSelectedStick(index));
            looks->SetBall(GameConstants::GetSelectedBall(index));
            // Must follow SetBall, because the material is read from the ball the figure holds at
            // this moment.
            PaintStageBall(director, *looks);
        }
    }
}

void CutSceneActivePlayer::PaintStageBall(engine::PlayableDirector& director, PlayerCustomization& looks) {
    // The ball that rolls into the cup after the swing is the stage's, not the figure's: it
    // takes the material of the ball the figure holds, so the equipped ball is the one seen.
    engine::GameObject* held = looks.currentBall.get();
    // A figure without a held ball, or a ball without a renderer, leaves the stage ball in its own
    // material.
    auto* heldLook = held ? held->getComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    if (!heldLook) return;
    // The name must match "Ball" exactly, unlike the prefix test for characters. Every output of
    // that name with a source and a renderer is painted.
    for (const auto& output : director.outputs) {
        if (output.streamName != "Ball") continue;
        if (engine::GameObject* stageBall = output.source.get())
            if (auto* look = stageBall->getComponent<engine::MeshRenderer>()) look->setMaterial(heldLook->material());
    }
}

// The director is stopped first and then evaluated at its full duration, so the timeline lands on
// its end state and does not play on from there.
void CutSceneActivePlayer::SkipToEnd() {
    engine::PlayableDirector* director = playableDirector.get();
    if (!director) return;
    director->Stop();
    director->Evaluate(director->duration);
}
