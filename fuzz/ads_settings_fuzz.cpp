// The simulated ad network's settings document: parsed, applied to a network, then the network
// initialised and asked for each kind of ad on a world's virtual clock, every loaded one shown.
// A document is used or refused with the defaults; whatever it asks for, the network answers
// on its clock without crashing or hanging.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "fuzz/fuzz_support.h"
#include "sdk/ads/ad_network.h"
#include "sdk/ads/ad_network_settings.h"
#include "sdk/ads/mobile_ads.h"

namespace {

void frames(engine::VirtualClock& clock, engine::World& world, int n) {
    for (int i = 0; i < n; ++i) {
        clock.advance(0.1);
        world.tick();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzz_support::quietLog();
        return true;
    }();
    (void)quiet;
    using namespace sdk::ads;
    SettingsParse parsed = parseNetworkSettings(std::string(reinterpret_cast<const char*>(data), size));
    engine::VirtualClock clock;
    engine::World world{clock};
    AdNetwork& network = world.system<AdNetwork>();
    network.configure(parsed.settings);
    MobileAds::Initialize(network, [](const InitializationStatus&) {});
    auto interstitial = std::make_shared<InterstitialAd>(network, "interstitial");
    auto rewarded = std::make_shared<RewardedAd>(network, "rewarded");
    auto banner = BannerView::Create(network, "banner", AdSize::Banner(), AdPosition::Bottom);
    std::shared_ptr<RewardedInterstitialAd> rewardedInterstitial;
    interstitial->LoadAd({});
    rewarded->LoadAd({});
    banner->LoadAd({});
    RewardedInterstitialAd::LoadAd(network, "rewarded-interstitial", {},
                                   [&](std::shared_ptr<RewardedInterstitialAd> ad, const std::optional<AdError>&) {
                                       rewardedInterstitial = std::move(ad);
                                   });
    frames(clock, world, 30);
    if (interstitial->IsLoaded()) interstitial->Show();
    if (rewarded->IsLoaded()) rewarded->Show();
    frames(clock, world, 30);
    if (rewardedInterstitial && rewardedInterstitial->IsLoaded()) rewardedInterstitial->Show([](const Reward&) {});
    frames(clock, world, 30);
    interstitial->Destroy();
    rewarded->Destroy();
    return 0;
}
