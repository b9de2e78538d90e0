#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"

namespace fuzz {

std::filesystem::path ShippedContent() { return std::filesystem::path(ZB_SOURCE_DIR) / "content"; }

const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zbgame-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a scratch folder");
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

std::unique_ptr<engine::Runtime> MakeRuntime(const std::filesystem::path& contentDir) {
    engine::RuntimeOptions options;
    options.contentDir = contentDir;
    options.inMemoryPrefs = true;
    auto rt = std::make_unique<engine::Runtime>(options);
    platform::RegisterTypes(rt->Types());
    game::RegisterTypes(rt->Types());
    return rt;
}

void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
