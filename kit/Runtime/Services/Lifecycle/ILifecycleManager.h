/*
 * Lets objects that need cleanup register with one manager and be disposed by a single call;
 * shared ownership can keep them alive until then.
 */
#pragma once
#include <memory>

namespace kit {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class ILifecycleManager {
public:
    virtual ~ILifecycleManager() = default;
    virtual void AddDisposable(std::shared_ptr<IDisposable> disposable) = 0;
    virtual void Dispose() = 0;
};

}  // namespace kit
