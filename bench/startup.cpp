#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "content/catalog.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/platform/app.hpp"
#include "engine/platform/platform_backend.hpp"
#include "engine/resources/asset_directory.hpp"
#include "engine/resources/asset_registry.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

double process_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// From nothing to the first presented frame, as the program starts (the SDL back end, the
// translations, the catalog, the services, one frame), on SDL's dummy video and audio drivers
// unless others are chosen, with a data directory of its own. Only a process's first start
// makes the shared atlas, so each run times one start: run the program again for more. The
// dummy renderer waits for a 60 Hz vertical blank when it presents, so "cpu_ms" tells the work
// done on the way.
void BM_StartToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto data = std::filesystem::temp_directory_path() / "quelvaris-bench-startup";
    std::optional<std::filesystem::path> assets_folder = find_asset_directory();
    if (!assets_folder) {
        state.SkipWithError("no asset folder: run from the source folder or set QUELVARIS_ASSETS");
        return;
    }
    double cpu_seconds = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        double cpu_start = process_seconds();
        App app(make_sdl_backend(WindowConfig{}));
        TranslationServer::instance().load_directory(*assets_folder / "translations");
        register_catalog(assets());
        Services services(data);
        services.attach(app.tree());
        app.iterate();
        cpu_seconds += process_seconds() - cpu_start;
        // Timed to the frame's present; closing down (SDL waits for its audio thread) is not.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["cpu_ms"] = cpu_seconds * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace qv
