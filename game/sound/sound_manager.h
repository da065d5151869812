#pragma once
// Plays the game's sound effects and the level's background loop, chosen by a SoundTypes value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

enum class SoundTypes : std::int32_t { GamePlay = 0, HoletheBall = 1, GAMEOVER = 2, GAMECOMPLETE = 3, SHOT = 4, Button = 5 };

class SoundManager : public engine::Component {
    MINIGOLF_COMPONENT(SoundManager)
public:
    static inline engine::PerWorld<SoundManager*> instance{nullptr};

    engine::Ref<engine::audio::AudioSource> fxSource;
    std::string gameOver;
    std::string gameComplete1;
    std::string gameComplete2;
    std::string shoot;
    std::string Buttons;
    std::string ballHoleSound;
    engine::Ref<engine::audio::AudioSource> GameplaySource;
    std::vector<std::string> gameplaySounds;  // background loops by band of levels

    void Awake() override;
    void OnDestroy() override;

    void PlayFx(SoundTypes fxTypes);
    // The same, by the type's number, for content events (the win chimes when the ball drops).
    void PlayFxNumber(int fxType);
    // Which entry of gameplaySounds a stored level index plays; nullopt keeps the current clip.
    static std::optional<int> GameplayClipIndex(int level);
};
