#pragma once
#include <functional>

namespace Verdane::Analytics {

// The social network's app-events vendor as the game sees it.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool IsInitialized() const = 0;
    // `onDone` runs once the attempt is over, whether it succeeded or not.
    virtual void Init(std::function<void()> onDone) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Verdane::Analytics
