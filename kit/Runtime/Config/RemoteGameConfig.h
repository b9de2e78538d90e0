/*
 * Keeps ad, attribution, session, watchdog and exception settings as plain structs that are usable
 * before a configuration arrives, because their members start from code defaults. Each struct
 * declares a Serialize over engine::Fields, as does RemoteGameConfig, which holds the sections by
 * value. Code that reads or replaces settings goes through IRemoteConfig, whose getters lend a
 * reference and whose setters swap a whole section. Nothing here locks, so calls from several
 * threads need ordering by the caller.
 */
#pragma once
// The kit's sections of the platform configuration's game section, with the code defaults that
// hold until a configuration is applied. JSON members are the field names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/Runtime/Config/OmbrakitConfig.h"

namespace engine {
class Fields;
}

namespace kit {

struct AdSlots {
    bool bannerEnabled = true;
    bool interEnabled = true;
    bool rewardEnabled = true;
    bool mrecEnabled = true;
    bool amazonVideoInterstitialEnabled = false;
    void Serialize(engine::Fields& f);
};

struct AppHarbrConfig {
    bool enabled = false;
    // No value means no key was configured, which differs from a key that is present but empty;
    // test it before dereferencing.
    std::optional<std::string> apiKey;
    int32_t limitFullscreenAdsInSeconds = 30;
    void Serialize(engine::Fields& f);
};

struct AdLoadWatchdogConfig {
    bool enabled = false;
    int32_t cooldown = 10;  // seconds
    void Serialize(engine::Fields& f);
};

struct AdConfig {
    int32_t skipAfterAppStart = 30;         // seconds
    int32_t skipAfterAnyInterstitial = 35;  // seconds
    int32_t skipAfterAnyRewarded = 45;      // seconds
    bool adjustAdRevenueEnabled = false;
    bool maxSdkShowMediationDebugger = false;
    AdSlots adSlots;
    AppHarbrConfig appHarbr;
    AdLoadWatchdogConfig adLoadWatchdog;
    void Serialize(engine::Fields& f);
};

struct CpaEvent {
    std::string type;
    int32_t value = 0;
    std::string eventKey;  // the attribution event token
    void Serialize(engine::Fields& f);
};

struct SessionTracking {
    int32_t minimalGapBetweenSessions = 120;  // seconds
    void Serialize(engine::Fields& f);
};

struct AnrWatchdogConfig {
    bool enabled = false;
    // This default counts when a configuration sets enabled but leaves timeout out: the boot code
    // then hands over 9999. While enabled is false the number is not used.
    int32_t timeout = 9999;  // handed to the watchdog class as it is
    void Serialize(engine::Fields& f);
};

struct CmpConfig {
    bool enabled = true;
    bool enabledForEmptyIdfa = false;
    void Serialize(engine::Fields& f);
};

struct ExceptionTracking {
    bool enabled = false;
    int32_t timeout = 0;                      // seconds between two reports
    // The boot hands this list to the exception tracker together with timeout, and only when
    // enabled is true. With the default, levels 2 and 3 are not in the list.
    std::vector<int32_t> logLevels{0, 1, 4};  // engine log levels: error, assert, exception
    void Serialize(engine::Fields& f);
};

// Setters take a section by value, so changing one field means copying the section from its
// getter, editing the copy and setting it back.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual const kit::AdConfig& adConfig() const = 0;
    virtual void setAdConfig(kit::AdConfig value) = 0;
    virtual const std::vector<CpaEvent>& cpaEvents() const = 0;
    virtual void setCpaEvents(std::vector<CpaEvent> value) = 0;
    virtual const kit::SessionTracking& sessionTracking() const = 0;
    virtual void setSessionTracking(kit::SessionTracking value) = 0;
    virtual const AnrWatchdogConfig& anrWatchdog() const = 0;
    virtual void setAnrWatchdog(AnrWatchdogConfig value) = 0;
    virtual const CmpConfig& cmp() const = 0;
    virtual void setCmp(CmpConfig value) = 0;
    virtual const kit::ExceptionTracking& exceptionTracking() const = 0;
    virtual void setExceptionTracking(kit::ExceptionTracking value) = 0;
};

// Read from the game section like any typed section; a member that does not convert keeps its
// default.
class RemoteGameConfig : public OmbrakitConfig, public IRemoteConfig {
public:
    // The reference points into this object: it shows what a later setAdConfig stores, and it must
    // not outlive the object.
    const kit::AdConfig& adConfig() const override { return adConfig_; }
    void setAdConfig(kit::AdConfig value) override { adConfig_ = std::move(value); }
    const std::vector<CpaEvent>& cpaEvents() const override { return cpaEvents_; }
    void setCpaEvents(std::vector<CpaEvent> value) override { cpaEvents_ = std::move(value); }
    const kit::SessionTracking& sessionTracking() const override { return sessionTracking_; }
    // The section is a single integer, so a plain copy costs nothing; sections that own strings or
    // vectors are moved instead.
    void setSessionTracking(kit::SessionTracking value) override { sessionTracking_ = value; }
    const AnrWatchdogConfig& anrWatchdog() const override { return anrWatchdog_; }
    void setAnrWatchdog(AnrWatchdogConfig value) override { anrWatchdog_ = value; }
    const CmpConfig& cmp() const override { return cmp_; }
    void setCmp(CmpConfig value) override { cmp_ = value; }
    const kit::ExceptionTracking& exceptionTracking() const override { return exceptionTracking_; }
    void setExceptionTracking(kit::ExceptionTracking value) override {
        exceptionTracking_ = std::move(value);
    }

    void Serialize(engine::Fields& f) override;

private:
    kit::AdConfig adConfig_;
    // Empty until a configuration or setCpaEvents fills it, so readers must cope with no events.
    std::vector<CpaEvent> cpaEvents_;
    kit::SessionTracking sessionTracking_;
    AnrWatchdogConfig anrWatchdog_;
    CmpConfig cmp_;
    kit::ExceptionTracking exceptionTracking_;
};

}  // namespace kit
