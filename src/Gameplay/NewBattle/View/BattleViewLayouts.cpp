/*
 * Builds object trees in code and stores pointers to the new parts in the fields of the component
 * that will use them. The HUD and splash functions receive an existing component and fill it in
 * place, while the scene function creates its own root object and returns it. The test HUD and the
 * plain win splash are thin wrappers that run a shared builder first. Nothing here keeps state
 * between calls, and each call creates its children anew, so a component should go through its
 * builder once.
 */
#include "Gameplay/NewBattle/View/BattleViewLayouts.h"

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/BloodVisuals/BloodFlowLayouts.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/BattleVisuals.h"
#include "Gameplay/NewBattle/View/UI/EquipmentTargetSelectorView.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::NewBattle::View {

namespace {
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;

Engine::Text* Label(Engine::Transform* parent, const std::string& name) {
    return ChildWith<Engine::Text>(parent, name);
}

// Sets how many entries each spawn table gets: one per team size from 1 up to this value, so a
// larger team would find no entry of its own.
constexpr int MaxTeamSize = 3;
// Distance of one team from the battle's node along x. The teams stand at x = -2 and x = 2, so 4
// units apart.
constexpr float SideDistance = 2.0f;
constexpr float SlotSpacing = 1.5f;

// Each team size gets its own group of points, because the centred positions differ with the size.
// With the name "PlayerPoints" the groups are PlayerPoints1 to PlayerPoints3, holding 1, 2 and 3
// points, six in all. The sign of side decides both where the team stands and which way it faces.
std::vector<BattleVisuals::PointsByTeamCount> SpawnPoints(Engine::Transform* root, const char* name,
                                                          float side) {
    std::vector<BattleVisuals::PointsByTeamCount> table;
    for (int count = 1; count <= MaxTeamSize; ++count) {
        auto* group =
            Engine::GameObject::Create(std::string(name) + std::to_string(count), root)->GetTransform();
        BattleVisuals::PointsByTeamCount entry;
        entry.TeamCount = count;
        for (int slot = 0; slot < count; ++slot) {
            auto* point = Engine::GameObject::Create("Point" + std::to_string(slot), group)->GetTransform();
            // Centres the row on z = 0: one fighter stands at 0, two at -0.75 and 0.75, three at
            // -1.5, 0 and 1.5. The divisor must stay a float; with integer division a team of two
            // would land at 0 and 1.5, off centre.
            point->SetLocalPosition({side, 0.0f, (slot - (count - 1) / 2.0f) * SlotSpacing});
            point->SetLocalEulerAngles({0.0f, side < 0 ? 90.0f : -90.0f, 0.0f});
            entry.Points.emplace_back(point);
        }
        table.push_back(std::move(entry));
    }
    return table;
}
}  // namespace

void BattleViewLayouts::NewBattleUI(UI::NewBattleUI& hud) {
    hud.roundIndexText = Label(Under(hud), "RoundIndex");
    hud.lifestealBloodFlowAnimation =
        BloodVisuals::BloodFlowLayouts::BloodFlow(Under(hud), "LifestealBloodFlowAnimation");
    BattleHudLayouts::Hud(hud);
    EquipmentTargetSelector(hud);
#if RV_DEVELOPER_COMMANDS
    hud.battleVisualDebugPanel = Dev::UI::BattleVisualDebugPanel::Layout(Under(hud), "VisualDebugPanel");
#endif
}

void BattleViewLayouts::TestBattleUI(UI::NewBattleUI& hud) {
    NewBattleUI(hud);
#if RV_DEVELOPER_COMMANDS
    // Tuning the camera is what the test scene is for: its panel is open from the start.
    if (auto* panel = hud.battleVisualDebugPanel.Get()) panel->GetGameObject()->SetActive(true);
#endif
}

void BattleViewLayouts::EquipmentTargetSelector(UI::NewBattleUI& hud) {
    // The full-screen tap catcher of equipment targeting, hidden until a choice starts.
    auto* selector = ChildWith<UI::EquipmentTargetSelectorView>(Under(hud), "EquipmentTargetSelector");
    auto* catcher = ChildWith<Engine::Image>(Under(*selector), "RaycastTarget");
    auto* rect = catcher->GetGameObject()->GetComponent<Engine::RectTransform>();
    // Anchors on the parent's opposite corners make the rectangle stretch with the parent, so it
    // needs no fixed screen size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    selector->raycastTarget = rect;
    // Only the catcher child is switched off. The selector's own object stays active, and its
    // raycastTarget still points at the hidden rectangle, so a choice can switch it on later.
    catcher->GetGameObject()->SetActive(false);
    hud.equipmentSelectorView = selector;
}

void BattleViewLayouts::SplashWin(UI::Popups::SplashWinPopupView& view) {
    SplashWinParts(view, view.splashWinAnimations, view.reward, view.closeButtons);
}

