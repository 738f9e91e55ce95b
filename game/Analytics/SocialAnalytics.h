#pragma once
#include "engine/core/Component.h"

namespace Verdane::Analytics {

// Keeps the social service initialised and reports an app activation at start and at every
// gain of focus.
class SocialAnalytics : public eng::Component {
public:
    // Called when the application gains or loses focus (the window reports it).
    void OnApplicationFocus(bool hasFocus);

protected:
    void OnActivate() override;
    void OnFirstFrame() override;

private:
    void ReportActivation();
};

} // namespace Verdane::Analytics
