#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Turns its object every frame to face away from the main camera along the line of sight, so a
// flat label or bar in the world reads from the camera. An object standing exactly at the camera
// keeps the facing it had.
class LookAtCamera : public eng::Component {
public:
    // The main camera, taken on creation.
    eng::Ref<eng::GameObject> _camera;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
