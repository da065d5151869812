/*
 * Picks a cutscene variant and turns it into a template path. The static cutsceneType has to be
 * set before the scene loads, because Awake instantiates whatever it holds at that moment.
 */
#include "game/levels/cutscene_manager.h"

#include "engine/core/world.h"

using T = CutsceneManager::CutsceneType;

void CutsceneManager::Awake() { world().instantiate(TemplatePath(cutsceneType)); }

const char* CutsceneManager::TypeName(CutsceneType type) {
    switch (type) {
        case T::START: return "START";
        case T::WIN: return "WIN";
        case T::WINA: return "WINA";
        case T::STARTA: break;
    }
    // STARTA and values outside the enum both end here, so a name comes back on every path.
    return "STARTA";
}

std::string CutsceneManager::TemplatePath(CutsceneType type) { return std::string("Cutscenes/") + TypeName(type); }

T CutsceneManager::StartCutsceneFor(int highestUnlocked) { return highestUnlocked % 2 == 0 ? T::START : T::STARTA; }

T CutsceneManager::WinCutsceneFor(int highestUnlocked) { return highestUnlocked % 2 == 0 ? T::WIN : T::WINA; }
