#pragma once
// A character's looks: one object per outfit, stick and ball, of which the selected one
// shows. The catalogue of looks grows with the shop; a character carries what it has.
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class PlayerCustomization : public engine::Component {
    MINIGOLF_COMPONENT(PlayerCustomization)
public:
    std::vector<engine::Ref<engine::GameObject>> outfits;
    std::vector<engine::Ref<engine::GameObject>> sticks;
    std::vector<engine::Ref<engine::GameObject>> balls;

    void SetOutFit(int index) { outfit_ = ShowOnly(outfits, index); }
    void SetStick(int index) { stick_ = ShowOnly(sticks, index); }
    void SetBall(int index) { ball_ = ShowOnly(balls, index); }
    int Outfit() const { return outfit_; }
    int Stick() const { return stick_; }
    int Ball() const { return ball_; }

private:
    // An index the character lacks falls back to its first look.
    static int ShowOnly(std::vector<engine::Ref<engine::GameObject>>& looks, int index) {
        if (looks.empty()) return -1;
        int shown = index >= 0 && static_cast<std::size_t>(index) < looks.size() ? index : 0;
        for (std::size_t i = 0; i < looks.size(); ++i)
            if (auto* look = looks[i].get()) look->setActive(static_cast<int>(i) == shown);
        return shown;
    }
    int outfit_ = -1;
    int stick_ = -1;
    int ball_ = -1;
};
