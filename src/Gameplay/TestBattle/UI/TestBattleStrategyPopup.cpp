/*
 * Draws the strategy editor and turns its clicks into calls on the view model. The popup binds two
 * lists, offered skills and strategies, and each strategy drawer binds a nested list of its own
 * skills. Binding comes before initialising, because the callbacks are handed to the drawers that
 * the bound list holds. Clicks climb from a row through its stored callback to the popup, and from
 * there to the view model or the strategy. Skill changes come back through the strategy's own
 * event, which redraws its drawer, while the markers on the offered skills are refreshed by the
 * popup.
 */
#include "Gameplay/TestBattle/UI/TestBattleStrategyPopup.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <utility>

#include "Engine/Prefab.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::TestBattle {

namespace {

using Core::UI::Drawers::DrawerTarget;
using Core::UI::Drawers::ObjectList;
using NewBattle::View::BattleHudLayouts;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::Under;

// Gives the collection's items that are of the wanted drawer type, in item order. Other items are
// passed over, and an unset collection gives an empty vector, so callers can loop without a check.
template <class TDrawer>
std::vector<TDrawer*> DrawersOf(const Engine::Ref<Core::UI::Drawers::UICollectionDrawer>& collection) {
    std::vector<TDrawer*> drawers;
    if (auto* live = collection.Get())
        for (auto* item : live->Items())
            if (auto* drawer = dynamic_cast<TDrawer*>(item)) drawers.push_back(drawer);
    return drawers;
}

// Repacks typed shared pointers into the list type the collection drawers bind; order and length
// stay the same, so drawer order follows model order.
template <class T>
std::shared_ptr<ObjectList> ListOf(const std::vector<std::shared_ptr<T>>& objects) {
    auto list = std::make_shared<ObjectList>();
    for (const auto& object : objects) list->emplace_back(object);
    return list;
}

// Must be paired with StopListening on the same action. The drawers keep their actions as members
// for this reason: the object added on subscribing is still there to be removed on unsubscribing.
void Listen(Engine::Button* button, const Engine::Action<>& action) {
    if (button) button->OnClick().AddListener(action);
}

void StopListening(Engine::Button* button, const Engine::Action<>& action) {
    if (button) button->OnClick().RemoveListener(action);
}

// Builds a text field whose visible text is a child named "Label"; the component has to be told
// about that child, as it sits on the parent object.
Engine::InputField* Input(Engine::Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    auto* input = object->AddComponent<Engine::InputField>();
    input->SetTextComponent(ChildWith<Engine::Text>(Under(object), "Label"));
    return input;
}

// Passed to List as a function that builds the row, so everything a StrategySkillDrawer reads has
// to be assigned here. The button sits on the root object, which makes the row itself the click
// target.
Engine::GameObject* OfferedSkillPrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "Skill");
    auto* drawer = object->AddComponent<StrategySkillDrawer>();
    drawer->drawer = BattleHudLayouts::SkillCard(Under(object), "SkillCard");
    drawer->strategyObject = Child(Under(object), "InStrategy");
    drawer->strategiesText = ChildWith<Engine::Text>(Under(object), "Strategies");
    drawer->button = object->AddComponent<Engine::Button>();
    return object;
}

Engine::GameObject* StrategySkillPrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "StrategySkill");
    auto* drawer = object->AddComponent<BattleStrategyDataSkillDrawer>();
    drawer->skillDataDrawer = BattleHudLayouts::SkillCard(Under(object), "SkillCard");
    drawer->deleteButton = Button(Under(object), "DeleteButton");
    return object;
}

// Five slots, each with a lock marker and the earn ratio of that slot.
constexpr int LayoutSlotCount = 5;

