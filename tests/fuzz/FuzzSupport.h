#pragma once
// What the harnesses share: where the shipped content is, a quiet runtime for one input (a data
// folder of its own, every type of the game registered) and writing an input into a file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Runtime.h"

namespace fuzz {

// The shipped content folder of the sources the harness was built from.
std::filesystem::path ShippedContent();
// A folder of this process's own, made on first use: in memory (/dev/shm) where there is one, as
// the stores sync every save and a disk would make that most of each run.
const std::filesystem::path& ScratchDir();

// A runtime over contentDir whose data folder is ScratchDir()/data, emptied first, with in-memory
// preferences and no log output; every platform, kit and game type is registered.
std::unique_ptr<engine::Runtime> MakeRuntime(const std::filesystem::path& contentDir = ShippedContent());

void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size);
inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
