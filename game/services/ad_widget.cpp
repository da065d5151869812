/*
 * Steps through a list of promoted games, showing one for a minute and then hiding it, until no
 * entry is left to offer. Start copies the manager's list once, so the manager needs its cards by
 * then, and launches Rotate. Each round PickNext chooses an entry and leaves its id in appId,
 * which the tap handler reads.
 */
#include "game/services/ad_widget.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/orvu_analysis_manager.h"
#include "sdk/store/store.h"

void AdWidget::Start() {
    if (!CrossPromoManager::instance) {
        engine::log::error("AdWidget needs the cross promotion manager");
        return;
    }
    crossPromos = CrossPromoManager::instance->GetCrossPromotions();
    if (auto* button = clickableButton.get()) {
        button->onClick.removeAllListeners();
        engine::Ref<AdWidget> self(this);
        button->onClick.addListener([self] {
            if (auto* widget = self.get()) widget->DownloadButtonClicked();
        });
    }
    StartCoroutine(Rotate());
}

bool AdWidget::PickNext() {
    int count = static_cast<int>(isCustomWidget ? customAds.size() : crossPromos.size());
    if (count == 0) return false;
    // Without custom ads the position is the manager's own counter, so this widget and the
    // full-screen dialog advance the same sequence.
    int& index = isCustomWidget ? customWidetSequence : CrossPromoManager::seq_CrossPromo;
    auto idAt = [&](int i) {
        return isCustomWidget ? customAds[static_cast<std::size_t>(i)].bundleId : crossPromos[static_cast<std::size_t>(i)].bundle_Id;
    };
    // Steps before showing: with three entries 0 goes to 1 and 2 wraps to 0, while an out-of-range
    // 5 restarts at 0.
    index = index < 0 || index >= count ? 0 : (index + 1) % count;
    std::string id = idAt(index);
    // An entry with an empty id is shown as it is. If the chosen game is installed, the scan takes
    // the first entry from the start that has an id and is not installed.
    if (!id.empty() && sdk::store::Store::IsPackageInstalled(id)) {
        int found = -1;
        for (int i = 0; i < count && found < 0; ++i)
            if (!idAt(i).empty() && !sdk::store::Store::IsPackageInstalled(idAt(i))) found = i;
        if (found < 0) return false;
        index = found;
        id = idAt(index);
    }
    appId = id;
    if (auto* image = renderImage.get())
        image->sprite = isCustomWidget ? customAds[static_cast<std::size_t>(index)].adRender
                                       : crossPromos[static_cast<std::size_t>(index)].sprite_Promo;
    return true;
}

void AdWidget::ShowParts(bool shown) {
    if (auto* image = renderImage.get()) image->gameObject().setActive(shown);
    if (auto* logo = adLogo.get()) logo->setActive(shown);
    if (auto* download = downloadButton.get()) download->setActive(shown);
}

engine::Routine AdWidget::Rotate() {
    while (true) {
        if (!PickNext()) {
            // Every promoted game is installed (or there is none): the widget has nothing to say.
            world().destroy(gameObject());
            co_return;
        }
        // The sprite is already set, so after the first round it changes during the 1.2 seconds in
        // which the parts are hidden.
        co_await engine::WaitForSecondsRealtime(0.2f);
        if (auto* button = clickableButton.get()) button->gameObject().setActive(true);
        co_await engine::WaitForSecondsRealtime(1.0f);
        ShowParts(true);
        co_await engine::WaitForSecondsRealtime(kShowSeconds);
        ShowParts(false);
    }
}

void AdWidget::DownloadButtonClicked() {
    if (OrvuAnalysisManager::Instance) OrvuAnalysisManager::Instance->AdAnalysis("CP_WIDGET");
    sdk::store::Store::OpenUrl("market://details?id=" + appId);
}
