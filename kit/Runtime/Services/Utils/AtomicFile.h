#pragma once
// Whole-file reads and writes for the kit's files in the data folder. A write goes to a file
// beside the target and is renamed over it, so a kill during the write leaves the old file whole.
#include <filesystem>
#include <string>

namespace kit {

class AtomicFile {
public:
    // Raises std::runtime_error naming the file when it cannot be read.
    static std::string Read(const std::filesystem::path& path);
    // Raises std::runtime_error (or std::filesystem::filesystem_error) when it cannot be written.
    static void Write(const std::filesystem::path& path, const std::string& text);
};

}  // namespace kit
