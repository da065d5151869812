#pragma once
// The level list: one entry per slot, locked until the slot is unlocked, the highest
// unlocked one selected and scrolled to the middle; the sky behind changes as it scrolls.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/ui_elements.h"

// One entry of the list.
struct LevelLock {
    engine::Ref<engine::ui::Button> LevelBtn;
    engine::Ref<engine::GameObject> LockImage;
    engine::Ref<engine::GameObject> SelectedImage;
};

class LevelHandler : public engine::Component {
    MINIGOLF_COMPONENT(LevelHandler)
public:
    int levelNum = 0;                  // the slot pressed last
    std::vector<std::string> skyMat;   // sky materials from the bottom of the list to the top
    engine::Ref<engine::MeshRenderer> skymeshRenderer;
    std::vector<LevelLock> levels;     // entry i is slot i
    int currentLevel = 0;              // the highest unlocked slot
    engine::Ref<engine::ui::ScrollRect> scroller;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // An unlocked slot starts after a static ad; a locked one asks for a rewarded ad.
    void LoadLevel(int levelNo);
    void LevelStatusUpdate();
    // A rewarded ad asked for by a locked slot paid out: unlocks that slot and makes it the
    // level to play.
    void GaveReward();
    // The ad was closed early or none could be shown: the slot stays locked.
    void NoRewardedAd();
    void CancelRewardedAd();

    // Which sky material a vertical scroll position shows.
    static int SkyIndex(float verticalPosition);

private:
    void MarkUnlocked();
    void SelectAndCentre();
    bool warnedSky_ = false;
    bool unlockPending_ = false;  // a locked slot asked for a rewarded ad whose outcome has not come
    std::string sceneSky_;  // the borrowed scene sky's own material, given back on closing
};