// Takes the view as a plain component and its fields by reference, so splashes of unrelated types
// can share these parts. All three fields are overwritten, and closeButtons is replaced rather
// than extended, so extra close buttons must be added after this call.
void BattleViewLayouts::SplashWinParts(Engine::Component& view,
                                       Engine::Ref<UI::Popups::SplashWinAnimations>& splashWinAnimations,
                                       Engine::Ref<Items::View::InventoryItemPairDrawer>& reward,
                                       std::vector<Engine::Ref<Engine::Button>>& closeButtons) {
    auto* animations = ChildWith<UI::Popups::SplashWinAnimations>(Under(view), "Animations");
    // The parameters the count-up animation drives (the splash's own animation events call it).
    using Type = Engine::AnimatorControllerParameterType;
    auto* frame = ChildWith<Engine::Animator>(Under(view), "Frame");
    // Parameters are looked up by name, so these strings must match the ones the animation code
    // uses.
    frame->AddParameter("showClaws", Type::Trigger);
    auto* button = ChildWith<Engine::Animator>(Under(view), "ButtonAnimator");
    button->AddParameter("show", Type::Trigger);
    button->AddParameter("hide", Type::Trigger);
    auto* rewardAnimator = ChildWith<Engine::Animator>(Under(view), "RewardAnimator");
    rewardAnimator->AddParameter("show", Type::Trigger);
    rewardAnimator->AddParameter("hide", Type::Trigger);
    // A Bool because it describes a lasting state that holds until it is changed, unlike the
    // one-shot triggers beside it.
    rewardAnimator->AddParameter("isCalculating", Type::Bool);
    animations->_popupAnimator = frame;
    animations->_buttonAnimator = button;
    animations->_rewardAnimator = rewardAnimator;
    animations->_bloodText = Label(Under(view), "BloodText");
    splashWinAnimations = animations;
    auto* drawer = ChildWith<Items::View::InventoryItemPairDrawer>(Under(view), "Reward");
    drawer->_nameLocalize = LocalizedLabel(Under(*drawer), "Name");
    drawer->_icon = ChildWith<Engine::Image>(Under(*drawer), "Icon");
    drawer->_countText = Label(Under(*drawer), "Count");
    reward = drawer;
    closeButtons = {Button(Under(view), "CloseButton")};
}

// Both groups are wired without hiding either, so choosing between them is left to the view.
void BattleViewLayouts::SplashLose(UI::Popups::SplashLosePopupView& view) {
    view.counter = Label(Under(view), "HpCounter");
    view.scenarioGroup = Child(Under(view), "ScenarioGroup");
    view.baseGroup = Child(Under(view), "BaseGroup");
    auto* buttons = Child(Under(view), "Buttons");
    view.restartLevelButton = Button(Under(buttons), "RestartLevelButton");
    view.shopButton = Button(Under(buttons), "ShopButton");
    view.restoreHealthButton = Button(Under(buttons), "RestoreHealthButton");
    view.leftButton = Button(Under(buttons), "LeftButton");
}

Engine::GameObject* BattleViewLayouts::MakeBattleView(const std::string& id, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(id, parent);
    // The visuals are built and filled before the view component is added, so the view can be
    // handed a complete scene half below.
    auto* visuals = object->AddComponent<BattleVisuals>();
    visuals->playerPointsByTeamCount = SpawnPoints(object->GetTransform(), "PlayerPoints", -SideDistance);
    visuals->enemyPointsByTeamCount = SpawnPoints(object->GetTransform(), "EnemyPoints", SideDistance);
    // The battle camera stands back from the fighters and looks at their middle; the developer tuning
    // moves it within these ranges.
    auto* cameraTarget = Engine::GameObject::Create("CameraTarget", object->GetTransform())->GetTransform();
    auto* lookTarget = Engine::GameObject::Create("CameraLookTarget", object->GetTransform())->GetTransform();
    auto* camera = Engine::GameObject::Create("BattleCamera", object->GetTransform());
    visuals->camerasTransformTarget = cameraTarget;
    visuals->cameraLookTransformTarget = lookTarget;
    visuals->battleCamera = camera->AddComponent<Engine::VirtualCamera>();
    // Each pair is minimum, then maximum. Tuning values are expressed as fractions of these
    // ranges, so changing a bound changes what a stored fraction means: with zoom from 20 to 80, a
    // zoom of 50 is (50 - 20) / 60 = 0.5. The two ends must differ for a fraction to exist.
    visuals->cameraXPositionMinMax = {-5.0f, 5.0f};
    visuals->cameraYPositionMinMax = {0.0f, 8.0f};
    visuals->cameraZPositionMinMax = {-15.0f, -2.0f};
    visuals->cameraZoomMinMax = {20.0f, 80.0f};
    visuals->cameraTargetXPositionMinMax = {-5.0f, 5.0f};
    visuals->cameraTargetYPositionMinMax = {0.0f, 4.0f};
    visuals->cameraTargetZPositionMinMax = {-5.0f, 5.0f};
    auto* view = object->AddComponent<BattleView>();
    view->battleVisuals = visuals;
    // With false, turns play their skill animations and the end of the battle waits for the win
    // and lose animations.
    view->skipAnimations = false;
    return object;
}

}  // namespace Gameplay::NewBattle::View
