#pragma once
// The self-running house-ad image widget: rotates through promotions of games that are not
// installed and opens the store page of the one showing when tapped.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"
#include "game/services/cross_promotion.h"

struct CustomAdWidget {
    std::string adRender;  // sprite name
    std::string bundleId;
    std::string appId;
};

class AdWidget : public engine::Component {
    MINIGOLF_COMPONENT(AdWidget)
public:
    static inline engine::PerWorld<int> customWidetSequence{0};
    static constexpr float kShowSeconds = 60.0f;  // real time each promotion stays

    bool isCustomWidget = false;
    std::vector<CustomAdWidget> customAds;
    engine::Ref<engine::ui::Image> renderImage;
    engine::Ref<engine::ui::Button> clickableButton;
    engine::Ref<engine::GameObject> adLogo;
    engine::Ref<engine::GameObject> downloadButton;
    std::vector<CrossPromoCreater::Data> crossPromos;
    std::string appId;

    void Start() override;
    void DownloadButtonClicked();
    void EnableDisbaleBanner(bool active) { gameObject().setActive(active); }

private:
    engine::Routine Rotate();
    // The next entry to show, skipping installed games; false when every game is installed.
    bool PickNext();
    void ShowParts(bool shown);
};
