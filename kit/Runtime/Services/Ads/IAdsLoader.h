#pragma once
// The contract of every ad loader of the chain. A reload event is raised whenever a new load of
// that format should start (after a close, a display failure, a load-failure back-off, an
// ad-quality block); the loaders complete and clear the pending show callbacks the service puts
// into the shared context.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "kit/Runtime/Services/Ads/AdsLoaderContext.h"

namespace kit {

// A multicast list of parameterless callbacks whose add and remove may come from any thread.
class AdsLoaderEvent {
public:
    using Id = uint64_t;
    Id Add(std::function<void()> handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++nextId_, std::make_shared<std::function<void()>>(std::move(handler)));
        return nextId_;
    }
    void Remove(Id id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    // Handlers run outside the lock, so one may add or remove handlers.
    void Raise() const {
        std::vector<std::shared_ptr<std::function<void()>>> copy;
        {
            std::lock_guard lock(mutex_);
            for (const auto& h : handlers_) copy.push_back(h.second);
        }
        for (const auto& h : copy) (*h)();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Id, std::shared_ptr<std::function<void()>>>> handlers_;
    Id nextId_ = 0;
};

class IAdsLoader {
public:
    virtual ~IAdsLoader() = default;

    virtual AdsLoaderContext& Context() = 0;

    virtual void InitializeBanner() = 0;
    virtual void InitializeMrec() = 0;
    virtual void InitializeInterstitial() = 0;
    virtual void InitializeRewarded() = 0;

    virtual void CreateBanner() = 0;
    virtual void CreateMrec() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsLoadingInterstitial() const = 0;
    virtual bool IsWaitingToStartLoadInterstitial() const = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsLoadingRewarded() const = 0;
    virtual bool IsWaitingToStartLoadRewarded() const = 0;

    virtual void InvokeInterstitialReload() = 0;
    virtual void InvokeRewardedReload() = 0;

    virtual AdsLoaderEvent::Id AddOnInterstitialReloadRequired(std::function<void()> handler) = 0;
    virtual void RemoveOnInterstitialReloadRequired(AdsLoaderEvent::Id id) = 0;
    virtual AdsLoaderEvent::Id AddOnRewardedReloadRequired(std::function<void()> handler) = 0;
    virtual void RemoveOnRewardedReloadRequired(AdsLoaderEvent::Id id) = 0;
};

}  // namespace kit
