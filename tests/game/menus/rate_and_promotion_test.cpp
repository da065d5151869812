// The rating prompt and the house ads on the shipped content.
#include <gtest/gtest.h>

#include "game/ads/ad_constants.h"
#include "game/services/ad_widget.h"
#include "game/services/cross_promotion.h"
#include "game/services/rate_prompt.h"
#include "sdk/store/store.h"
#include "tests/game/ads/ad_world.h"
#include "tests/game/menus/menu_world.h"

namespace {

struct RateAndPromotion : ::testing::Test {
    testing_support::MenuWorld m{MINIGOLF_CONTENT_DIR};

    // The review manager goes in before the prompt is instantiated, and one frame runs so that the
    // prompt has started when the caller looks at it. ASSERT_NE leaves only this helper, so after
    // a failed instantiation the calling test still runs on.
    void openRateScreen() {
        m.world().createObject("Ad Controller").addComponent<InappReviewManager>();
        ASSERT_NE(m.world().instantiate("Menus/RATEUS"), nullptr);
        m.t.frames(1);
    }
    // Gives null when nothing is at the path, so a test can assert on the button before reading
    // its state.
    engine::ui::Button* button(const std::string& path) {
        auto* object = m.world().find(path);
        return object ? object->getComponent<engine::ui::Button>() : nullptr;
    }
};

TEST_F(RateAndPromotion, FiveStarsGoToTheStoreReviewAndTheRatingIsRemembered) {
    openRateScreen();
    EXPECT_EQ(m.world().time().timeScale(), 0.0f) << "the prompt freezes the game";
    ASSERT_NE(button("RATEUS/Box/Rate"), nullptr);
    EXPECT_FALSE(button("RATEUS/Box/Rate")->interactable) << "no star chosen yet";
    // The star objects are numbered from zero: 1 is two stars, 4 is five and 2 is three.
    m.tap("RATEUS/Box/Stars/1");
    m.tap("RATEUS/Box/Stars/4");  // only the last choice counts
    EXPECT_TRUE(m.showing("RATEUS/Box/Final Panel"));
    m.tap("RATEUS/Box/Rate");
    // The game's time scale is zero here, so a wait in scaled time would never end; 0.2 s leaves
    // room for the real-time tenth.
    m.t.seconds(0.2);  // the review waits a tenth of a second of real time
    EXPECT_EQ(sdk::store::Store::reviewsLaunched.value(), 1);
    // Reading with a default of 1 makes a missing key look like "ask again", so a 0 proves that
    // the rating was really written.
    EXPECT_EQ(m.store->getInt("RATE_KEY", 1), 0);
    EXPECT_FALSE(AdConstants::shouldDisplayRateMenu());
    EXPECT_FALSE(m.showing("RATEUS"));
    EXPECT_EQ(m.world().time().timeScale(), 1.0f);
}

TEST_F(RateAndPromotion, ThreeStarsCloseThePromptAndItComesBack) {
    openRateScreen();
    m.tap("RATEUS/Box/Stars/4");
    // Going from five stars down to three has to take back the Final Panel that the first tap
    // brought up.
    m.tap("RATEUS/Box/Stars/2");
    EXPECT_FALSE(m.showing("RATEUS/Box/Final Panel"));
    m.tap("RATEUS/Box/Rate");
    m.t.seconds(0.2);
    EXPECT_EQ(sdk::store::Store::reviewsLaunched.value(), 0);
    EXPECT_EQ(m.store->getInt("RATE_KEY", 1), 1);
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
    EXPECT_FALSE(m.showing("RATEUS"));
}

// Adds a running CrossPromoManager to the rating fixture and records each closed promotion with
// its rewarded flag. The rotation counter is set to zero first, so the order of the cards does not
// depend on what ran before.
struct Promotions : RateAndPromotion {
    CrossPromoManager* manager = nullptr;
    std::vector<bool> closed;
    Promotions() {
        CrossPromoManager::seq_CrossPromo = 0;
        auto& object = m.world().createObject("Ad Controller");
        // The object stays inactive while it is put together, so fetchOnStart is already set when
        // the component wakes up.
        object.setActive(false);
        object.addComponent<CrossPromoManager>().fetchOnStart = true;
        object.setActive(true);
        manager = CrossPromoManager::instance;
        m.t.frames(2);
        CrossPromotionDialog::onPromotionClosed.add(this, [this](bool rewarded) { closed.push_back(rewarded); });
    }
    // The listener captures this fixture, so it has to go before the fixture does. This body runs
    // before the base class destroys the world.
    ~Promotions() override { CrossPromotionDialog::onPromotionClosed.remove(this); }
    // Gives an empty string when no dialog exists, which shows up as a wrong title in the
    // comparison.
    std::string shownTitle() {
        auto* title = m.world().find("OrvuCrossPromotions/Panel/Title");
        return title ? title->getComponent<engine::ui::Text>()->text : "";
    }
};

TEST_F(Promotions, ThreeCardsRotateAndOnlyOneDialogIsOpenAtATime) {
    ASSERT_EQ(manager->GetCrossPromotions().size(), 3u) << "the shipped cards under Cross Promotions/Cards";
    std::vector<std::string> titles;
    // Four rounds over three cards show the rotation wrapping round. If the refused second call
    // advanced it too, the cards would come as 0, 2, 1, 0 and the title list would not match.
    for (int i = 0; i < 4; ++i) {
        manager->ShowCrossPromo(false);
        manager->ShowCrossPromo(false);  // a dialog is open: nothing, and the rotation stays
        m.t.frames(1);
        titles.push_back(shownTitle());
        EXPECT_EQ(m.world().time().timeScale(), 0.0f);
        m.tap("OrvuCrossPromotions/Panel/Cross");
        m.t.frames(1);
        EXPECT_FALSE(m.showing("OrvuCrossPromotions"));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Bowling Breeze", "Paper Plane Dash", "Tidy Tiles", "Bowling Breeze"}));
    EXPECT_EQ(closed, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(m.world().time().timeScale(), 1.0f);
}

TEST_F(Promotions, ARewardedPromotionCannotBeClosedDuringItsCountdownAndPaysAfterIt) {
    manager->ShowCrossPromo(true);
    m.t.frames(1);
    // Get opens the store address but neither closes the dialog nor ends the countdown, as the
    // checks below rely on both going on.
    m.tap("OrvuCrossPromotions/Panel/Get");
    EXPECT_EQ(sdk::store::Store::openedUrls.value(), (std::vector<std::string>{"market://details?id=com.orvu.bowlingbreeze"}));
    // Looks the text up anew at each call, and may be called only while the timer object exists.
    auto timerText = [&] { return m.world().find("OrvuCrossPromotions/Panel/Reward Timer")->getComponent<engine::ui::Text>()->text; };
    EXPECT_EQ(timerText(), "REWARD IN 5s");
    // The countdown shows 5 down to 0 and the zero has its own stretch of time, so at about 5.5 s
    // the text reads 0 while closing is still refused.
    m.t.seconds(5.5);
    EXPECT_EQ(timerText(), "REWARD IN 0s");
    m.tap("OrvuCrossPromotions/Panel/Cross");
    m.tap("OrvuCrossPromotions/Menu Cross");
    // Calls the dialog directly, past the buttons, to show that the refusal sits in CloseAd and
    // not just in the crosses.
    manager->CPObbject->getComponent<CrossPromotionDialog>()->CloseAd();  // any other control waits too
    EXPECT_TRUE(m.showing("OrvuCrossPromotions")) << "still counting down";
    EXPECT_TRUE(closed.empty());
    // Together with the frames used by the taps this makes about 6.2 s since the dialog opened,
    // beyond the six seconds of the countdown.
    m.t.seconds(0.6);
    EXPECT_FALSE(m.showing("OrvuCrossPromotions/Panel/Reward Timer"));
    m.tap("OrvuCrossPromotions/Panel/Cross");
    m.t.frames(1);
    EXPECT_FALSE(m.showing("OrvuCrossPromotions"));
    // A single entry: the three refused attempts to close reported nothing, and the one that
    // worked reported a reward.
    EXPECT_EQ(closed, (std::vector<bool>{true}));
}

// An image widget built in code: its picture and its button.
AdWidget& makeWidget(engine::World& world) {
    auto& root = world.createObject("Widget");
    // Kept inactive until the picture and the button are assigned, so the widget does not start
    // with null references.
    root.setActive(false);
    auto& picture = world.createObject("Picture", &root).addComponent<engine::ui::Image>();
    auto& button = world.createObject("Button", &root).addComponent<engine::ui::Button>();
    auto& widget = root.addComponent<AdWidget>();
    widget.renderImage = &picture;
    widget.clickableButton = &button;
    root.setActive(true);
    return widget;
}

TEST_F(Promotions, TheImageWidgetSkipsInstalledGamesAndLeavesWhenAllAreInstalled) {
    sdk::store::Store::installedPackages.value() = {"com.orvu.paperplanedash", "com.orvu.tidytiles"};
    CrossPromoManager::seq_CrossPromo = 0;  // the next pick is card 1, installed
    auto& widget = makeWidget(m.world());
    m.t.frames(1);
    EXPECT_EQ(widget.appId, "com.orvu.bowlingbreeze") << "the one game not installed stands in";
    EXPECT_EQ(CrossPromoManager::seq_CrossPromo, 0);
    widget.DownloadButtonClicked();
    EXPECT_EQ(sdk::store::Store::openedUrls.value(), (std::vector<std::string>{"market://details?id=com.orvu.bowlingbreeze"}));
    // However often the widget picks again in this minute, Bowling Breeze is the only game left
    // that is not installed.
    m.t.seconds(62);
    EXPECT_EQ(widget.appId, "com.orvu.bowlingbreeze");

    sdk::store::Store::installedPackages.value().insert("com.orvu.bowlingbreeze");
    // The Ref turns false once the widget is destroyed, where a plain reference would dangle.
    engine::Ref<AdWidget> last(&makeWidget(m.world()));
    m.t.frames(2);
    EXPECT_FALSE(last) << "every game installed: the widget removed itself at its first pick";
}

// The address must be the store's details form with a non-empty identifier and nothing after it.
// The refused rows try an empty identifier, a second query parameter, a path, another scheme and a
// space.
TEST(StoreAddresses, OnlyStoreDetailsWithAPlainIdentifierAreOpened) {
    testing_support::TestWorld t;  // what this run opened
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {{"market://details?id=com.orvu.tidy_tiles", true},
                 {"market://details?id=", false},
                 {"market://details?id=com.x&referrer=y", false},
                 {"market://details?id=com.x/../y", false},
                 {"https://example.com", false},
                 {"market://details?id=com.x y", false}};
    for (const auto& c : cases) EXPECT_EQ(sdk::store::Store::OpenUrl(c.url), c.opened) << c.url;
    // Only the first row may leave a record, so a refused address is not listed as opened either.
    EXPECT_EQ(sdk::store::Store::openedUrls.value().size(), 1u);
}

}  // namespace

// House ads standing in for the ad controller's missing ads: a rewarded request without an ad
// opens a rewarded promotion whose close pays; a static ad that is not there opens a plain one
// whose close counts as the static ad's close.
struct HouseAdFallback : Promotions {
    AdController* ads = nullptr;
    int rewards = 0, noAds = 0, staticClosed = 0;
    // The promotion manager already exists, since the base constructor has run, and so a fallback
    // has something to open.
    HouseAdFallback() {
        sdk::ads::NetworkSettings network = testing_support::quickNetwork();
        // With a fill rate of zero in every format no request finds an ad, which leaves the
        // promotion as the only thing to show.
        for (auto& format : network.formats) format.fillRate = 0.0;
        m.world().system<sdk::ads::AdNetwork>().configure(network);
        ads = &testing_support::addAdController(m.world());
        ads->showCrossPromotions = true;
        AdController::gaveRewardMethod.add(this, [this] { ++rewards; });
        AdController::noRewardedVideoMethod.add(this, [this] { ++noAds; });
        AdController::staticAdClosedMethod.add(this, [this] { ++staticClosed; });
        m.t.frames(2);  // Start, then the connectivity check
        ads->OnInitializeAds();
        // Time for the requests made after initialization to come back empty before a test asks
        // for an ad.
        m.t.seconds(8.0);
    }
    // Removes the three listeners that capture this fixture; the base destructor then removes its
    // own.
    ~HouseAdFallback() override {
        AdController::gaveRewardMethod.remove(this);
        AdController::noRewardedVideoMethod.remove(this);
        AdController::staticAdClosedMethod.remove(this);
    }
};

TEST_F(HouseAdFallback, ARewardedPromotionPaysForAMissingRewardedAdAndAPlainOneClosesAsTheStaticAd) {
    ads->ShowAd(AdController::AdType::REWARDED);
    m.t.seconds(0.3);
    ASSERT_TRUE(m.showing("OrvuCrossPromotions")) << "the promotion stands in after the quarter second";
    EXPECT_EQ(noAds, 0) << "no no-ad outcome besides the promotion";
    // The dialog opened at most 0.05 s before this wait, so 6.1 s outlasts its six-second
    // countdown and the cross works.
    m.t.seconds(6.1);
    m.tap("OrvuCrossPromotions/Panel/Cross");
    m.t.frames(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closed, (std::vector<bool>{true}));

    // Unlike the rewarded request, this one shows its promotion within a single frame.
    ads->ShowAd(AdController::AdType::STATIC);
    m.t.frames(1);
    ASSERT_TRUE(m.showing("OrvuCrossPromotions"));
    m.tap("OrvuCrossPromotions/Panel/Cross");
    m.t.frames(1);
    EXPECT_EQ(staticClosed, 1);
    // Still 1 from the rewarded promotion: closing a plain one pays nothing.
    EXPECT_EQ(rewards, 1);

    // Offline no promotion can open: the rewarded request ends in the no-ad outcome.
    m.world().system<sdk::ads::AdNetwork>().setOnline(false);
    ads->ShowAd(AdController::AdType::REWARDED);
    m.t.seconds(0.3);
    EXPECT_FALSE(m.showing("OrvuCrossPromotions"));
    // The count covers the whole test, so neither of the earlier requests ended in the no-ad
    // outcome.
    EXPECT_EQ(noAds, 1);
}

// The iOS rating screen, which the shipped (Android) content does not carry: the game stands
// still behind the loading text until the timer (1 s counted at 1.2 times real time) gives
// way to the OK text, and OK lets the game go on.
TEST(IOSRateScreen, TheGameStandsStillBehindLoadingUntilOkAndOkLetsItGo) {
    testing_support::TestWorld t;
    auto& screen = t.world.createObject("iOS Rate");
    auto& loading = t.world.createObject("Loading", &screen);
    auto& ok = t.world.createObject("Ok", &screen);
    auto& rate = screen.addComponent<IOSRateMenuSupportManager>();
    // Both texts are assigned before the first frame, in which the screen shows one and hides the
    // other.
    rate.txt_Loading = &loading;
    rate.txt_Ok = &ok;
    t.frames(1);
    EXPECT_EQ(t.world.time().timeScale(), 0.0f);
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_FALSE(ok.activeSelf());
    t.seconds(0.8);  // 49 frames: 0.98 s of the timer
    EXPECT_TRUE(loading.activeSelf());
    // A frame is 1/60 s and adds 0.02 to the timer, so six more frames take it from 0.98 to 1.10,
    // past the limit of 1.
    t.seconds(0.1);
    EXPECT_FALSE(loading.activeSelf());
    EXPECT_TRUE(ok.activeSelf());
    // Taken before OK is pressed, because the screen is destroyed by the next frame and only a Ref
    // can tell that afterwards.
    engine::Ref<engine::GameObject> alive(&screen);
    rate.okButtonCLicked();
    t.frames(1);
    EXPECT_EQ(t.world.time().timeScale(), 1.0f);
    EXPECT_FALSE(alive) << "the screen closed";
}
