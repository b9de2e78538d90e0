#pragma once
// The platform client against a configuration server on 127.0.0.1: build settings that point the
// client at the server, a built-in configuration resource, and a start-up that runs until the
// client is initialized.
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Plinquo/PlinquoRemoteConfig.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/World.h"

namespace plinquotest {

// A token shaped like the platform's (three base64url parts); never a real one.
inline const std::string TOKEN = "eyJhbGciOiJIUzI1NiJ9.eyJnYW1lIjoiemJnYW1lIn0.c2lnbmF0dXJlLXRlc3Q";

inline void PointAt(const std::string& serverUrl) {
    nlohmann::json settings = {
        {"config",
         {{"android", {{"googlePlay", {{"plinquoServerUrl", serverUrl}, {"plinquoAppToken", TOKEN}}}}}}}};
    std::ofstream(engine::Runtime::Current()->DataDir() / "OmbrakitSettings.json") << settings.dump();
}

inline void AddBuiltIn(const std::string& text, const std::string& name = "GameConfig_zbgame_1.0.0") {
    auto asset = std::make_unique<engine::TextAsset>();
    asset->text = text;
    engine::Runtime::Current()->Assets().Add(name, std::move(asset));
}

// Starts the client and steps frames (with wall-clock time for the network) until it is initialized.
inline bool StartClient(test::World& world, double realSeconds = 15) {
    kit::Plinquo::Init();
    return test::StepUntilReal(
        world, [] { return kit::Plinquo::CurrentState() == kit::Plinquo::State::Initialized; }, realSeconds);
}

inline std::string CachePath() {
    return (engine::Runtime::Current()->DataDir() / "GameConfig_zbgame_1.0.0").string();
}

}  // namespace plinquotest
