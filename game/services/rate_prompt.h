#pragma once
// The rating prompt: the RATEUS screen's star dialog and the store review it leads to.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"

// "RATE_KEY": 1 (default) while the player has not rated, 0 once they have. The ad
// framework's AdConstants reads and writes it; while an ad controller lives it installs
// `onAppRated` (store 0 and drop the standard banner), and the rating screen calls that.
inline const std::string kRateKey = "RATE_KEY";
inline engine::PerWorld<std::function<void()>> onAppRated{nullptr};
// Without an ad framework the key is still stored, so the prompt does not come back.
void RecordAppRated();

// Runs the store's in-app review; a companion of the ad controller.
class InappReviewManager : public engine::Component {
    MINIGOLF_COMPONENT(InappReviewManager)
public:
    static inline engine::PerWorld<InappReviewManager*> instance{nullptr};
    void Awake() override;
    void OnDestroy() override;
    void showRateMenu();
    void requireRate();

private:
    engine::Routine RequireRateRoutine();
};

class NativeAndroidRateDialogListener : public engine::Component {
    MINIGOLF_COMPONENT(NativeAndroidRateDialogListener)
public:
    glm::vec4 passiveStar{0.75f, 0.77f, 0.82f, 1.0f};  // colour of an unselected star
    glm::vec4 activeStar{1.0f, 0.82f, 0.25f, 1.0f};    // colour of a selected star
    engine::Ref<engine::ui::Text> title;
    std::vector<engine::Ref<engine::ui::Image>> stars;
    engine::Ref<engine::GameObject> finalPanel;
    engine::Ref<engine::ui::Button> rateButton;
    engine::Ref<engine::ui::Button> exitButton;
    int index = 0;
    static inline engine::PerWorld<std::string> productName{"Minigolf"};

    void Start() override;
    // Each star's button passes its own object's name, its 0-based position.
    void starsClicked(const std::string& starName);
    void rateInStoreClicked();
    void laterBtnClicked();
};

// The iOS variant: pauses the game behind a loading text that gives way to an OK text.
class IOSRateMenuSupportManager : public engine::Component {
    MINIGOLF_COMPONENT(IOSRateMenuSupportManager)
public:
    engine::Ref<engine::GameObject> txt_Loading;
    engine::Ref<engine::GameObject> txt_Ok;
    float timer = 1.0f;  // seconds, counted down at 1.2 times real time

    void Start() override;
    void Update() override;
    void okButtonCLicked();
};
