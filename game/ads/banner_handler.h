#pragma once
// Banner areas: each screen's marker says which banner belongs to it; the persistent backdrop
// handler turns those requests into banner shows and hides.
#include <cstdint>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"

class BannerBackgroundHandler : public engine::Component {
    MINIGOLF_COMPONENT(BannerBackgroundHandler)
public:
    enum class BannerType : std::int32_t { Standard = 0, Native = 1, Adaptive = 2 };

    static inline engine::PerWorld<BannerBackgroundHandler*> instance{nullptr};
    engine::Ref<engine::GameObject> standardBannerUI;
    engine::Ref<engine::GameObject> NativeBannerUI;
    bool staticallyInstanced = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateBanner(BannerType type);
    void DisableBanner(BannerType type);
    // A level has started: the standard and native banners of the menus go.
    void LeaveMenuBanners();
};

class BannerHandler : public engine::Component {
    MINIGOLF_COMPONENT(BannerHandler)
public:
    using BannerType = BannerBackgroundHandler::BannerType;
    static inline engine::Event<BannerType> OnUpdateBannerBg;
    static inline engine::Event<BannerType> OnDisableBanner;
    BannerType type = BannerType::Standard;

    void Start() override { OnUpdateBannerBg.raise(type); }

    // What a screen leaving a banner area calls: the backdrop hides that kind.
    static void Disable(BannerType kind) {
        if (OnDisableBanner.hasListeners()) OnDisableBanner.raise(kind);
    }
};

// Spawns the ad object once per app run.
class LoadAdsController : public engine::Component {
    MINIGOLF_COMPONENT(LoadAdsController)
public:
    static inline engine::PerWorld<bool> isSpawned{false};
    engine::content::TemplateRef AdsPrefab;

    void Awake() override;
};
