#pragma once
// House ads for our other games: the cards (one content asset per game), the manager that
// rotates them, and the full-screen promotion dialog that stands in for a missing ad.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"

// One promoted game. Pictures are sprite names of the UI's generated sprites.
class CrossPromoCreater : public engine::Component {
    MINIGOLF_COMPONENT(CrossPromoCreater)
public:
    std::string game_id;
    std::string game_Title;
    std::string game_Discription;
    std::string bundle_Id;
    std::string ios_GameID;
    float ratings_Android = 0.0f;
    float ratings_IOS = 0.0f;
    bool isRewarded = false;
    std::string sprite_Icon;
    std::string sprite_Icon_IOS;
    std::string sprite_BG;
    std::string sprite_Promo;
    std::string sprite_button;
    std::string adVideo;
    glm::vec4 tint{1.0f};  // the card's colour, so each game looks its own

    // The card's data, without the object it came in.
    struct Data {
        std::string game_id, game_Title, game_Discription, bundle_Id, ios_GameID;
        float ratings_Android = 0.0f, ratings_IOS = 0.0f;
        bool isRewarded = false;
        std::string sprite_Icon, sprite_Icon_IOS, sprite_BG, sprite_Promo, sprite_button, adVideo;
        glm::vec4 tint{1.0f};
    };
    Data data() const;
};

class CrossPromoManager : public engine::Component {
    MINIGOLF_COMPONENT(CrossPromoManager)
public:
    static inline engine::PerWorld<CrossPromoManager*> instance{nullptr};
    static inline engine::PerWorld<int> seq_CrossPromo{0};
    static inline const std::string kCardsFolder = "Cross Promotions/Cards";
    static inline const std::string kDialogTemplate = "Cross Promotions/Prefabs/OrvuCrossPromotions";

    std::vector<CrossPromoCreater::Data> crossPromos;
    bool fetchOnStart = false;  // the content's call of FetchCrossPromos
    engine::Ref<engine::GameObject> CPObbject;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void FetchCrossPromos();
    void ShowCrossPromo(bool isRewarded);
    void ShowCrossPromotion(bool isRewarded) { ShowCrossPromo(isRewarded); }
    void DestroyCrossPromotion();
    const std::vector<CrossPromoCreater::Data>& GetCrossPromotions() const { return crossPromos; }
};

class CrossPromotionDialog : public engine::Component {
    MINIGOLF_COMPONENT(CrossPromotionDialog)
public:
    // Raised when the dialog closes: true for a rewarded one. The ad framework turns it into
    // its reward event, or into the closed event of the ad the dialog stood in for.
    static inline engine::Event<bool> onPromotionClosed;
    // Raised by HideNativeBanner: the ad framework hides its native banner.
    static inline engine::Event<> onHideNativeBanner;
    static constexpr int kCountdownFrom = 5;  // the texts read 5 to 0: six seconds

    engine::Ref<engine::ui::Image> crossPromoBG;
    engine::Ref<engine::ui::Image> img_BG;
    engine::Ref<engine::ui::Image> img_Icon;
    engine::Ref<engine::ui::Text> txt_Title;
    engine::Ref<engine::ui::Text> txt_Discription;
    engine::Ref<engine::ui::Button> btn_Get;
    engine::Ref<engine::ui::Button> btn_Cross;
    engine::Ref<engine::ui::Button> btn_cross_Menu;
    engine::Ref<engine::ui::Image> crossImage;
    engine::Ref<engine::GameObject> closeText;
    engine::Ref<engine::GameObject> giftIcon;
    engine::Ref<engine::ui::Text> rewardedTimer;
    bool isRewarded = false;
    engine::Ref<engine::GameObject> crossPromoObj;
    std::string bundleId;
    std::string appID;

    void SetCrossPromotion(const CrossPromoCreater::Data& card);
    void GetGame();
    void CloseAd();
    void HideNativeBanner() {
        if (onHideNativeBanner.hasListeners()) onHideNativeBanner.raise();
    }
    bool countingDown() const { return countingDown_; }

private:
    engine::Routine RewardedCountdown();
    void SetClosable(bool closable);
    bool countingDown_ = false;
};
