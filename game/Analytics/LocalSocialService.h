#pragma once
#include <string>

#include "game/Analytics/SocialService.h"

namespace Verdane::Analytics {

// The embedded social service: initialises at once and records each app activation in the log.
class LocalSocialService : public SocialService {
public:
    explicit LocalSocialService(std::string appId) : appId_(std::move(appId)) {}

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onDone) override;
    void ActivateApp() override;

    int activations() const { return activations_; }

private:
    std::string appId_;
    bool initialized_ = false;
    int activations_ = 0;
};

} // namespace Verdane::Analytics
