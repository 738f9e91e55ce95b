/*
 * Builds the scene that contract tests run in: a board, money, a level-end keeper, a base with gun
 * points, and templates for icons, diamonds and guns. The constructor makes the shared objects;
 * helpers then add contracts, executors and buttons on demand, and others tap a button or read
 * back colours and money. Contracts belong to the fixture, while executors and buttons are handed
 * their addresses, so scene objects must go before the contracts do.
 */
#include "tests/game/contracts/ContractFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Guns/PlayerBaseGunSpawner.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"
#include "game/Gameplay/Guns/Weapon.h"
#include "game/Shop/PlayerMoney.h"

void CountingExecutor::OnExecuted() {
    ++executed;
    // Copies the shared counter at the moment of the effect, so a test can tell whether it changed
    // before or after. With no counter attached it notes 0.
    isSettedAtEffect.push_back(isSetted ? *isSetted : 0);
}

namespace {
void BuildIcon(eng::GameObject& root) {
    root.AddComponent<eng::RectTransform>()->SetSizeDelta({90, 90});
    // Neither the icon nor its count takes part in raycasts, so a tap that lands on them still
    // reaches the button underneath.
    root.AddComponent<eng::Image>([](eng::Image& i) { i.raycastTarget = false; });
    auto* count = eng::GameObject::Create("Count", &root);
    count->AddComponent<eng::RectTransform>()->SetSizeDelta({50, 50});
    count->AddComponent<eng::Text>([](eng::Text& t) { t.raycastTarget = false; });
}

// A gun that only stands on its point: the contracts care that it was deployed, not how it shoots.
class StillGun : public Weapon {
public:
    float FireRate() const override { return 1; }
    void FireRate(float) override {}
    float BaseFireRate() const override { return 1; }

protected:
    void Shoot() override {}
};

void BuildGun(eng::GameObject& root) {
    // The collider is added first because the gun's setup stores a pointer to it. It is a trigger
    // and starts disabled.
    auto* range = root.AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) {
        s.SetTrigger(true);
        s.SetEnabled(false);
    });
    root.AddComponent<StillGun>([&](StillGun& g) { g._collider = range; });
}

void BuildDiamond(eng::GameObject& root) {
    root.AddComponent<eng::RectTransform>()->SetSizeDelta({60, 60});
    root.AddComponent<eng::Image>([](eng::Image& i) {
        i.sprite = "💰";
        i.raycastTarget = false;
    });
}
} // namespace

ContractFixture::ContractFixture()
    : iconTemplate_("Icon", BuildIcon), diamondTemplate_("Diamond", BuildDiamond), gun_("Gun", BuildGun) {
    BuildBoard();
    eng::GameObject::Create("PlayerMoney")->AddComponent<PlayerMoney>();
    loop = eng::GameObject::Create("GameLoopManager")->AddComponent<GameLoopManager>();
    eng::GameObject* building = eng::GameObject::Create("PlayerBase");
    std::vector<eng::Ref<eng::GameObject>> points;
    for (int i = 0; i < kGunPoints; ++i) points.emplace_back(eng::GameObject::Create("GunPoint", building));
    gunPoints = building->AddComponent<PlayerBaseGunSpawner>([&](PlayerBaseGunSpawner& s) {
        // Four weapon entries share one template, so whichever index is spawned puts up the same
        // still gun.
        s._weapons = {&gun_, &gun_, &gun_, &gun_};
        s._spawnPoints = points;
    });
    base =
        building->AddComponent<PlayerBaseManager>([&](PlayerBaseManager& m) { m._playerBaseGunSpawner = gunPoints; });
    moneyTarget = Rect("MoneyText", {400, 900}, {200, 80});
    // Runs the first frame of these objects, so tests start from a settled scene.
    Frames(1);
}

// Members are destroyed after this body has run, so whatever points at them has to be gone by its
// end.
ContractFixture::~ContractFixture() {
    // The executors let go of their contracts before the contracts go.
    engine().DestroyAllNow();
}

TaskRequirement& ContractFixture::Contract(const std::string& title, std::vector<Need> needs, int chance,
                                           bool repeated) {
    // Callers pass the address of this element on to executors and buttons, so contracts_ must be
    // a container that does not move its elements as it grows.
    TaskRequirement& task = contracts_.emplace_back();
    task.name = title;
    task.taskName = title;
    task.taskIcon = "📜";
    task.dropChance = chance;
    task.isRepeated = repeated;
    // The item data is kept by address too, so Data has to return a reference that lasts, not a
    // temporary.
    for (const Need& n : needs) task.requiredItems.push_back({&Data(n.type, n.level), n.count});
    return task;
}

CountingExecutor* ContractFixture::Executor(const TaskRequirement& task) {
    return eng::GameObject::Create("Executor " + task.taskName)
        ->AddComponent<CountingExecutor>([&](CountingExecutor& e) {
            e._requirement = &task;
            // Executors share the fixture's one counter, so a change made through one is seen by
            // the others.
            e.isSetted = &isSetted;
        });
}

TaskAvailabilityController* ContractFixture::Button(eng::Vec2 pos, int moneyPlus) {
    eng::Image* face = Panel("ContractButton", pos, {460, 200});
    eng::GameObject* button = face->gameObject();
    auto* title = Rect("Title", {0, 50}, {440, 80}, button)->gameObject()->AddComponent<eng::Text>();
    auto* icons = Rect("Icons", {0, -40}, {400, 100}, button);
    icons->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
    button->AddComponent<eng::Button>();
    // Added last, when the title, the icon row and the button exist for its setup to refer to.
    return button->AddComponent<TaskAvailabilityController>([&](TaskAvailabilityController& c) {
        c._iconParent = icons;
        c._iconTemplate = &iconTemplate_;
        c._taskNameText = title;
        c.diamondTemplate = &diamondTemplate_;
        c.targetUI = moneyTarget;
        c.canvasTransform = canvas().gameObject()->GetComponent<eng::RectTransform>();
        c.moneyPlus = moneyPlus;
    });
}

TaskAvailabilityController* ContractFixture::Offering(const TaskRequirement& task) {
    TaskAvailabilityController* c = Button();
    c->AddTask(&task);
    // The contract has to be in the list before the refresh, which picks from it; the frames that
    // follow let the button settle.
    c->RefreshTasks();
    Frames(30);
    return c;
}

eng::Vec2 ContractFixture::ButtonCenter(TaskAvailabilityController& c) {
    return c.GetComponent<eng::RectTransform>()->ScreenRect().center();
}

void ContractFixture::TapButton(TaskAvailabilityController& c) {
    Tap(ButtonCenter(c));
}

eng::Color ContractFixture::LabelColour(TaskAvailabilityController& c, int i) {
    std::vector<eng::Text*> labels;
    // Hidden icons are skipped, so i counts the shown ones: with the first child hidden, 0 means
    // the second child. An index past the end throws.
    for (eng::Transform* icon : c._iconParent->transform().children())
        if (icon->gameObject().activeSelf())
            labels.push_back(icon->gameObject().GetComponentInChildren<eng::Text>(true));
    return labels.at(i)->color;
}

// Spawns the first weapon until no more than this many points are free; 0 fills them all. If fewer
// are free already, nothing happens, as the helper does not clear points.
void ContractFixture::FillGunPointsLeaving(int free) {
    while (gunPoints->FreeSlots() > free) base->SpawnNeWeapon(0);
}

int ContractFixture::Money() const {
    // -1 means that no PlayerMoney exists, which keeps it apart from an empty purse.
    return PlayerMoney::Instance() ? PlayerMoney::Instance()->CurrentMoney() : -1;
}
