#include "game/menus/sounds_handler.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/progress/game_constants.h"
#include "game/sound/button_sound.h"

void SoundsHandler::Start() {
    // The settings screen shows the native banner in place of the standard one.
    if (AdController* ads = AdController::instance) {
        ads->HideBannerAd(AdController::BannerAdTypes::BANNER);
        ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
    }
    UpdateSound();
}

void SoundsHandler::OnDisable() {
    if (AdController* ads = AdController::instance) ads->HideBannerAd(AdController::BannerAdTypes::NATIVE);
}

void SoundsHandler::SoundButtonClicked() {
    bool wasOn = GameConstants::GetSound();
    GameConstants::SetSound(wasOn ? 0 : 1);
    // Turning the sound off pauses everything at once, so its own click is not heard.
    world().system<engine::audio::AudioSystem>().setPaused(wasOn);
    PlayButtonSound();
    UpdateSound();
}

void SoundsHandler::UpdateSound() {
    bool on = GameConstants::GetSound();
    if (auto* object = soundOn.get()) object->setActive(on);
    if (auto* object = soundOff.get()) object->setActive(!on);
}
