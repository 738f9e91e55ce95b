#pragma once
#include <string>

#include "game/Contracts/TaskExecutorBase.h"

namespace eng {
class Template;
}

// Builds a ring of `wallCount` tyre walls round the executor at `wallDistance`, each turned to
// face the centre. A ring with more walls than `wallSpacing` leaves room for is warned about and
// built all the same.
class TireWall : public TaskExecutorBase {
public:
    // Template fields.
    const eng::Template* wallTemplate = nullptr;
    int wallCount = 0;
    float wallSpacing = 0;
    float wallDistance = 0;

    // The warning for an overcrowded ring, with the most walls that fit.
    static std::string CrowdedWarning(int count, float spacing, float distance, float most);

protected:
    void OnExecuted() override;
};
