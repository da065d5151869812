#pragma once
// The cutscenes: which one plays (two variants of each kind, alternating with the parity of
// the highest unlocked slot), and the "Cutscene" scene's loader of the chosen start cutscene.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

class CutsceneManager : public engine::Component {
    MINIGOLF_COMPONENT(CutsceneManager)
public:
    enum class CutsceneType : std::int32_t { STARTA = 0, START = 1, WIN = 2, WINA = 3 };

    // The start cutscene the next "Cutscene" scene plays; kept for the life of the app.
    static inline CutsceneType cutsceneType = CutsceneType::STARTA;

    void Awake() override;

    static const char* TypeName(CutsceneType type);
    static std::string TemplatePath(CutsceneType type);  // "Cutscenes/" + the name
    static CutsceneType StartCutsceneFor(int highestUnlocked);
    static CutsceneType WinCutsceneFor(int highestUnlocked);
};
