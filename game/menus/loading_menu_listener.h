#pragma once
// The loading screen: every scene change goes through it. It waits, in real time so a frozen
// game still moves on, then loads the scene it was asked for.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class World;
}

class LoadingMenuListener : public engine::Component {
    MINIGOLF_COMPONENT(LoadingMenuListener)
public:
    enum class SceneType : std::int32_t { MainMenu = 0, Gameplay = 1, CutScene = 2 };

    float loadingDelay = 4.0f;      // s of real time before the next scene
    float loadingGameDelay = 0.2f;  // s, when coming from the level-complete screen
    // Asks the open loading screen to load a scene after its delay.
    static inline engine::Event<SceneType> onLoadingComplete;

    void OnEnable() override;
    void OnDisable() override;
    void OnLoadingComplete(SceneType scene);

    static const char* SceneName(SceneType scene);
    // The request every screen makes after opening LOADING: through the loading screen when
    // one listens, else straight to the scene named by `direct`.
    static void RequestScene(engine::World& world, SceneType scene, const std::string& direct);
    float DelayFor() const;

private:
    engine::Routine LoadAfterDelay(SceneType scene);
};
