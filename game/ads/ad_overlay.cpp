#include "game/ads/ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "game/ads/ad_banners.h"
#include "game/ads/ad_controller.h"
#include "sdk/ads/ad_network.h"
#include "sdk/ads/mobile_ads.h"

namespace {

using engine::GameObject;

// With equal anchors, size is the size of the rectangle; with anchors {0,0} and {1,1} it is added
// to the parent's size, so a zero size fills the parent.
GameObject& uiObject(engine::World& world, const char* name, GameObject* parent, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    GameObject& o = world.createObject(name, parent);
    auto& r = o.transform().ensureRect();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
}

// Position is an offset from the parent's centre with y growing downwards, so the title at -260
// sits above the countdown at 40. The caller sets the text through the returned reference.
engine::ui::Text& label(engine::World& world, const char* name, GameObject* parent, glm::vec2 position, float fontSize) {
    GameObject& o = uiObject(world, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {900.0f, 140.0f});
    auto& t = o.addComponent<engine::ui::Text>();
    t.fontSize = fontSize;
    t.bold = true;
    return t;
}

const char* formatLabel(const sdk::ads::ShowingAd& s) {
    switch (s.format) {
        case sdk::ads::AdFormat::Rewarded: return "Rewarded ad";
        case sdk::ads::AdFormat::RewardedInterstitial: return "Rewarded interstitial ad";
        default: return "Interstitial ad";
    }
}

// Where the SDK puts a banner of this size at this position, as anchor and pivot.
glm::vec2 anchorOf(sdk::ads::AdPosition p) {
    using P = sdk::ads::AdPosition;
    // The first number runs from left to right and the second from top to bottom, so BottomRight
    // gives {1, 1}.
    switch (p) {
        case P::Top: return {0.5f, 0.0f};
        case P::Bottom: return {0.5f, 1.0f};
        case P::TopLeft: return {0.0f, 0.0f};
        case P::TopRight: return {1.0f, 0.0f};
        case P::BottomLeft: return {0.0f, 1.0f};
        case P::BottomRight: return {1.0f, 1.0f};
        case P::Center: return {0.5f, 0.5f};
    }
    // Reached only by a value outside the enumerators, which is then treated as Top.
    return {0.5f, 0.0f};
}

}  // namespace

void AdOverlay::Awake() {
    engine::World& w = world();
    GameObject& root = gameObject();
    root.transform().ensureRect() = engine::RectLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    root.addComponent<engine::ui::Canvas>().sortingOrder = kSortingOrder;

    for (int i = 0; i < 3; ++i) {
        // This position and size are placeholders: ShowBanner sets anchors, pivot and size before
        // the banner is first seen, and only the zero offset stays.
        GameObject& b = uiObject(w, "Banner", &root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 0}, {320, 50});
        auto& image = b.addComponent<engine::ui::Image>();
        image.color = {0.93f, 0.93f, 0.88f, 1.0f};
        GameObject& t = uiObject(w, "Label", &b, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& text = t.addComponent<engine::ui::Text>();
        text.color = {0.2f, 0.2f, 0.2f, 1.0f};
        text.fontSize = 30.0f;
        banners[i] = {&b, &text};
        b.setActive(false);
    }

    GameObject& c = uiObject(w, "Ad Card", &root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    c.addComponent<engine::ui::Image>().color = {0.08f, 0.09f, 0.12f, 0.96f};  // takes every press
    label(w, "Title", &c, {0, -260}, 160.0f).text = "Ad";
    kind = &label(w, "Kind", &c, {0, -100}, 54.0f);
    countdown = &label(w, "Countdown", &c, {0, 40}, 64.0f);
    // Anchor and pivot are both the top right corner, so the offset moves the button 40 inwards
    // and 80 down.
    GameObject& close = uiObject(w, "Close", &c, {1, 0}, {1, 0}, {1, 0}, {-40, 80}, {150, 150});
    close.addComponent<engine::ui::Image>().sprite = "circle";
    auto& button = close.addComponent<engine::ui::Button>();
    GameObject& x = uiObject(w, "Label", &close, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& xText = x.addComponent<engine::ui::Text>();
    xText.text = "Close";
    xText.fontSize = 34.0f;
    xText.color = {0.1f, 0.1f, 0.1f, 1.0f};
    // The network is looked up at each press, and a press without one does nothing.
    button.onClick.addListener([this] {
        if (auto* net = world().findSystem<sdk::ads::AdNetwork>()) net->closeShowingAd();
    });
    card = &c;
    c.setActive(false);
}

void AdOverlay::Update() {
    ShowCard();
    AdController* ads = AdController::instance;
    // The slot order is fixed here: 0 plain, 1 adaptive, 2 native.
    ShowBanner(banners[0], ads ? ads->banners().bannerView.get() : nullptr);
    ShowBanner(banners[1], ads ? ads->banners().adaptiveBannerView.get() : nullptr);
    ShowBanner(banners[2], ads ? ads->banners().nativeBannerView.get() : nullptr);
}

void AdOverlay::ShowCard() {
    auto* net = world().findSystem<sdk::ads::AdNetwork>();
    GameObject* c = card.get();
    if (!c) return;
    bool showing = net && net->showing();
    // Switched only on a change, so the object isn't activated again on every update.
    if (c->activeSelf() != showing) c->setActive(showing);
    if (!showing) return;
    const sdk::ads::ShowingAd& s = *net->showing();
    double watched = net->now() - s.openedAt;
    // Stops at zero once the watch time is over. With watchSeconds 5 and 1.2 s watched, 3.8 s are
    // left.
    double left = std::max(0.0, net->settings().watchSeconds - watched);
    if (auto* k = kind.get()) k->text = formatLabel(s);
    if (auto* t = countdown.get()) {
        // Rounded up so that the count never reads 0 while time remains: 3.8 shows as 4 and 0.2 as
        // 1.
        int seconds = static_cast<int>(std::ceil(left));
        if (s.rewarded) t->text = left > 0.0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned";
        else t->text = left > 0.0 ? std::to_string(seconds) + " s" : "";
    }
}

// The pointer loses its type on the way in and is cast back unchecked, so callers must pass a
// BannerView or null.
void AdOverlay::ShowBanner(BannerSlot& slot, const void* viewPtr) {
    GameObject* o = slot.object.get();
    if (!o) return;
    const auto* view = static_cast<const sdk::ads::BannerView*>(viewPtr);
    bool visible = view && view->IsVisible();
    if (o->activeSelf() != visible) o->setActive(visible);
    if (!visible) return;
    auto& r = o->transform().ensureRect();
    glm::vec2 a = anchorOf(view->position());
    // Using one point for both anchors and the pivot puts the banner flush against its edge or
    // corner and makes sizeDelta its full size.
    r.anchorMin = r.anchorMax = r.pivot = a;
    sdk::ads::AdSize size = view->size();
    // Logical pixels are about three device-independent pixels on a 1080-wide phone.
    float width = size.fullWidth ? world().screenSize().x : static_cast<float>(size.width) * 3.0f;
    // A 320x50 banner becomes 960 by 150. A full-width one takes the screen's width and scales
    // only its height.
    r.sizeDelta = {width, static_cast<float>(size.height) * 3.0f};
    if (auto* l = slot.label.get())
        l->text = size.height == 250 ? "Ad · 300x250" : size.fullWidth ? "Ad · banner (full width)" : "Ad · 320x50";
}
