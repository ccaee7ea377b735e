#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "content/catalog.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/platform/app.hpp"
#include "engine/platform/platform_backend.hpp"
#include "engine/resources/asset_registry.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

// From nothing to the first presented frame, as the program starts (the SDL back end, the
// translations, the catalog, the services, one frame), on SDL's dummy video and audio drivers
// unless others are chosen, with a data directory of its own.
void BM_StartToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto data = std::filesystem::temp_directory_path() / "quelvaris-bench-startup";
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        App app(make_sdl_backend(WindowConfig{}));
        TranslationServer::instance().load_directory(asset_directory() / "translations");
        register_catalog(assets());
        Services services(data);
        services.attach(app.tree());
        app.iterate();
        // Timed to the frame's present; closing down (SDL waits for its audio thread) is not.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

}  // namespace
}  // namespace qv
