#pragma once
// The content the benchmarks play: ZB_CONTENT when set, else the repository's own content/. The
// path is compiled in: under the compiler cache __FILE__ is relative to the build folder.
#include <cstdlib>
#include <filesystem>

namespace bench {

inline std::filesystem::path ContentDir() {
    if (const char* env = std::getenv("ZB_CONTENT"); env && *env) return env;
    return ZB_CONTENT_DIR;
}

}  // namespace bench
