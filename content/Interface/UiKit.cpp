/*
 * Creates the basic interface objects that the screens are composed of. Rect places a named
 * rectangle under a parent, and Panel, Picture and Label each call it and add one image or text
 * component. Button combines a Panel and a Label. They return the component rather than its
 * object, so callers reach the object through gameObject() to add children or behaviour; Canvas
 * returns the root object itself.
 */
#include "content/Interface/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::kit {

eng::GameObject* Canvas(const std::string& name, int sortingOrder) {
    auto* root = eng::GameObject::Create(name);
    root->AddComponent<eng::RectTransform>();
    root->AddComponent<eng::CanvasScaler>();
    root->AddComponent<eng::Canvas>([&](eng::Canvas& c) { c.sortingOrder = sortingOrder; });
    return root;
}

eng::RectTransform* Rect(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 pos,
                         eng::Vec2 size) {
    auto* rt = eng::RectTransform::Create(name, parent);
    // With anchor {1, 1} and position {-20, -16}, for example, the rectangle's top right corner
    // lies 20 left of and 16 below the parent's.
    rt->Place(anchor, pos, size);
    return rt;
}

eng::Image* Panel(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                  eng::Color color, float cornerRadius) {
    // Leaves raycastTarget as it is, unlike Picture and Label, so a purely decorative panel must
    // have it switched off by the caller.
    return Rect(name, parent, anchor, pos, size)->gameObject()->AddComponent<eng::Image>([&](eng::Image& i) {
        i.color = color;
        i.cornerRadius = cornerRadius;
    });
}

eng::Image* Picture(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                    const std::string& emoji) {
    return Rect(name, parent, anchor, pos, size)->gameObject()->AddComponent<eng::Image>([&](eng::Image& i) {
        i.sprite = emoji;
        i.raycastTarget = false;
    });
}

eng::Text* Label(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                 const std::string& text, const LabelStyle& style) {
    return Rect(name, parent, anchor, pos, size)->gameObject()->AddComponent<eng::Text>([&](eng::Text& t) {
        t.text = text;
        t.fontSize = style.fontSize;
        t.fontStyle = style.bold ? eng::Text::FontStyle::Bold : eng::Text::FontStyle::Normal;
        t.color = style.color;
        t.outlineWidth = style.outline;
        t.alignment = style.alignment;
        t.raycastTarget = false;
    });
}

eng::Button* Button(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                    eng::Color color, const std::string& caption, const LabelStyle& style) {
    // The corner radius follows the height: a button 100 high gets a radius of 22.
    eng::GameObject* button = Panel(name, parent, anchor, pos, size, color, size.y * 0.22f)->gameObject();
    Label("Caption", button, kCentre, {0, 0}, size, caption, style);
    // The button component sits on the panel's object, since the caption lets taps through to it.
    return button->AddComponent<eng::Button>();
}

} // namespace content::kit
