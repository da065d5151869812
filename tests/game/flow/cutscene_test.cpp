/*
 * Checks how a cutscene is chosen, cast and left. The choice is a pure function of the highest
 * unlocked slot, while the scene tests pass it on through the static cutsceneType, which has to be
 * set before the Cutscene scene is entered. When the timeline ends or is skipped, the loading
 * screen leads on to the level. The casting tests build a small stage by hand, with a director
 * whose outputs CutSceneActivePlayer fills from the selected character, outfit and ball.
 */
#include <gtest/gtest.h>

#include "engine/anim/timeline.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/economy/player_customization.h"
#include "game/economy/player_manager.h"
#include "game/flow/cut_scene_active_player.h"
#include "game/levels/cutscene_manager.h"
#include "tests/game/flow/flow_world.h"

namespace {

using testing_support::FlowTest;
using T = CutsceneManager::CutsceneType;

TEST(CutsceneChoice, AlternatesWithTheParityOfTheHighestUnlockedSlot) {
    struct Case {
        int highest;
        T start;
        T win;
    };
    // Even slots give START and WIN, odd ones STARTA and WINA. Slot 0 counts as even, so a new
    // player with just the first level gets the plain pair.
    for (Case c : {Case{0, T::START, T::WIN}, Case{3, T::STARTA, T::WINA}, Case{4, T::START, T::WIN},
                   Case{5, T::STARTA, T::WINA}}) {
        EXPECT_EQ(CutsceneManager::StartCutsceneFor(c.highest), c.start) << c.highest;
        EXPECT_EQ(CutsceneManager::WinCutsceneFor(c.highest), c.win) << c.highest;
    }
    EXPECT_EQ(CutsceneManager::TemplatePath(T::STARTA), "Cutscenes/STARTA");
    EXPECT_EQ(CutsceneManager::TemplatePath(T::WINA), "Cutscenes/WINA");
}

struct Cutscenes : FlowTest {};

TEST_F(Cutscenes, PlayFromTheMainMenuStartsTheCutsceneOfTheParityThenTheLevel) {
    // Slots 0 to 3 are unlocked so that the highest is 3, which is odd and therefore selects
    // STARTA. The same 3 is expected as the level to play at the end.
    for (int slot = 0; slot <= 3; ++slot) GameConstants::SetLevelUnlocked(slot);
    ASSERT_TRUE(game.enter("MenuScene"));
    game.tap("MAINMENU/Play");
    EXPECT_EQ(CutsceneManager::cutsceneType, T::STARTA) << "highest unlocked 3";
    // Real delays separate the stages: about four seconds of loading, then the timeline, then
    // loading again. Checking the scene name before the first wait is over would still see the
    // menu.
    game.t.seconds(4.1);
    ASSERT_EQ(game.world().activeSceneName(), "Cutscene");
    EXPECT_NE(game.world().find("STARTA"), nullptr);
    EXPECT_NE(game.world().find("STARTA/Sam"), nullptr) << "the character joins the cutscene";
    game.t.seconds(4.7);  // the timeline ends on its end object, which goes on to the level
    EXPECT_EQ(screen(), "LOADING");
    game.t.seconds(4.1);
    EXPECT_EQ(game.world().activeSceneName(), "Gameplay");
    EXPECT_EQ(GameConstants::GetLevelToPlay(), 3);
}

TEST_F(Cutscenes, TheSkipControlEndsTheCutsceneAtOnce) {
    ASSERT_TRUE(game.enter("MenuScene"));
    // The scene picks its template from this static, so it is set before entering. The skip button
    // is then found under START, the name of the spawned template.
    CutsceneManager::cutsceneType = T::START;
    ASSERT_TRUE(game.enter("Cutscene"));
    game.tap("START/Skip Control/Skip");
    EXPECT_EQ(screen(), "LOADING");
}

TEST_F(Cutscenes, EveryPlayerOutputGetsItsOwnDressedCopyOfTheSelectedCharacter) {
    PlayerManager::currentPlayerIndex = 0;
    GameConstants::SetSelectedOutfit(0, 2);
    GameConstants::SetSelectedBall(0, 3);
    engine::World& world = game.world();
    engine::GameObject& root = world.createObject("Stage");
    engine::GameObject& holder = world.createObject("Director", &root);
    engine::GameObject& stageBall = world.createObject("Ball", &root);
    {
        // Fields are filled in while the construction scope is open, because the components start
        // up once it closes. Without it CutSceneActivePlayer would start with no director and no
        // characters.
        engine::World::ConstructionScope scope(world);
        stageBall.addComponent<engine::MeshRenderer>().setMaterial("ball_white");
        auto& director = holder.addComponent<engine::PlayableDirector>();
        // Outputs 0 and 2 are player outputs and start unbound, output 1 is a different kind and
        // must stay null, and output 3 already holds the stage's ball.
        director.outputs = {{"Player", nullptr}, {"Camera", nullptr}, {"Player Shadow", nullptr}, {"Ball", &stageBall}};
        auto& player = holder.addComponent<CutSceneActivePlayer>();
        player.playableDirector = &director;
        player.gamePlayers = {{"Characters/Sam"}, {"Characters/Kiki"}};
    }
    game.t.frames(1);
    auto& director = *holder.getComponent<engine::PlayableDirector>();
    engine::GameObject* first = director.GetGenericBinding(0);
    engine::GameObject* second = director.GetGenericBinding(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Sharing one copy would make the player and its shadow the same object, so the two bindings
    // must differ.
    EXPECT_NE(first, second);
    EXPECT_EQ(director.GetGenericBinding(1), nullptr) << "other outputs stay as they were";
    for (engine::GameObject* copy : {first, second}) {
        EXPECT_EQ(copy->transform().parent(), &root) << "a child of the cutscene's root";
        auto* looks = copy->getComponent<PlayerCustomization>();
        ASSERT_NE(looks, nullptr);
        // Outfit 2 was selected above, so its object is on and outfit 0 is off. Ball 3 must
        // likewise be both the current ball and visible.
        EXPECT_TRUE(looks->Outfits[2].outfit->activeSelf());
        EXPECT_FALSE(looks->Outfits[0].outfit->activeSelf());
        EXPECT_EQ(looks->currentBall.get(), looks->ballsObj[3].ballObj.get());
        EXPECT_TRUE(looks->ballsObj[3].ballObj->activeSelf());
    }
    EXPECT_EQ(stageBall.getComponent<engine::MeshRenderer>()->material(), "ball_yellow")
        << "the ball rolling into the cup is the equipped one";
    EXPECT_TRUE(director.isPlaying());
}

TEST_F(Cutscenes, ASelectionBeyondTheCutscenesCharactersFallsBackToTheFirst) {
    // Two characters are listed, so 0 and 1 are the valid indexes and 7 lies past the end. The
    // output must still receive a character rather than stay null.
    PlayerManager::currentPlayerIndex = 7;
    engine::World& world = game.world();
    engine::GameObject& holder = world.createObject("Director");
    {
        engine::World::ConstructionScope scope(world);
        auto& director = holder.addComponent<engine::PlayableDirector>();
        director.outputs = {{"Player", nullptr}};
        auto& player = holder.addComponent<CutSceneActivePlayer>();
        player.playableDirector = &director;
        player.gamePlayers = {{"Characters/Sam"}, {"Characters/Kiki"}};
    }
    game.t.frames(1);
    EXPECT_NE(holder.getComponent<engine::PlayableDirector>()->GetGenericBinding(0), nullptr);
    // The index is static and ResetFlowStatics does not touch it, so it is put back here to keep 7
    // from leaking into later tests.
    PlayerManager::currentPlayerIndex = 0;
}

}  // namespace
