#pragma once
#include <string>

#include "engine/core/Component.h"

// The battle's level label, "Level <world>-<level>" counted from 1.
class LevelNumber : public eng::Component {
public:
    const std::string& shownText() const { return shownText_; }

protected:
    void OnCreate() override;

private:
    std::string shownText_;
};
