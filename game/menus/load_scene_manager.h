#pragma once
// The start-up scene's loader: hands over to the scene it names after a delay, and tells how
// far along the wait is, for the loading bar.
#include <string>

#include "engine/core/component.h"

class LoadSceneManager : public engine::Component {
    MINIGOLF_COMPONENT(LoadSceneManager)
public:
    float delay = 3.0f;
    std::string sceneName = "MainMenu";

    void Start() override;
    void LoadScene();
    // 0 when the wait starts, 1 when the next scene loads (and before Start, 0).
    float progress() const;

private:
    double startedAt_ = -1.0;  // scaled seconds, as the delayed call counts
};
