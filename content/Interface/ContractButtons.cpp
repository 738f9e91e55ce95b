#include "content/Interface/ContractButtons.h"

#include <string>

#include "content/Interface/UiKit.h"
#include "content/Readers/ContractCatalogue.h"
#include "content/Scenes/BoardScene.h"
#include "content/Templates/ContractExecutors.h"
#include "content/Templates/ItemTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Contracts/TaskAvailabilityController.h"
#include "game/Contracts/TaskInjector.h"
#include "game/Contracts/TaskOneButton.h"
#include "game/Contracts/TaskRequirement.h"

namespace content {

namespace {
using eng::Vec2;

// Sizes in the 1080 x 1920 reference space. The buttons stand on the board at the two sides; the
// battle camera shows the player's base above them, so they never cover it.
constexpr Vec2 kButtonSize{400, 220};
constexpr float kButtonGap = 16;
constexpr float kButtonX[] = {-320, 320};
// Out of play a button slides down behind the board, which is drawn over it.
constexpr float kHideOffset = -250;
constexpr float kIcon = ItemTemplates::kRequirementIcon;
constexpr float kIconGap = 8;
const eng::Color kFace{0.10f, 0.16f, 0.30f, 0.95f};
const eng::Color kCountMet{0.35f, 1, 0.35f, 1};

// The money that flies from the button to the balance.
void BuildReward(eng::GameObject& root) {
    root.AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {}, {90, 90});
    root.AddComponent<eng::Image>([](eng::Image& i) {
        i.sprite = kit::kMoneyPicture;
        i.raycastTarget = false;
    });
}

const eng::Template& Reward() {
    static const eng::Template t("Reward", BuildReward);
    return t;
}

// The balance label the reward flies to, found whether or not its canvas is showing yet.
eng::RectTransform* MoneyLabel() {
    for (const auto& object : eng::Engine::Get().objects())
        if (object->name() == "MoneyText") return object->GetComponent<eng::RectTransform>();
    return nullptr;
}

void AddButton(eng::GameObject& canvas, int index) {
    eng::GameObject* button = kit::Panel("ContractButton" + std::to_string(index), &canvas, {0.5f, 0},
                                         {kButtonX[index], BoardScene::Top() + kButtonGap}, kButtonSize, kFace, 30)
                                  ->gameObject();
    button->transform().SetAsFirstSibling();
    eng::Text* title = kit::Label("Title", button, {0.5f, 1}, {0, -12}, {kButtonSize.x - 24, 56}, "",
                                  {34, true, eng::Color::White(), 3});
    eng::Image* picture = kit::Picture("Picture", button, {0, 0.5f}, {14, -26}, {kIcon, kIcon}, "");
    eng::RectTransform* items = kit::Rect("Items", button, {1, 0.5f}, {-12, -26}, {3 * kIcon + 2 * kIconGap, kIcon});
    items->gameObject()->AddComponent<eng::HorizontalLayoutGroup>([](eng::HorizontalLayoutGroup& g) {
        g.spacing = kIconGap;
        g.childControlWidth = g.childControlHeight = false;
        g.childForceExpandWidth = g.childForceExpandHeight = false;
        g.childAlignment = eng::TextAnchor::MiddleLeft;
    });
    // A contract the board cannot yet satisfy shows dimmed, still readable.
    button->AddComponent<eng::Button>([](eng::Button& b) { b.colors.disabledColor = {0.7f, 0.7f, 0.7f, 0.92f}; });
    button->AddComponent<TaskOneButton>();
    button->AddComponent<TaskAvailabilityController>([&](TaskAvailabilityController& c) {
        c._iconParent = items;
        c._iconTemplate = &ItemTemplates::RequirementIcon();
        c._taskNameText = title;
        c._taskIconImage = picture;
        c._normalColor = ItemTemplates::kRequirementCount;
        c._sufficientColor = kCountMet;
        c.diamondTemplate = &Reward();
        c.targetUI = MoneyLabel();
        c.canvasTransform = canvas.GetComponent<eng::RectTransform>();
        c._hideOffset = kHideOffset;
        c.moneyPlus = ContractCatalogue::Reward();
    });
}

void AddExecutors() {
    eng::GameObject* root = eng::GameObject::Create("ContractExecutors");
    for (const TaskRequirement* task : ContractCatalogue::All()) {
        eng::GameObject* on = eng::GameObject::Create("Executor " + task->name, root);
        ContractExecutors::All().at(ContractCatalogue::ExecutorOf(*task))(*on, *task,
                                                                          ContractCatalogue::EffectOf(*task));
    }
}

} // namespace

TaskInjector* AddContracts(eng::GameObject& boardCanvas) {
    for (int i = 0; i < ContractCatalogue::Buttons(); ++i) AddButton(boardCanvas, i);
    AddExecutors();
    return eng::GameObject::Create("TaskInjector")->AddComponent<TaskInjector>();
}

} // namespace content
