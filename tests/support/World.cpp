/*
 * Drives an engine runtime on behalf of a test. The constructor turns WorldOptions into runtime
 * options and registers the platform types; after that, frames advance only through Step, which
 * the timed runs and pointer helpers all call. The log queries read what the same runtime has
 * captured so far.
 */
#include "tests/support/World.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/PlatformTypes.h"

namespace test {

std::string World::DataPath(const std::string& relative) {
    const char* env = std::getenv("ZB_TEST_DATA");
    // An empty ZB_TEST_DATA counts as unset and falls back to the compiled-in folder.
    const std::string base = env && *env ? env : ZB_TEST_DATA_DIR;
    // A test reading from a folder that is not there fails on missing assets much later, often by
    // dereferencing one; stop at the first look-up with the folder named instead.
    if (!std::filesystem::is_directory(base))
        throw std::runtime_error(
            fmt::format("the test data folder {} is not there (ZB_TEST_DATA sets it)", base));
    return relative.empty() ? base : base + "/" + relative;
}

World::World(WorldOptions o) {
    engine::RuntimeOptions ro;
    // DataPath, and so its throwing folder check, runs only when no content folder was given.
    ro.contentDir = o.contentDir.empty() ? DataPath("content") : o.contentDir;
    ro.dataDir = o.dataDir;
    ro.inMemoryPrefs = !o.filePrefs;
    ro.seed = o.seed;
    ro.developmentMode = o.developmentMode;
    // Not optional, as Logs and HasLog search the captured entries.
    ro.captureLog = true;
    ro.echoLog = o.echoLog;
    runtime_ = std::make_unique<engine::Runtime>(ro);
    platform::RegisterTypes(runtime_->Types());
}

World::~World() = default;

void World::Step(float dt) {
    runtime_->Step(dt);
}

void World::RunFor(float seconds, float dt) {
    // Adding 0.5 rounds to the nearest frame, so a quotient of 59.99 still gives 60; less than
    // half a dt runs none.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) Step(dt);
}

// Tests pred before each step, so a condition that already holds costs no frame. A limit of 0
// still allows one step, whose result the final return checks.
bool World::RunUntil(const std::function<bool()>& pred, float limitSeconds, float dt) {
    for (float t = 0; t <= limitSeconds; t += dt) {
        if (pred()) return true;
        Step(dt);
    }
    return pred();
}

std::vector<std::string> World::Logs() const {
    std::vector<std::string> out;
    for (auto& e : runtime_->Log().Captured()) out.push_back(e.message);
    return out;
}

std::vector<std::string> World::Logs(engine::LogType type) const {
    std::vector<std::string> out;
    for (auto& e : runtime_->Log().Captured())
        if (e.type == type) out.push_back(e.message);
    return out;
}

bool World::HasLog(const std::string& exact) const {
    for (auto& e : runtime_->Log().Captured())
        if (e.message == exact) return true;
    return false;
}

bool World::HasLogContaining(const std::string& part) const {
    for (auto& e : runtime_->Log().Captured())
        if (e.message.find(part) != std::string::npos) return true;
    return false;
}

void World::PointerDown(engine::Vector2 p, int id) {
    runtime_->GetInput().QueuePointer({id, engine::PointerPhase::Down, p});
    Step();
}
void World::PointerDrag(engine::Vector2 p, int id) {
    runtime_->GetInput().QueuePointer({id, engine::PointerPhase::Drag, p});
    Step();
}
void World::PointerUp(engine::Vector2 p, int id) {
    runtime_->GetInput().QueuePointer({id, engine::PointerPhase::Up, p});
    Step();
}
void World::Tap(engine::Vector2 p, int id) {
    PointerDown(p, id);
    PointerUp(p, id);
}
void World::Drag(engine::Vector2 a, engine::Vector2 b, int steps, int id) {
    PointerDown(a, id);
    // Starting at 1 skips a, already pressed; with 5 steps from x=0 to x=100 the drags land on 20,
    // 40, 60, 80 and 100. The cast prevents integer division.
    for (int i = 1; i <= steps; ++i)
        PointerDrag(engine::Vector2::Lerp(a, b, static_cast<float>(i) / steps), id);
    PointerUp(b, id);
}

}  // namespace test
