#pragma once
// One character's catalogue: its outfits, sticks and balls with how each is unlocked, and the
// operations that dress the figure carrying it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"

class PlayerCustomization : public engine::Component {
    MINIGOLF_COMPONENT(PlayerCustomization)
public:
    enum class PurchaseMethod : std::int32_t { RewardedAd = 0, Coins = 1 };

    struct PlayerOutfits {
        PurchaseMethod purchaseMethod = PurchaseMethod::RewardedAd;
        engine::Ref<engine::GameObject> outfit;  // the outfit's model on the figure
        int outfitPrice = 100;                    // coins
        int totalAdCounts = 1;                    // rewarded ads to watch
    };
    struct PlayerSticks {
        PurchaseMethod purchaseMethod = PurchaseMethod::RewardedAd;
        std::string stickTex;  // the material the stick wears
        int stickPrice = 100;
        int totalAdCounts = 1;
    };
    struct PlayerBalls {
        PurchaseMethod purchaseMethod = PurchaseMethod::RewardedAd;
        std::string ballTex;
        int ballPrice = 100;
        int totalAdCounts = 1;
    };
    struct Balls {
        PurchaseMethod purchaseMethod = PurchaseMethod::RewardedAd;
        engine::Ref<engine::GameObject> ballObj;  // the ball's model
        int ballPrice = 100;
        int totalAdCounts = 1;
    };

    bool updateOnAwake = false;  // dress the figure from the stored selection when created
    std::vector<PlayerOutfits> Outfits;
    std::vector<PlayerSticks> sticks;
    engine::Ref<engine::MeshRenderer> stickMaterial;  // the stick model whose material is swapped
    std::vector<PlayerBalls> balls;                   // carried by the content, not read
    std::string ballMaterial;
    std::vector<Balls> ballsObj;  // the balls in use, one model per entry
    engine::Ref<engine::GameObject> currentBall;

    void Awake() override;

    // Indices past the end of a list are ignored, so a save from a larger catalogue keeps the
    // look that shows.
    void SetOutFit(int index);
    void SetStick(int index);
    void SetBall(int index);
    // Null past the end of the list.
    const PlayerOutfits* GetCurrentPlayerOutfit(int index) const;
    const PlayerSticks* GetCurrentPlayerStick(int index) const;
    const Balls* GetCurrentBall(int index) const;
    void DisableAllOutfits();
    void DisableAllBalls();

    // Dresses the figure in the stored outfit, stick and ball of that character.
    void DressAsStored(int playerIndex);
};
