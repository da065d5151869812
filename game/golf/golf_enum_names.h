/*
 * Gives the values of three golf enums their text through EnumNames specialisations, each a
 * constexpr array of name and value pairs, so a new enumerator needs a pair here as well.
 */
#pragma once
// The golf states by name, as the headless state report prints them.
#include "engine/content/enum_names.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_game_manager.h"

namespace engine::content {

template <>
struct EnumNames<MyApp::Golf::GolfBall::BallState> {
    using S = MyApp::Golf::GolfBall::BallState;
    static constexpr std::pair<const char*, S> values[] = {
        {"Null", S::Null}, {"Idle", S::Idle}, {"Touched", S::Touched}, {"Released", S::Released}, {"Finish", S::Finish}};
};

// GolfGameManager::Update acts on FarDistance, BallStopped and BallIsInHole; Null and None fall to
// its default branch.
template <>
struct EnumNames<MyApp::Golf::GolfBall::BallEvent> {
    using E = MyApp::Golf::GolfBall::BallEvent;
    static constexpr std::pair<const char*, E> values[] = {{"Null", E::Null},
                                                           {"None", E::None},
                                                           {"FarDistance", E::FarDistance},
                                                           {"BallStopped", E::BallStopped},
                                                           {"BallIsInHole", E::BallIsInHole}};
};

// None and BallIsInHole are also names in BallEvent; the separate specialisation keeps the two
// sets apart.
template <>
struct EnumNames<MyApp::Golf::GolfGameManager::State> {
    using S = MyApp::Golf::GolfGameManager::State;
    static constexpr std::pair<const char*, S> values[] = {
        {"Null", S::Null}, {"None", S::None}, {"GameOverByShoots", S::GameOverByShoots}, {"BallIsInHole", S::BallIsInHole}};
};

}  // namespace engine::content
