/*
 * Stands in for an app store: the review flow answers at once, and accepted store addresses are
 * recorded and logged in place of being opened.
 */
#include "sdk/store/store.h"

#include "engine/core/log.h"

namespace sdk::store {

namespace {
const std::string kStorePrefix = "market://details?id=";

// Plain ASCII ranges, so the result does not depend on the locale.
bool identifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}
}  // namespace

ReviewFlowResult Store::RequestReviewFlow() { return {0, {true}}; }

void Store::LaunchReviewFlow(const ReviewInfo& info) {
    // ReviewInfo is invalid by default, so only information marked valid, as RequestReviewFlow
    // returns it, launches.
    if (!info.valid) return;
    // Counted before the hook runs, which therefore sees the new total.
    ++reviewsLaunched;
    engine::log::info("In-app review flow launched");
    if (onReviewShown) onReviewShown();
}

bool Store::IsStoreAddress(const std::string& url) {
    // The bare prefix without an identifier is refused.
    if (url.rfind(kStorePrefix, 0) != 0 || url.size() == kStorePrefix.size()) return false;
    for (std::size_t i = kStorePrefix.size(); i < url.size(); ++i)
        if (!identifierChar(url[i])) return false;
    return true;
}

bool Store::OpenUrl(const std::string& url) {
    if (!IsStoreAddress(url)) {
        engine::log::warning("Store address refused: only market://details?id= with a store identifier is opened");
        return false;
    }
    openedUrls.value().push_back(url);
    engine::log::info("Store page: " + url);
    return true;
}

bool Store::IsPackageInstalled(const std::string& bundleId) { return installedPackages.value().count(bundleId) > 0; }

}  // namespace sdk::store
