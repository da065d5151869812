#pragma once
// How screens switch off the banner of the area they leave. Nobody listens until the banner
// backdrop arrives with the ads, so raising is skipped then.
#include <cstdint>

#include "engine/core/event.h"

class BannerBackgroundHandler {
public:
    enum class BannerType : std::int32_t { Standard = 0, Native = 1, Adaptive = 2 };
};

class BannerHandler {
public:
    static inline engine::Event<BannerBackgroundHandler::BannerType> OnDisableBanner;

    static void Disable(BannerBackgroundHandler::BannerType type) {
        if (OnDisableBanner.hasListeners()) OnDisableBanner.raise(type);
    }
};
