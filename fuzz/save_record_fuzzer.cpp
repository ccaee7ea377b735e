// Any bytes as a save file: the loader never crashes, hangs or breaks its promises, and a
// record it gives survives a save and a load unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "record_promises.hpp"
#include "services/game_state_json.hpp"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "save record fuzzer: %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<qv::GameState> loaded = qv::game_state_from_json(bytes);
    if (!loaded) return 0;
    if (std::string broken = qv::test::broken_promise(*loaded); !broken.empty()) fail("a broken promise", broken);

    const std::string saved = qv::game_state_to_json(*loaded);
    std::optional<qv::GameState> again = qv::game_state_from_json(saved);
    if (!again) fail("a saved record does not load", saved);
    if (std::string broken = qv::test::broken_promise(*again); !broken.empty()) {
        fail("a broken promise after a save", broken);
    }
    if (qv::game_state_to_json(*again) != saved) fail("a record changes through a save and a load", saved);
    return 0;
}
