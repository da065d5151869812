/*
 * Keeps one SoundManager per world and turns a SoundTypes value into sound. Effects play as
 * one-shots on fxSource, while the gameplay loop runs on GameplaySource with a clip picked from
 * the stored level. Unassigned sources and empty clip names are passed over in silence.
 */
#include "game/sound/sound_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"

void SoundManager::Awake() {
    // A second manager in the same world removes its own object, and the first stays in charge.
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    // A player who switched the sound off keeps silence across launches, as the switch shows.
    if (!GameConstants::GetSound()) world().system<engine::audio::AudioSystem>().setPaused(true);
}

void SoundManager::OnDestroy() {
    // A duplicate destroyed by Awake also ends here and must not clear the pointer to the live
    // one.
    if (instance == this) instance = nullptr;
}

std::optional<int> SoundManager::GameplayClipIndex(int level) {
    if (level < 0 || level > 80) return std::nullopt;
    if (level >= 70) return 1;  // 70 to 80: eleven levels
    if (level >= 60) return 2;
    // Levels 0 to 59 reach this table, ten to an entry: level 25 gives 25 / 10 = 2, and entry 2
    // holds clip 1.
    static constexpr int kByBand[] = {3, 0, 1, 2, 3, 0};
    return kByBand[level / 10];
}

void SoundManager::PlayFxNumber(int fxType) {
    if (fxType >= 0 && fxType <= static_cast<int>(SoundTypes::Button)) PlayFx(static_cast<SoundTypes>(fxType));
}

void SoundManager::PlayFx(SoundTypes fxTypes) {
    int level = GameConstants::Store().getInt(GameConstants::levelString, 0);
    engine::audio::AudioSource* fx = fxSource.get();
    auto oneShot = [fx](const std::string& clip) {
        if (fx && !clip.empty()) fx->PlayOneShot(clip);
    };
    switch (fxTypes) {
        case SoundTypes::GamePlay:
            if (auto* music = GameplaySource.get()) {
                if (auto index = GameplayClipIndex(level)) {
                    if (*index < static_cast<int>(gameplaySounds.size()))
                        music->clip = gameplaySounds[static_cast<std::size_t>(*index)];
                    else
                        engine::log::error("gameplaySounds holds " + std::to_string(gameplaySounds.size()) +
                                           " clips; level " + std::to_string(level) + " wants entry " +
                                           std::to_string(*index));
                }
                // Plays even if the clip was left alone, so an out-of-range level or too short a
                // list gets whatever clip was set before.
                music->Play();
            }
            break;
        case SoundTypes::GAMECOMPLETE:
            oneShot(gameComplete1);
            oneShot(gameComplete2);
            break;
        case SoundTypes::HoletheBall: oneShot(ballHoleSound); break;
        case SoundTypes::GAMEOVER: oneShot(gameOver); break;
        case SoundTypes::SHOT: oneShot(shoot); break;
        case SoundTypes::Button: oneShot(Buttons); break;
    }
}
