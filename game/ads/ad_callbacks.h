#pragma once
// How an SDK callback reaches the controller: the SDK calls it on its worker thread, and the
// handler runs at the next frame on the main thread, only if the controller still lives.
#include "game/ads/ad_controller.h"
#include "sdk/ads/ad_network.h"

template <class... A, class F>
std::function<void(A...)> AdController::onMain(F handler) {
    engine::Ref<AdController> self(this);
    sdk::ads::AdNetwork* net = &network();
    return [self, net, handler](A... args) {
        net->executeInUpdate([self, handler, args...] {
            if (auto* c = self.get()) handler(*c, args...);
        });
    };
}

template <class... A, class F>
std::function<void(A...)> AdController::onMainOnce(F handler) {
    auto done = std::make_shared<bool>(false);  // read and written on the main thread only
    return onMain<A...>([done, handler](AdController& c, A... args) {
        if (*done) return;
        *done = true;
        handler(c, args...);
    });
}
