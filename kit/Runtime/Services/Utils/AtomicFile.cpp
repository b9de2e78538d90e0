#include "kit/Runtime/Services/Utils/AtomicFile.h"

#include <fstream>
#include <stdexcept>

#include "platform/engine/JsonText.h"

namespace kit {

std::string AtomicFile::Read(const std::filesystem::path& path) {
    std::string text, error;
    // A directory opens as a stream that reads as empty: it must fail like any unreadable file.
    if (engine::JsonText::ReadFile(path, text, error) != engine::JsonText::FileState::Read)
        throw std::runtime_error("Could not read " + path.filename().string() +
                                 (error.empty() ? "" : ": " + error));
    return text;
}

void AtomicFile::Write(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw std::runtime_error("Could not write " + path.filename().string());
    }
    std::filesystem::rename(temp, path);
}

}  // namespace kit
