/*
 * Looks the object up by name, then its text; an object without a text also gives null.
 */
#include "game/UI/FindActiveLabel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

eng::Text* FindActiveLabel(std::string_view name) {
    eng::GameObject* object = eng::Engine::Get().Find(name);
    return object ? object->GetComponent<eng::Text>() : nullptr;
}
