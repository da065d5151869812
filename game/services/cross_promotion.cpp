/*
 * Loads promotion cards into a list and shows them one at a time in a dialog that pauses the game.
 * FetchCrossPromos fills the list, ShowCrossPromo hands the current card to a new dialog and moves
 * the counter on. The dialog closes itself through CloseAd, which resumes time, raises the event
 * and asks the manager to destroy it. A rewarded dialog cannot be closed until its countdown has
 * ended.
 */
#include "game/services/cross_promotion.h"

#include "engine/core/log.h"
#include "engine/core/template_provider.h"
#include "engine/core/world.h"
#include "game/services/orvu_analysis_manager.h"
#include "sdk/store/store.h"

// Fills Data by position, so the order here must match the order of its fields.
CrossPromoCreater::Data CrossPromoCreater::data() const {
    return {game_id,   game_Title, game_Discription, bundle_Id,  ios_GameID,    ratings_Android, ratings_IOS,
            isRewarded, sprite_Icon, sprite_Icon_IOS, sprite_BG, sprite_Promo, sprite_button, adVideo, tint};
}

void CrossPromoManager::Awake() {
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void CrossPromoManager::Start() {
    if (fetchOnStart) FetchCrossPromos();
}

void CrossPromoManager::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the pointer to the live manager.
    if (instance == this) instance = nullptr;
}

// Each card template is instantiated just long enough to copy its data out. Results are appended
// to the list, not swapped in, so a second call would add the same cards again.
void CrossPromoManager::FetchCrossPromos() {
    engine::TemplateProvider* content = world().templateProvider();
    if (!content) return;
    for (const auto& path : content->templatesIn(kCardsFolder)) {
        engine::GameObject* object = world().instantiate(path);
        if (!object) continue;
        if (auto* card = object->getComponent<CrossPromoCreater>()) crossPromos.push_back(card->data());
        else engine::log::error("Cross promotion card \"" + path + "\" has no CrossPromoCreater");
        world().destroy(*object);
    }
}

void CrossPromoManager::ShowCrossPromo(bool isRewarded) {
    // One dialog at a time. The empty check also keeps the modulo below from dividing by zero.
    if (CPObbject || crossPromos.empty()) return;
    if (OrvuAnalysisManager::Instance) OrvuAnalysisManager::Instance->AdAnalysis(isRewarded ? "CP_REWARD" : "CP_INTERSTITIAL");
    // AdWidget moves this counter too, so it is checked against the list before use.
    if (seq_CrossPromo < 0 || seq_CrossPromo >= static_cast<int>(crossPromos.size())) seq_CrossPromo = 0;
    auto& card = crossPromos[static_cast<std::size_t>(seq_CrossPromo)];
    // The flag travels in the stored card, because SetCrossPromotion takes nothing else.
    card.isRewarded = isRewarded;
    if (engine::GameObject* dialog = world().instantiate(kDialogTemplate)) {
        CPObbject = dialog;
        if (auto* view = dialog->getComponent<CrossPromotionDialog>()) view->SetCrossPromotion(card);
    }
    // Advances after showing, so with three cards 0, 1, 2 is followed by 0. It moves on even when
    // the dialog could not be made.
    seq_CrossPromo = (seq_CrossPromo + 1) % static_cast<int>(crossPromos.size());
}

void CrossPromoManager::DestroyCrossPromotion() {
    if (auto* dialog = CPObbject.get()) world().destroy(*dialog);
    CPObbject.reset();
}

void CrossPromotionDialog::SetCrossPromotion(const CrossPromoCreater::Data& card) {
    // Game time stands still while the dialog is up. CloseAd sets the scale to 1, not to whatever
    // it was before.
    world().time().setTimeScale(0.0f);
    if (auto* panel = crossPromoObj.get()) panel->setActive(true);
    if (auto* bg = crossPromoBG.get()) {
        bg->sprite = card.sprite_BG.empty() ? card.sprite_Promo : card.sprite_BG;
        bg->color = card.tint;
    }
    if (auto* icon = img_Icon.get()) icon->sprite = card.sprite_Icon;
    if (auto* promo = img_BG.get()) promo->sprite = card.sprite_Promo;
    if (auto* t = txt_Title.get()) t->text = card.game_Title;
    if (auto* t = txt_Discription.get()) t->text = card.game_Discription;
    bundleId = card.bundle_Id;
    appID = card.ios_GameID;
    isRewarded = card.isRewarded;
    if (auto* b = btn_Get.get()) {
        b->onClick.removeAllListeners();
        // The listener holds a Ref and checks it on each click, so a click after the dialog is
        // gone does nothing.
        engine::Ref<CrossPromotionDialog> self(this);
        b->onClick.addListener([self] {
            if (auto* d = self.get()) d->GetGame();
        });
    }
    if (auto* b = btn_Cross.get()) {
        b->onClick.removeAllListeners();
        engine::Ref<CrossPromotionDialog> self(this);
        b->onClick.addListener([self] {
            if (auto* d = self.get()) d->CloseAd();
        });
    }
    // The countdown makes the dialog closable when it ends, so the rewarded path must leave before
    // the SetClosable(true) below.
    if (isRewarded) {
        StartCoroutine(RewardedCountdown());
        return;
    }
    if (auto* t = rewardedTimer.get()) t->gameObject().setActive(false);
    if (auto* g = giftIcon.get()) g->setActive(false);
    SetClosable(true);
}

void CrossPromotionDialog::SetClosable(bool closable) {
    if (auto* b = btn_cross_Menu.get()) b->interactable = closable;
    if (auto* b = btn_Cross.get()) {
        b->interactable = closable;
        // The button is only ever switched on here; while closing is barred it is just not
        // interactable.
        if (closable) b->gameObject().setActive(true);
    }
    if (auto* c = closeText.get()) c->setActive(closable);
    if (auto* cross = crossImage.get()) cross->color.a = closable ? 1.0f : 0.5f;
}

engine::Routine CrossPromotionDialog::RewardedCountdown() {
    countingDown_ = true;
    if (auto* t = rewardedTimer.get()) t->gameObject().setActive(true);
    if (auto* g = giftIcon.get()) g->setActive(true);
    SetClosable(false);
    for (int counter = kCountdownFrom; counter >= 0; --counter) {
        // Counts 5, 4, 3, 2, 1, 0 with a second after each. The wait is in real time because the
        // dialog has set the time scale to 0.
        if (auto* t = rewardedTimer.get()) t->text = "REWARD IN " + std::to_string(counter) + "s";
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
    if (auto* t = rewardedTimer.get()) t->gameObject().setActive(false);
    if (auto* g = giftIcon.get()) g->setActive(false);
    SetClosable(true);
    countingDown_ = false;
}

void CrossPromotionDialog::GetGame() { sdk::store::Store::OpenUrl("market://details?id=" + bundleId); }

void CrossPromotionDialog::CloseAd() {
    // Any control bound to closing waits for the countdown, not just the two buttons.
    if (countingDown_) return;
    world().time().setTimeScale(1.0f);
    // Listeners hear of the closing before the manager is asked to destroy the dialog.
    onPromotionClosed.raise(isRewarded);
    if (CrossPromoManager::instance) CrossPromoManager::instance->DestroyCrossPromotion();
}
