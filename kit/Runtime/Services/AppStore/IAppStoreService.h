#pragma once
// The kit's store interface: the in-app review flow, run as a routine on the given host. It
// returns at once and reports nothing back.
namespace engine {
class Behaviour;
}

namespace kit {

class IAppStoreService {
public:
    virtual ~IAppStoreService() = default;
    virtual void ShowRateUsDialog(engine::Behaviour& host) = 0;
};

}  // namespace kit
