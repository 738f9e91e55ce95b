/*
 * Turns engine callbacks into text entries, so several components sharing one journal leave their
 * hooks there in the order they ran.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Writes each lifecycle hook it receives, tagged with its label, into a shared journal.
class Recorder : public eng::Component {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;

protected:
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroyed() override { Note("destroy"); }

private:
    // With label "a", OnCreate appends "a:create". While journal is null nothing is noted, so set
    // it before the first hook of interest.
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};
