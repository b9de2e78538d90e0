#include "kit/Runtime/Services/Lifecycle/LifecycleManager.h"

#include "platform/engine/Errors.h"

namespace kit {

void LifecycleManager::AddDisposable(std::shared_ptr<IDisposable> disposable) {
    if (!disposable) throw engine::ArgumentNullException("disposable");
    disposables_.push_back(std::move(disposable));
}

void LifecycleManager::Dispose() {
    // Taken first: a disposable that registers another while it is disposed adds to a new list.
    std::vector<std::shared_ptr<IDisposable>> items;
    items.swap(disposables_);
    for (auto& d : items) d->Dispose();
}

}  // namespace kit
