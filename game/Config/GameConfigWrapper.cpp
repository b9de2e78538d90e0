/*
 * Resolves the configuration on the first read and keeps the result in a Holder service of the
 * current runtime. GetConfig and GetVersion both go through Instance, so they answer from the same
 * wrapper. An initialized kit is asked first, the editor falls back to code defaults, and
 * otherwise the read throws.
 */
#include "game/Config/GameConfigWrapper.h"

#include "kit/Runtime/Ombrakit.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace game {

GameConfigWrapper::GameConfigWrapper(std::shared_ptr<GameConfig> config, std::string version)
    : config_(std::move(config)), version_(std::move(version)) {
    // Tests the member, because the parameter has been moved from by now. Config() dereferences
    // config_ without a test and relies on this one.
    if (!config_) throw engine::ArgumentNullException("config");
}

GameConfigWrapper& GameConfigWrapper::Instance() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException(NOT_INITIALIZED);
    Holder& holder = rt->GetService<Holder>();
    // The holder is filled only once PrepareGameConfig has returned. In the editor, a first read
    // before the kit is ready therefore keeps the development defaults, as later reads find the
    // holder filled.
    if (!holder.instance) holder.instance = PrepareGameConfig();
    return *holder.instance;
}

GameConfig& GameConfigWrapper::GetConfig() {
    return Instance().Config();
}

const std::string& GameConfigWrapper::GetVersion() {
    return Instance().Version();
}

std::unique_ptr<GameConfigWrapper> GameConfigWrapper::PrepareGameConfig() {
    if (kit::Ombrakit::Initialized()) {
        kit::IDataService& data = kit::Ombrakit::Data();
        std::shared_ptr<GameConfig> config = data.GetCustomConfig<GameConfig>();
        if (!config) {
            // Every reader expects a record: without a game section the code defaults stand in.
            engine::Debug::LogWarning(
                "Ombrakit game config has no game section; using GameConfig code defaults.");
            config = std::make_shared<GameConfig>();
        }
        // The version comes from the kit even when the code defaults replaced a missing game
        // section.
        return std::make_unique<GameConfigWrapper>(std::move(config), data.CurrentConfigVersion());
    }
    if (engine::Application::isEditor()) {
        engine::Debug::Log("Use development game config (values from GameConfig code).");
        return std::make_unique<GameConfigWrapper>(std::make_shared<GameConfig>(),
                                                   engine::Application::version() + "-dev");
    }
    throw engine::InvalidOperationException(NOT_INITIALIZED);
}

}  // namespace game
