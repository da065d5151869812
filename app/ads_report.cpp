/*
 * Changes the simulated ad network while the game runs, and reports the state of that network and
 * of the game's ad code as JSON. adsCommand checks a value first and then writes it into the
 * settings held by the world's AdNetwork, so a change stays in force for later commands.
 * describeAds reads the network through the world and the game's side through
 * AdController::instance, so it has to cope with either one being absent.
 */
#include "app/ads_report.h"

#include <charconv>
#include <cmath>

#include "app/protocol_text.h"
#include "engine/core/world.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ad_banners.h"
#include "game/ads/ad_controller.h"
#include "game/ads/ad_full_screen.h"
#include "sdk/ads/ad_network.h"
#include "sdk/ads/mobile_ads.h"
#include "engine/core/number_text.h"

namespace app {

using nlohmann::json;

namespace {

// True when the whole text is one finite number from lo to hi, both included. Comparing end with
// the end of the text refuses leftovers, so "0.5x" fails even though it starts with a number. On
// false, out may already hold the refused number, so callers use it only after true.
bool parseNumber(const std::string& text, double lo, double hi, double& out) {
    auto [end, ec] = engine::parseDouble(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= lo && out <= hi;
}

constexpr const char* kUsage =
    "usage: ads fill F | ads network on|off | ads user watch|close|fail | ads latency SECONDS | "
    "ads showfail F | ads duplicates F";

// A format's gate as the state reports it: seconds until it is due (0 when due).
json gate(const AdController& ads, double stamp) {
    // kNever is a marker and not a time, so it is answered before the sum below can use it.
    if (stamp == AdController::kNever) return 0.0;
    // With a stamp of 100, a delay of 30 and a clock at 110 this gives 20; at 140 the sum is -10
    // and is reported as 0.
    return std::max(0.0, stamp + ads.showAdDelay - ads.Now());
}

json banner(const std::shared_ptr<sdk::ads::BannerView>& view) {
    if (!view) return nullptr;
    // A full-width banner reports 0 as its width, whatever number its size holds.
    return json{{"loaded", view->IsLoaded()}, {"visible", view->IsVisible()},
                {"position", sdk::ads::positionName(view->position())},
                {"size", {view->size().fullWidth ? 0 : view->size().width, view->size().height}}};
}

}  // namespace

json adsCommand(engine::World& world, const std::vector<std::string>& words) {
    // The command word counts too, so this asks for a setting and one value, and it makes the
    // indexing below valid.
    if (words.size() != 3) return protocol::errorAnswer(kUsage);
    auto& network = world.system<sdk::ads::AdNetwork>();
    auto& s = network.mutableSettings();
    const std::string& setting = words[1];
    const std::string& value = words[2];
    double number = 0.0;
    auto everyFormat = [&](auto apply) {
        for (auto& f : s.formats) apply(f);
    };
    if (setting == "fill" || setting == "showfail" || setting == "duplicates") {
        // The range check comes before the write, so a refused value leaves the settings as they
        // were.
        if (!parseNumber(value, 0.0, 1.0, number)) return protocol::errorAnswer("ads " + setting + " needs a number from 0 to 1");
        // Fill and show-failure rates are kept per format and set alike on all of them; the
        // duplicate rate is a single value for the whole network.
        if (setting == "fill") everyFormat([&](sdk::ads::FormatBehaviour& f) { f.fillRate = number; });
        else if (setting == "showfail") everyFormat([&](sdk::ads::FormatBehaviour& f) { f.showFailureRate = number; });
        else s.duplicateCallbackRate = number;
    } else if (setting == "latency") {
        if (!parseNumber(value, 0.0, 3600.0, number)) return protocol::errorAnswer("ads latency needs seconds from 0 to 3600");
        // Equal bounds leave no spread: after "ads latency 2" both are 2 in each format.
        everyFormat([&](sdk::ads::FormatBehaviour& f) { f.latencyMin = f.latencyMax = number; });
    } else if (setting == "network") {
        if (value != "on" && value != "off") return protocol::errorAnswer("ads network needs on or off");
        network.setOnline(value == "on");
    } else if (setting == "user") {
        if (value == "watch") s.user = sdk::ads::UserChoice::Watch;
        else if (value == "close") s.user = sdk::ads::UserChoice::Close;
        else if (value == "fail") s.user = sdk::ads::UserChoice::Fail;
        else return protocol::errorAnswer("ads user needs watch, close or fail");
    } else {
        return protocol::errorAnswer("unknown ads setting " + protocol::quoted(setting) + "; " + kUsage);
    }
    return json{{"ok", true}};
}

json describeAds(engine::World& world) {
    auto* network = world.findSystem<sdk::ads::AdNetwork>();
    AdController* ads = AdController::instance;
    if (!ads) return nullptr;
    json out;
    // The && binds tighter than the ?:, so a world without the network system reads as "off".
    out["network"] = network && network->online() ? "on" : "off";
    out["internet"] = AdConstants::GetInternetStatus();
    out["canShowAds"] = ads->canShowAds;
    out["canShowBanner"] = ads->canShowBanner;
    out["lowEndDevice"] = AdConstants::isLowEndDevice.load();
    out["limitAds"] = AdConstants::limitAds.load();
    // Each pointer is tested before IsLoaded(), so a format with no ad object reports false.
    out["loaded"] = {{"static", ads->formats().staticAd && ads->formats().staticAd->IsLoaded()},
                     {"interstitial", ads->formats().interstitialAd && ads->formats().interstitialAd->IsLoaded()},
                     {"rewarded", ads->formats().rewardedAd && ads->formats().rewardedAd->IsLoaded()},
                     {"rewardedInterstitial", ads->formats().rewardedInterstitialAd && ads->formats().rewardedInterstitialAd->IsLoaded()}};
    out["rewardedAvailable"] = ads->IsRewardedAdAvailable();
    out["gates"] = {{"static", gate(*ads, ads->formats().currentTime_Static)},
                    {"interstitial", gate(*ads, ads->formats().currentTime_Interstitial)},
                    {"rewarded", gate(*ads, ads->formats().currentTime_Rewarded)},
                    {"rewardedInterstitial", gate(*ads, ads->formats().currentTime_RewardedInterstitial)}};
    out["curAdType"] = ads->cur_AdType == AdController::AdType::STATIC ? "STATIC" : "INTERSTITIAL";
    out["rewardPending"] = ads->RewardedRequestPending();
    json showing = nullptr;
    if (network && network->showing()) {
        const auto& s = *network->showing();
        // The age of the ad on screen, taken from the network's own clock, which must be the one
        // that stamped openedAt.
        showing = {{"format", sdk::ads::formatName(s.format)}, {"rewarded", s.rewarded},
                   {"seconds", network->now() - s.openedAt}};
    }
    out["showing"] = showing;
    out["banners"] = {{"standard", banner(ads->banners().bannerView)},
                      {"adaptive", banner(ads->banners().adaptiveBannerView)},
                      {"native", banner(ads->banners().nativeBannerView)}};
    return out;
}

}  // namespace app
