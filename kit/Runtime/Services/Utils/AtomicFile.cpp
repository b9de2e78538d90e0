#include "kit/Runtime/Services/Utils/AtomicFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kit {

std::string AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) throw std::runtime_error("Could not read " + path.filename().string());
    return text.str();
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
