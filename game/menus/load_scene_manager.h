#pragma once
// The start-up scene's loader: hands over to the scene it names after a delay.
#include <string>

#include "engine/core/component.h"

class LoadSceneManager : public engine::Component {
    MINIGOLF_COMPONENT(LoadSceneManager)
public:
    float delay = 3.0f;
    std::string sceneName = "MainMenu";

    void Start() override;
    void LoadScene();
};
