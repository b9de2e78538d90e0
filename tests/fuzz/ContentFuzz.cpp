// Content documents: the input is one document of the content folder. A document with "roots" is
// loaded as a scene and run for a few frames; any other is loaded as an asset by its "type"
// (template, skeleton, timeline, atlas, sprite, animator...), among the shipped content it may
// name. A malformed document may be refused with an exception naming it; nothing else may go wrong.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

// The shipped content, seen through links, with a scene and a resource folder of the input's own.
const fs::path& Content() {
    static const fs::path dir = [] {
        const fs::path root = fuzz::ScratchDir() / "content";
        const fs::path shipped = fuzz::ShippedContent();
        fs::create_directories(root / "Resources" / "Fuzz");
        fs::create_directories(root / "Scenes");
        for (const auto& entry : fs::directory_iterator(shipped / "Resources"))
            fs::create_directory_symlink(entry.path(), root / "Resources" / entry.path().filename());
        std::ofstream(root / "Scenes" / "BuildSettings.json") << R"({"scenes": ["Scenes/Fuzz"]})";
        return root;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& content = Content();
    const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    const bool scene = doc.is_object() && doc.contains("roots");
    fuzz::WriteFile(scene ? content / "Scenes" / "Fuzz.json" : content / "Resources" / "Fuzz" / "Input.json",
                    data, size);
    const std::unique_ptr<engine::Runtime> rt = fuzz::MakeRuntime(content);
    try {
        if (scene) {
            rt->Boot("Scenes/Fuzz");
            for (int frame = 0; frame < 3; ++frame) rt->Step(1.f / 60.f);
        } else {
            rt->Assets().Get("Fuzz/Input");
        }
    } catch (const std::exception&) {
    }
    return 0;
}
