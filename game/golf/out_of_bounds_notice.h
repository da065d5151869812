#pragma once
// The short notice that a ball which left the course cost a shot, shown while the ball is
// on its way back to the start. The content keeps the notice hidden until then.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class OutOfBoundsNotice : public engine::Component {
    MINIGOLF_COMPONENT(OutOfBoundsNotice)
public:
    engine::Ref<engine::GameObject> notice;
    float showSeconds = 1.5f;  // seconds the notice stays up

    void OnEnable() override;
    void OnDisable() override;
    void Show();

private:
    engine::Routine HideAfter(float seconds, int showing);

    // A second exit while the notice is up keeps it up for its own full time.
    int shows_ = 0;
};
