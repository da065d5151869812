#pragma once
// Starts the engine's cloud services under an environment name and tells the content when
// they are ready; the engine's analytics route depends on them.
#include <string>

#include "engine/content/content_event.h"
#include "engine/core/component.h"

class GameService : public engine::Component {
    MINIGOLF_COMPONENT(GameService)
public:
    std::string environment = "production";
    engine::content::ContentEvent OnInitializeComplete;

    void Start() override;
};
