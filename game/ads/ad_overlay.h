#pragma once
// Draws what the simulated network puts on screen: a full-screen "Ad" card with a countdown
// and a close button while an ad shows (it takes every press, so nothing of the game can be
// pressed through it), and each visible banner as a labelled rectangle at its position.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"

class AdOverlay : public engine::Component {
    MINIGOLF_COMPONENT(AdOverlay)
public:
    static constexpr int kSortingOrder = 100;  // over every screen, dialog and toast

    void Awake() override;
    void Update() override;

private:
    struct BannerSlot {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::ui::Text> label;
    };
    void ShowCard();
    void ShowBanner(BannerSlot& slot, const void* viewPtr);

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::ui::Text> countdown;
    engine::Ref<engine::ui::Text> kind;
    BannerSlot banners[3];
};
