#pragma once
// The tab the next shop screen opens with: the main menu's shop button and the header's
// profile and coin buttons choose it before they open SHOP, and the menu controller places the
// player figure by it. The shop (economy) reads it as ShopMenuListener::currentShop.
#include <cstdint>

#include "engine/core/per_world.h"

struct ShopTab {
    enum class ShopType : std::int32_t { Coins = 0, Customization = 1 };
    static inline engine::PerWorld<ShopType> currentShop{ShopType::Coins};
};
