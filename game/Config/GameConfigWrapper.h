#pragma once
// Resolves the game's configuration record once per process and hands it to every reader:
// the kit's typed section when the kit is initialized, the code defaults in development mode.
// Outside development mode, reading it before the kit is initialized raises; nothing is kept,
// so the next read tries again.
#include <memory>
#include <string>

#include "game/Config/GameConfig.h"

namespace game {

class GameConfigWrapper {
public:
    static constexpr const char* NOT_INITIALIZED =
        "Ombrakit game config is not initialized yet. Are you trying to access it too early?";

    GameConfigWrapper(std::shared_ptr<GameConfig> config, std::string version);

    // The wrapper of this process, made by PrepareGameConfig on first use and kept.
    static GameConfigWrapper& Instance();
    static GameConfig& GetConfig();
    static const std::string& GetVersion();
    // A new wrapper resolved as above; raises engine::InvalidOperationException when there is
    // nothing to resolve from yet.
    static std::unique_ptr<GameConfigWrapper> PrepareGameConfig();

    GameConfig& Config() const { return *config_; }
    const std::string& Version() const { return version_; }

private:
    struct Holder {
        std::unique_ptr<GameConfigWrapper> instance;
    };

    std::shared_ptr<GameConfig> config_;
    std::string version_;
};

}  // namespace game
