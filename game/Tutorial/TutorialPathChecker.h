#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DrawCanvasController;
class TutorialPathShow;
namespace eng {
class Text;
}

// The judge of the path tutorial: a route the drawing accepted is refused when it missed a
// marker; the markers then all come back and the hand walks again. Each ended route is judged
// once. A route put aside with REDRAW, accepted or not, brings the markers and the hand back too.
class TutorialPathChecker : public eng::Component {
public:
    // Editor fields.
    std::vector<eng::Ref<eng::GameObject>> _objectsToTouch;
    eng::Ref<DrawCanvasController> _drawCanvasController;
    eng::Ref<eng::GameObject> _correctPathScreen;
    // While this result screen shows, the judge does nothing.
    eng::Ref<eng::GameObject> _wrongFar;
    eng::Ref<TutorialPathShow> _tutorialPathShow;
    // The refusal screen's line giving the cause, and what it says while a refusal of this judge
    // shows; both may be left empty.
    eng::Ref<eng::Text> _refusalLine;
    std::string _missedMarkersText;

    // Shows every marker again, untouched.
    void ResetObjects();
    // True when no marker is left untouched.
    bool CheckAllObjectsDeactivated() const;
    int RefusedRoutes() const { return _refused; }

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void Refuse();
    // Every marker shown again and the hand walking, for a route drawn anew.
    void StartOver();
    // The refusal line goes back to the drawing's own cause once the player draws again.
    void RestoreRefusalLine();

    // The route that ended has been judged; cleared when the next drawing starts.
    bool _judged = false;
    int _refused = 0;
    std::string _drawingsOwnText;
    bool _lineChanged = false;
};
