#pragma once
// A fresh runtime for one test: virtual clock, in-memory preferences (or a file store in the
// temporary data folder), a temporary data folder, captured logs, every platform type registered.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"

namespace test {

struct WorldOptions {
    std::string contentDir;  // empty: tests/data/content
    bool filePrefs = false;  // true: prefs.sqlite in the data folder
    std::string dataDir;     // empty: a fresh temporary folder
    bool developmentMode = true;
    uint32_t seed = 1;
    bool echoLog = false;
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();

    engine::Runtime& rt() { return *runtime_; }
    // The fixture data folder (tests/data).
    static std::string DataPath(const std::string& relative = {});

    void Step(float dt = 1.f / 60.f);
    void RunFor(float seconds, float dt = 1.f / 60.f);
    // Steps until pred holds; false when the limit (simulated seconds) passed first.
    bool RunUntil(const std::function<bool()>& pred, float limitSeconds, float dt = 1.f / 60.f);

    // Captured log lines.
    std::vector<std::string> Logs() const;
    std::vector<std::string> Logs(engine::LogType type) const;
    bool HasLog(const std::string& exact) const;
    bool HasLogContaining(const std::string& part) const;
    void ClearLogs() { runtime_->Log().ClearCaptured(); }

    // Pointer input at screen points, delivered over the next frames.
    void PointerDown(engine::Vector2 p, int id = 0);
    void PointerDrag(engine::Vector2 p, int id = 0);
    void PointerUp(engine::Vector2 p, int id = 0);
    // Down and up at p, one frame apart.
    void Tap(engine::Vector2 p, int id = 0);
    // Down at a, `steps` drag frames to b, up at b.
    void Drag(engine::Vector2 a, engine::Vector2 b, int steps = 5, int id = 0);

private:
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace test
