/*
 * Gives each harness a runtime over a scratch folder that belongs to this process. ScratchDir
 * makes the folder once, and MakeRuntime empties the data folder inside it before building on it.
 * Two runtimes made here therefore share one data path, and making the second deletes the files of
 * the first.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"

namespace fuzz {

std::filesystem::path ShippedContent() {
    return std::filesystem::path(ZB_SOURCE_DIR) / "content";
}

const std::filesystem::path& ScratchDir() {
    // Never destroyed, so the clean-up at exit can still name it.
    static const std::filesystem::path* dir = [] {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        // A /dev/shm that exists but cannot be written to falls back to the ordinary temporary
        // folder.
        const std::filesystem::path parent =
            std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
                ? shm
                : std::filesystem::temp_directory_path();
        // mkdtemp writes the final name over the X's in place, so tmpl itself is the path returned
        // below.
        std::string tmpl = (parent / "zbgame-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a scratch folder");
        // Gone when the process ends, whichever way it ends but a crash (links are removed, not
        // what they point to).
        std::atexit([] {
            // With an error code remove_all reports failure instead of throwing, and an exception
            // leaving an exit handler would terminate the process.
            std::error_code ignored;
            std::filesystem::remove_all(ScratchDir(), ignored);
        });
        return new std::filesystem::path(tmpl);
    }();
    return *dir;
}

std::unique_ptr<engine::Runtime> MakeRuntime(const std::filesystem::path& contentDir) {
    const std::filesystem::path data = ScratchDir() / "data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::RuntimeOptions options;
    options.contentDir = contentDir;
    options.dataDir = data;
    options.inMemoryPrefs = true;
    auto rt = std::make_unique<engine::Runtime>(options);
    platform::RegisterTypes(rt->Types());
    game::RegisterTypes(rt->Types());
    return rt;
}

// Truncation drops the tail of a longer earlier input, and the stream closes on return, before the
// caller reads the file.
void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
