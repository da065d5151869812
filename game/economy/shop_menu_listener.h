#pragma once
#include "engine/core/per_world.h"
// The tab the next shop screen opens with; the main menu and the header choose it before
// opening the shop.
#include <cstdint>

class ShopMenuListener {
public:
    enum class ShopType : std::int32_t { Coins = 0, Customization = 1 };

    static inline engine::PerWorld<ShopType> currentShop{ShopType::Coins};
};
