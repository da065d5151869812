#pragma once
// The in-level ball shop's back button, which the course's ball listens to so a bought ball
// shows at once.
#include "engine/core/event.h"

class ShopSlectionListner {
public:
    static inline engine::Event<> OnBackBtnClicked;
};
