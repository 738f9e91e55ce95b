#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Graphic;

// A control the pointer can press: shows normal, hovered, pressed and disabled states by tinting
// its target graphic. It takes input only while interactable, enabled, active and allowed by
// every canvas group above it.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.95f, 0.95f, 0.95f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    };

    bool interactable = true;
    // The graphic that shows the state; the first graphic on the object when left empty.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_ && IsInteractable(); }
    bool isHovered() const { return hovered_; }
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void OnCreate() override;
    void OnDeactivate() override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

} // namespace eng
