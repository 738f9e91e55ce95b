#pragma once
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Canvas;
class Image;
class Text;
} // namespace eng

namespace content {

// The menu screen's interface, laid out for a portrait phone (1080 x 1920 canvas units): the
// backdrop, and the fight window with the world's picture in a frame, the world's name, the
// "AREA" label and the start control. The menu logic fills the picture and the labels and binds
// the start control; these are its handles, and the objects are named "WorldImage", "WorldText",
// "LevelText" and "StartButton". The tab bar and the other windows go over the backdrop.
struct MenuLayout {
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::GameObject> fightWindow;
    eng::Ref<eng::Image> worldImage;
    eng::Ref<eng::Text> worldText;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Button> startButton;
};

MenuLayout BuildMenuLayout();

} // namespace content
