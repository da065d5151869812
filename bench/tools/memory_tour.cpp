// Peak resident memory of the game as a player meets it: a real GL window at 540x960, every
// frame drawn, from the start-up screen through the main menu's Play into level 45, home to
// the menu from the pause screen, and the same once more (the simulated ad network fills no
// ads, so none covers a button on the way).
//   SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy minigolf_memory_tour
// Compare with minigolf_empty_window in the same run (bench/memory_tour.py runs both).
// Prints the resident memory after each step and the peak (VmHWM) at the end.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/game_app.h"
#include "app/game_screen.h"
#include "app/headless.h"
#include "bench/tools/peak_memory.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kLevelSlot = 44;  // level 45, the heaviest course the performance targets name

struct Tour {
    app::GameApp& game;
    app::GameScreen& screen;
    app::HeadlessSession session;

    // Frames as the window's loop runs them: one game frame, one drawn frame.
    void play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            session.advanceFrames(1);
            screen.draw(game.world());
            screen.window().swap();
        }
    }
    bool tap(const std::string& path) {
        const auto answer = session.execute("tap " + path);
        if (!answer.value("ok", false)) {
            std::fprintf(stderr, "memory tour: %s: %s\n", path.c_str(), answer.dump().c_str());
            return false;
        }
        return true;
    }
    // The heap in use is the steadier figure: the resident pages also count freed memory the
    // allocator kept and the threads' stacks as far as they were touched.
    void step(const char* what) {
        std::printf("  %-34s resident %6.1f MiB, heap in use %6.1f MiB\n", what, procStatusMiB("VmRSS"),
                    static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024.0 * 1024.0));
    }
};

}  // namespace

int main() {
    const char* verbose = std::getenv("MINIGOLF_BENCH_LOG");
    if (!verbose || std::string(verbose) != "1") engine::log::setMinimumLevel(engine::log::Level::Warning);
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("minigolf-memory-tour-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    app::Options options;
    options.contentDir = MINIGOLF_CONTENT_DIR;
    options.dataDir = data;
    engine::VirtualClock clock;
    int status = 1;
    {
        app::GameApp game(options, clock);
        if (!game.start()) return 1;
        // Play opens the highest unlocked level.
        for (int slot = 0; slot <= kLevelSlot; ++slot) game.prefs().setInt("LevelUnlocked_" + std::to_string(slot), 1);
        auto screen = app::GameScreen::open(game);
        if (!screen) return 1;
        Tour tour{game, *screen, app::HeadlessSession(game, clock)};
        // No full-screen ads: each would cover the next button for its length.
        tour.session.execute("ads fill 0");
        tour.play(5.0);
        tour.step("main menu");
        bool ok = true;
        for (int round = 1; round <= 2 && ok; ++round) {
            ok = tour.tap("MAINMENU/Play");
            // A first Play shows the opening cutscene, which the player skips.
            int slot = -1;
            for (int second = 0; ok && second < 15 && slot < 0; ++second) {
                tour.play(1.0);
                const auto state = tour.session.execute("state");
                if (state.value("scene", "") == "Cutscene") tour.session.execute("tap-text Skip");
                const auto& level = state["level"];
                if (state.value("scene", "") == "Gameplay" && level.is_object()) slot = level.value("slot", -1);
            }
            if (ok && slot != kLevelSlot) {
                std::fprintf(stderr, "memory tour: Play opened slot %d, not %d\n", slot, kLevelSlot);
                ok = false;
            }
            tour.play(4.0);
            tour.step(round == 1 ? "level 45" : "level 45 again");
            ok = ok && tour.tap("HUD/Controls/Pause");
            tour.play(1.0);
            ok = ok && tour.tap("PAUSED/Box/Home");
            tour.play(5.0);
            tour.step(round == 1 ? "back at the menu" : "back at the menu again");
        }
        if (ok) status = 0;
        std::printf("memory tour: %s, peak resident %.1f MiB\n", ok ? "done" : "FAILED", peakResidentMiB());
    }
    std::filesystem::remove_all(data);
    return status;
}