// Builds the row of one strategy, with a nested list that has its own row builder. The highlight
// starts switched off, as it may only show after a skill was picked.
Engine::GameObject* StrategyPrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "Strategy");
    auto* drawer = object->AddComponent<BattleStrategyDataDrawer>();
    drawer->strategyNameText = Input(Under(object), "Name");
    drawer->strategySkillsCollection = List(Under(object), "Skills", &StrategySkillPrefab);
    drawer->highlightObject = Child(Under(object), "Highlight");
    drawer->highlightObject.Get()->SetActive(false);
    drawer->deleteButton = Button(Under(object), "DeleteButton");
    drawer->selectButton = Button(Under(object), "SelectButton");
    drawer->speedText = ChildWith<Engine::Text>(Under(object), "Speed");
    drawer->manaText = ChildWith<Engine::Text>(Under(object), "Mana");
    auto* slots = Child(Under(object), "LockedSlots");
    // Marker and ratio text are appended together, so index i means the same slot in both vectors.
    // UpdateAvailableSlotsCount relies on that pairing.
    for (int i = 0; i < LayoutSlotCount; ++i) {
        auto* lock = Child(Under(slots), "Lock" + std::to_string(i));
        drawer->lockedSlots.emplace_back(lock);
        drawer->earnRatioLimitTexts.emplace_back(ChildWith<Engine::Text>(Under(lock), "EarnRatio"));
    }
    return object;
}

}  // namespace

void StrategySkillDrawer::UpdateStrategyStatus(const std::vector<std::string>& names) {
    if (auto* marker = strategyObject.Get()) marker->SetActive(!names.empty());
    std::string joined;
    // The separator is chosen by whether anything was joined so far: "A" and "B" give "A", then
    // "A, B". No names leave the text empty and the marker hidden.
    for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
    if (auto* text = strategiesText.Get()) text->SetText(joined);
}

// Starts with a blank status because the drawer knows only its skill, not the strategies. The
// popup has to call UpdateSkillStatuses after binding to fill it in.
void StrategySkillDrawer::Draw(const SkillPtr& target) {
    if (auto* card = drawer.Get()) card->Bind(target);
    UpdateStrategyStatus({});
}

void StrategySkillDrawer::Subscribe(const SkillPtr&) {
    Listen(button.Get(), _click);
}

void StrategySkillDrawer::Unsubscribe(const SkillPtr&) {
    StopListening(button.Get(), _click);
}

void BattleStrategyDataSkillDrawer::Draw(const SkillPtr& target) {
    if (auto* card = skillDataDrawer.Get()) card->Bind(target);
}

void BattleStrategyDataSkillDrawer::Subscribe(const SkillPtr&) {
    Listen(deleteButton.Get(), _click);
}

void BattleStrategyDataSkillDrawer::Unsubscribe(const SkillPtr&) {
    StopListening(deleteButton.Get(), _click);
}

// Runs after the drawer was bound, so the buttons may already be subscribed. That works because
// the actions read these callbacks at the moment of a click and ignore an empty one.
void BattleStrategyDataDrawer::Init(StrategyCallback onDelete, StrategyCallback onSelect,
                                    SkillCallback onDeleteSkill, NameCallback onNameChanged,
                                    std::uint32_t availableSlotsCount,
                                    const std::vector<std::uint32_t>& earnRatioLimits) {
    _onDeleteButtonClicked = std::move(onDelete);
    _onSelectButtonClicked = std::move(onSelect);
    _onDeleteSkillButtonClicked = std::move(onDeleteSkill);
    _onNameChanged = std::move(onNameChanged);
    UpdateAvailableSlotsCount(availableSlotsCount, earnRatioLimits);
}

void BattleStrategyDataDrawer::UpdateAvailableSlotsCount(std::uint32_t availableSlotsCount,
                                                         const std::vector<std::uint32_t>& earnRatioLimits) {
    // With five markers, five limits and 3 available slots, markers 0 to 2 are hidden and markers
    // 3 and 4 show their limits. With only four limits, marker 4 is hidden as well, since it has
    // no ratio to show.
    for (std::size_t i = 0; i < lockedSlots.size(); ++i) {
        auto* marker = lockedSlots[i].Get();
        if (marker == nullptr) continue;
        if (i >= earnRatioLimits.size()) {
            marker->SetActive(false);
            continue;
        }
        marker->SetActive(i >= availableSlotsCount);
        if (i < earnRatioLimitTexts.size())
            if (auto* text = earnRatioLimitTexts[i].Get()) text->SetText(std::to_string(earnRatioLimits[i]));
    }
}

// Reads the totals from the bound strategy instead of adding up the skills here; without a target
// the old texts stay.
void BattleStrategyDataDrawer::RedrawManaAndSpeed() {
    const auto strategy = Target();
    if (!strategy) return;
    if (auto* text = manaText.Get()) text->SetText(std::to_string(strategy->TotalMana));
    if (auto* text = speedText.Get()) text->SetText(std::to_string(strategy->TotalSpeed));
}

