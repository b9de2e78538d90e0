#pragma once
// Disposes what registered with it, in registration order, when the facade goes away.
#include <vector>

#include "kit/Runtime/Services/Lifecycle/ILifecycleManager.h"

namespace kit {

class LifecycleManager : public ILifecycleManager {
public:
    void AddDisposable(std::shared_ptr<IDisposable> disposable) override;
    void Dispose() override;
    size_t Count() const { return disposables_.size(); }

private:
    std::vector<std::shared_ptr<IDisposable>> disposables_;
};

}  // namespace kit
