#pragma once
// The app store: the in-app review flow, opening a store page and asking whether a game is
// installed. On desktop the review shows a placeholder through a hook and store pages are
// logged, never opened. What a run opened and reviewed belongs to its world.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/per_world.h"

namespace sdk::store {

struct ReviewInfo {
    bool valid = false;
};

struct ReviewFlowResult {
    int error = 0;  // 0: none
    ReviewInfo info;
};

class Store {
public:
    // Request a review flow, then launch it with the info received. Both answer at once on
    // desktop; the launch shows the placeholder dialog through `onReviewShown`.
    static ReviewFlowResult RequestReviewFlow();
    static void LaunchReviewFlow(const ReviewInfo& info);
    static inline engine::PerWorld<std::function<void()>> onReviewShown{nullptr};

    // Only "market://details?id=" with an identifier of letters, digits, dots and underscores;
    // anything else is refused with a log line. Returns whether the address was accepted.
    static bool OpenUrl(const std::string& url);
    static bool IsStoreAddress(const std::string& url);

    // Installed games, by store identifier; desktop has none unless a test says so.
    static bool IsPackageInstalled(const std::string& bundleId);
    static inline engine::PerWorld<std::set<std::string>> installedPackages;

    // What was opened and reviewed in this run, for tests and the headless report.
    static inline engine::PerWorld<std::vector<std::string>> openedUrls;
    static inline engine::PerWorld<int> reviewsLaunched{0};
};

}  // namespace sdk::store