void BattleStrategyDataDrawer::SetHighlight(bool highlighted) {
    if (auto* highlight = highlightObject.Get()) highlight->SetActive(highlighted);
}

bool BattleStrategyDataDrawer::IsHighlighted() const {
    const auto* highlight = highlightObject.Get();
    return highlight != nullptr && highlight->ActiveSelf();
}

void BattleStrategyDataDrawer::Draw(const StrategyPtr& target) {
    // Set without notifying, since a redraw can happen while _rename is listening: a normal set
    // would report the drawn name as an edit by the tester.
    if (auto* input = strategyNameText.Get()) input->SetTextWithoutNotify(target->Name);
    if (auto* skills = strategySkillsCollection.Get()) {
        skills->Clear();
        skills->Bind(ListOf(target->Skills()));
        // The nested rows hold the strategy weakly, so a row's callback cannot keep a deleted
        // strategy alive. The outer callback is looked up at click time, which lets this drawing
        // run before Init has supplied it.
        std::weak_ptr<NewBattle::Core::Strategies::BattleStrategyData> weak = target;
        for (auto* drawer : DrawersOf<BattleStrategyDataSkillDrawer>(strategySkillsCollection))
            drawer->Init([this, weak](const SkillPtr& skill) {
                if (auto strategy = weak.lock(); strategy && _onDeleteSkillButtonClicked)
                    _onDeleteSkillButtonClicked(strategy, skill);
            });
    }
    RedrawManaAndSpeed();
    // Drawing puts the highlight out, and a skill change triggers drawing. A highlight therefore
    // has to be set after the redraw, never before it.
    SetHighlight(false);
}

void BattleStrategyDataDrawer::Subscribe(const StrategyPtr& target) {
    // The handler captures this drawer, so the subscription must end in Unsubscribe; otherwise a
    // strategy that lives on would call a drawer no longer showing it.
    _skillsChanged = target->OnSkillsChanged.Subscribe([this] { Redraw(); });
    Listen(deleteButton.Get(), _delete);
    Listen(selectButton.Get(), _select);
    if (auto* input = strategyNameText.Get()) input->OnValueChanged().AddListener(_rename);
}

void BattleStrategyDataDrawer::Unsubscribe(const StrategyPtr&) {
    _skillsChanged.Unsubscribe();
    StopListening(deleteButton.Get(), _delete);
    StopListening(selectButton.Get(), _select);
    if (auto* input = strategyNameText.Get()) input->OnValueChanged().RemoveListener(_rename);
}

std::vector<StrategySkillDrawer*> TestBattleStrategyPopupView::SkillDrawers() const {
    return DrawersOf<StrategySkillDrawer>(skillsDrawer);
}

std::vector<BattleStrategyDataDrawer*> TestBattleStrategyPopupView::StrategyDrawers() const {
    return DrawersOf<BattleStrategyDataDrawer>(strategiesDrawer);
}

// Rebuilds both lists from the view model. Each is bound first and its drawers initialised
// afterwards, and the skill statuses come after the binding because drawing a skill blanks its
// status.
void TestBattleStrategyPopupView::Draw(const std::shared_ptr<TestBattleStrategyPopupViewModel>& model) {
    if (auto* text = manaLimitText.Get()) text->SetText(std::to_string(model->ManaLimit()));
    if (auto* text = speedLimitText.Get()) text->SetText(std::to_string(model->SpeedLimit()));
    if (auto* skills = skillsDrawer.Get()) {
        const auto* input = skillNameInput.Get();
        // A missing search field acts like an empty search, which offers all skills.
        skills->Bind(ListOf(model->GetShownSkills(input ? input->GetText() : std::string())));
        for (auto* drawer : SkillDrawers())
            drawer->Init([this](const SkillPtr& skill) { OnStrategySkillClicked(skill); });
        UpdateSkillStatuses();
    }
    auto* strategies = strategiesDrawer.Get();
    if (strategies == nullptr) return;
    strategies->Clear();
    strategies->Bind(ListOf(model->Strategies()));
    std::weak_ptr<TestBattleStrategyPopupViewModel> weak = model;
    for (auto* drawer : StrategyDrawers()) {
        const auto strategy = drawer->Target();
        // The limits depend on the strategy's deck, so two rows can show different ratios for the
        // same slot. A deck other than Pve or Pvp makes GetEarnRatioLimits throw, which ends the
        // drawing here.
        drawer->Init(
            [weak](const StrategyPtr& deleted) {
                if (auto live = weak.lock()) live->RemoveStrategy(deleted);
            },
            [this](const StrategyPtr& selected) { OnSelectStrategyButtonClicked(selected); },
            [this, weak](const StrategyPtr& from, const SkillPtr& skill) {
                if (auto live = weak.lock()) live->ProcessClickDeleteSkillFromStrategy(from, skill);
                // The strategy's row follows its own change event, but the offered skills do not
                // listen to it, so their markers and name lists are refreshed by hand.
                UpdateSkillStatuses();
            },
            [](const StrategyPtr& renamed, const std::string& name) { renamed->ChangeName(name); },
            model->AvailableSlotsCount(), model->GetEarnRatioLimits(strategy->DeckType));
    }
}

