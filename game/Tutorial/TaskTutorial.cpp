/*
 * Looks at the pairs anew each frame until a press on a control with a shown arrow sets one flag,
 * which switches the update from showing arrows to hiding them.
 */
#include "game/Tutorial/TaskTutorial.h"

#include "engine/ui/Button.h"
#include "game/Tutorial/TutorialArrow.h"

void TaskTutorial::OnUpdate() {
    if (anyArrowHidden)
        HideAll();
    else
        ShowNext();
}

void TaskTutorial::HideAll() {
    for (ButtonArrowPair& pair : buttonArrowPairs)
        if (TutorialArrow* arrow = pair.arrow.Get()) arrow->Hide();
}

void TaskTutorial::ShowNext() {
    for (ButtonArrowPair& pair : buttonArrowPairs) {
        eng::Button* button = pair.button.Get();
        TutorialArrow* arrow = pair.arrow.Get();
        if (pair.shown || !button || !arrow || !button->IsInteractable()) continue;
        // Marked before the listener is added, so a later frame neither restarts this arrow nor
        // adds a second listener.
        pair.shown = true;
        arrow->Show();
        eng::Ref<TaskTutorial> self = this;
        eng::Ref<TutorialArrow> shown = arrow;
        button->onClick.AddListener([self, shown] {
            if (TutorialArrow* a = shown.Get()) a->Hide();
            if (TaskTutorial* t = self.Get()) t->anyArrowHidden = true;
        });
        return;
    }
}