void TestBattleStrategyPopupView::Subscribe(const std::shared_ptr<TestBattleStrategyPopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    std::weak_ptr<TestBattleStrategyPopupViewModel> weak = model;
    SubscribeButton(addStrategyButton.Get(), [weak] {
        if (auto live = weak.lock()) live->ProcessNewStrategyClicked();
    });
    // Every edit of the search text redraws the whole popup through _searchChanged, and Draw then
    // reads the new text from the field itself.
    if (auto* input = skillNameInput.Get()) input->OnValueChanged().AddListener(_searchChanged);
}

void TestBattleStrategyPopupView::Unsubscribe(
    const std::shared_ptr<TestBattleStrategyPopupViewModel>& model) {
    // Removes the listener added in Subscribe; left in place, it would be added a second time by
    // the next subscription and redraw twice per edit.
    if (auto* input = skillNameInput.Get()) input->OnValueChanged().RemoveListener(_searchChanged);
    BasePopupView::Unsubscribe(model);
}

// Asks the view model anew for each offered skill, so the result holds only until the strategies
// change. Callers that alter a strategy without redrawing the popup must call it again.
void TestBattleStrategyPopupView::UpdateSkillStatuses() {
    const auto model = Target();
    if (!model) return;
    for (auto* drawer : SkillDrawers())
        if (const auto skill = drawer->Target())
            drawer->UpdateStrategyStatus(model->GetSkillStrategies(*skill));
}

void TestBattleStrategyPopupView::OnStrategySkillClicked(const SkillPtr& skill) {
    const auto model = Target();
    if (!model || !skill) return;
    for (auto* drawer : StrategyDrawers())
        if (const auto strategy = drawer->Target();
            strategy && model->CanHighlightStrategy(*skill, *strategy))
            drawer->SetHighlight(true);
    model->SetSelectedSkill(skill);
}

// A strategy that refuses the skill changes nothing in the view model, so the skill stays selected
// and another strategy can be tried, though the highlights go out in both cases.
void TestBattleStrategyPopupView::OnSelectStrategyButtonClicked(const StrategyPtr& strategy) {
    const auto model = Target();
    if (!model) return;
    // Reset redraws the popup, so every skill's status is drawn again.
    if (model->SetSelectedStrategy(strategy)) model->Reset();
    // The drawers are fetched only now because a reset binds the strategy list again; pointers
    // taken before it might no longer belong to the list.
    for (auto* drawer : StrategyDrawers()) drawer->SetHighlight(false);
}

// Creates the child objects and fills the references that Draw and Subscribe read, so it has to
// run before them: they skip an unset widget silently. Both lists receive their row builders as
// functions, and the nested skill list follows from StrategyPrefab.
void TestBattleStrategyPopupView::Layout(TestBattleStrategyPopupView& view) {
    view.skillNameInput = Input(Under(view), "SkillSearch");
    view.skillsDrawer = List(Under(view), "Skills", &OfferedSkillPrefab);
    view.strategiesDrawer = List(Under(view), "Strategies", &StrategyPrefab);
    view.addStrategyButton = Button(Under(view), "AddStrategyButton");
    view.manaLimitText = ChildWith<Engine::Text>(Under(view), "ManaLimit");
    view.speedLimitText = ChildWith<Engine::Text>(Under(view), "SpeedLimit");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::TestBattle

#endif
