/*
 * Builds and runs two popups that share one pattern: Layout creates the objects and an inactive
 * template, Draw clones the template for each entry of the view model, and a button hands the
 * user's choice back to the model, which calls its callback and closes the popup. In the scenario
 * list, a row's button leads through the row's stored callback to the view and on to its current
 * model. In the fighter editor, the edits live in the input fields and the tiles' selection flags
 * until confirm gathers them. Layout has to run before Draw unless the references were set
 * otherwise, as Draw throws without a template.
 */
#include "Gameplay/NewBattle/View/UI/BattleScenarioPopups.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Prefab.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::NewBattle::View::UI {

namespace {

namespace Layouts = ::UI::uGUIManager::LayoutBuilders;

// Reads the whole field as one decimal number. A field that is gone counts as empty text and fails
// like one; the name serves the error message.
std::uint32_t ParseUnsigned(const Engine::Ref<Engine::InputField>& field, const char* name) {
    const std::string text = field.Get() ? field.Get()->GetText() : std::string();
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars skips no spaces and takes no sign here, and it stops quietly at the first
    // non-digit, so the end has to be checked too: "12a" yields 12 with stop before the end and is
    // refused. "4294967296" is one above the 32-bit maximum and fails through error, while "007"
    // passes as 7.
    if (text.empty() || error != std::errc() || stop != end)
        throw std::invalid_argument(std::string("ConfigureCharacterPopupView: ") + name +
                                    " is not an unsigned 32-bit number: \"" + text + "\"");
    return value;
}

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
    if (auto* live = text.Get()) live->SetText(std::move(value));
}

void SetField(const Engine::Ref<Engine::InputField>& field, std::uint32_t value) {
    if (auto* live = field.Get()) live->SetText(std::to_string(value));
}

Engine::Text* PlainLabel(Engine::Transform* parent, const std::string& name) {
    return Layouts::ChildWith<Engine::Text>(parent, name);
}

// The input shows its text through a child label, which has to be connected to it here.
Engine::InputField* Input(Engine::Transform* parent, const std::string& name) {
    auto* object = Layouts::Child(parent, name);
    auto* input = object->AddComponent<Engine::InputField>();
    input->SetTextComponent(Layouts::ChildWith<Engine::Text>(Layouts::Under(object), "Label"));
    return input;
}

}  // namespace

// ---- scenario list ----

BattlePreparationPopupViewModel::BattlePreparationPopupViewModel(std::vector<ScenarioPtr> battleScenarios,
                                                                 OnScenarioSelected onScenarioSelected)
    : BasePopupViewModel(nullptr, nullptr, -1),
      _battleScenarios(std::move(battleScenarios)),
      _onScenarioSelected(std::move(onScenarioSelected)) {}

void BattlePreparationPopupViewModel::SelectScenario(const ScenarioPtr& scenario) {
    if (_onScenarioSelected) _onScenarioSelected(scenario);
    ProcessClickClose();
}

// A null scenario gives a row with empty texts. Pair each call with Deinitialize, since this one
// adds a click listener.
void BattleScenarioDrawer::Initialize(ScenarioPtr battleScenario,
                                      std::function<void(const ScenarioPtr&)> onBattleScenarioSelected) {
    _battleScenario = std::move(battleScenario);
    _onBattleScenarioSelected = std::move(onBattleScenarioSelected);
    SetText(nameText, _battleScenario ? _battleScenario->BattleName() : std::string());
    SetText(descriptionText, _battleScenario ? _battleScenario->BattleDescription() : std::string());
    if (auto* button = selectButton.Get()) button->OnClick().AddListener(_select);
}

void BattleScenarioDrawer::Deinitialize() {
    // _select is a member so that the very action added in Initialize can be named again for
    // removal.
    if (auto* button = selectButton.Get()) button->OnClick().RemoveListener(_select);
}

void BattleScenarioDrawer::OnSelectButtonClicked() {
    if (_onBattleScenarioSelected) _onBattleScenarioSelected(_battleScenario);
}

// The old rows go first, so a null model empties the list, and a missing template throws with the
// list already empty. Rows are keyed by the scenario's pointer: two separate objects with equal
// names get a row each, while the list A, B, A draws A and B and then throws.
void BattlePreparationPopupView::Draw(const std::shared_ptr<BattlePreparationPopupViewModel>& model) {
    for (auto& [scenario, row] : _views)
        if (auto* live = row.Get()) {
            // The click listener comes off before the object is destroyed, so a row on its way out
            // no longer reports a click.
            live->Deinitialize();
            Engine::Object::Destroy(live->GetGameObject());
        }
    _views.clear();
    if (!model) return;
    auto* templ = scenarioTemplate.Get();
    if (!templ) throw std::logic_error("BattlePreparationPopupView without a row template");
    for (const auto& scenario : model->BattleScenarios()) {
        // Checked before the row is made, so that a failed drawing leaves no row outside the map.
        if (_views.contains(scenario))
            throw std::invalid_argument("BattlePreparationPopupView: a scenario is listed twice: " +
                                        (scenario ? scenario->BattleName() : std::string("(none)")));
        auto* object = Engine::Instantiate(*templ->GetGameObject(), scenariosContainer.Get());
        // The template is kept inactive, so its clone has to be switched on.
        object->SetActive(true);
        auto* row = object->GetComponent<BattleScenarioDrawer>();
        // The row's callback holds a plain pointer to this view, so the view must outlive its
        // rows' clicks.
        row->Initialize(scenario, [this](const ScenarioPtr& chosen) { OnScenarioSelected(chosen); });
        _views.emplace(scenario, Engine::Ref<BattleScenarioDrawer>(row));
    }
}

void BattlePreparationPopupView::OnScenarioSelected(const ScenarioPtr& scenario) {
    // The model is looked up at the moment of the click, and a click without a model is ignored.
    if (auto model = Target()) model->SelectScenario(scenario);
}

void BattlePreparationPopupView::Layout(BattlePreparationPopupView& view) {
    using Layouts::Under;
    view.scenariosContainer = Under(Layouts::Child(Under(view), "Scenarios"));
    auto* templ = Engine::Prefab::Build(
        [](Engine::Transform* parent) {
            auto* object = Layouts::Child(parent, "ScenarioRow");
            auto* row = object->AddComponent<BattleScenarioDrawer>();
            row->nameText = PlainLabel(Under(object), "Name");
            row->descriptionText = PlainLabel(Under(object), "Description");
            row->selectButton = Layouts::Button(Under(object), "SelectButton");
            return object;
        },
        Under(view));
    // The template sits beside the container rather than in it and stays hidden; it serves only as
    // the source that Draw copies.
    templ->SetActive(false);
    view.scenarioTemplate = templ->GetComponent<BattleScenarioDrawer>();
    view.closeButtons = {Layouts::Button(Under(view), "CloseButton")};
}

// ---- fighter editor ----

ConfigureCharacterPopupViewModel::ConfigureCharacterPopupViewModel(
    std::string labelText, std::shared_ptr<const Data::IBattleCharacterData> battleCharacterData,
    Data::SkillDataList allBattleSkills, Data::SkillDataList selectedBattleSkills,
    OnCharacterConfigured onCharacterConfigured)
    : BasePopupViewModel(nullptr, nullptr, -1),
      _labelText(std::move(labelText)),
      _battleCharacterData(std::move(battleCharacterData)),
      _allBattleSkills(std::move(allBattleSkills)),
      _selectedBattleSkills(std::move(selectedBattleSkills)),
      _onCharacterConfigured(std::move(onCharacterConfigured)) {}

void ConfigureCharacterPopupViewModel::ConfigureCharacter(
    std::shared_ptr<const Data::IBattleCharacterData> characterData,
    const Data::SkillDataList& selectedSkills) {
    if (_onCharacterConfigured) _onCharacterConfigured(std::move(characterData), selectedSkills);
    ProcessClickClose();
}

void BattleSkillConfigureView::Init(std::shared_ptr<const Core::BattleSkill> battleSkill, bool selected) {
    _battleSkill = std::move(battleSkill);
    UpdateSelectState(selected);
    // The drawer gets the wrapped skill that confirm later reads back through BattleSkill().
    if (auto* drawer = battleSkillDrawer.Get()) drawer->Bind(_battleSkill);
}

// _selected is what confirm reads; the marker just shows it, so a tile without a marker can still
// be toggled.
void BattleSkillConfigureView::UpdateSelectState(bool isSelected) {
    _selected = isSelected;
    if (auto* marker = selectedObject.Get()) marker->SetActive(isSelected);
}

void BattleSkillConfigureView::OnPointerClick(const Engine::PointerEventData&) {
    UpdateSelectState(!_selected);
}

// Rebuilds the editor from the model: the old tiles go, the fields take the fighter's values, and
// each skill offered gets a tile. Edits and selections not yet confirmed are replaced by the
// model's values wherever it supplies them. The stats page is shown last, so a redraw returns
// there from the skills page.
void ConfigureCharacterPopupView::Draw(const std::shared_ptr<ConfigureCharacterPopupViewModel>& model) {
    for (auto& tile : _createdViews)
        if (auto* live = tile.Get()) Engine::Object::Destroy(live->GetGameObject());
    _createdViews.clear();
    if (!model) return;
    SetText(label, model->LabelText());
    // The prototype offers no visuals: an empty list with the first index chosen.
    if (auto* dropdown = enemyVisualDropdown.Get()) dropdown->ClearObjects();
    _selectedVisual = 0;
    if (const auto& data = model->BattleCharacterData()) {
        SetField(healthInputField, data->Health());
        SetField(maxHealthInputField, data->MaxHealth());
        SetField(defenceField, data->Defence());
        SetField(maxDefenceField, data->MaxDefence());
    }
    auto* templ = skillTemplate.Get();
    if (!templ) throw std::logic_error("ConfigureCharacterPopupView without a skill tile template");
    const auto& selected = model->SelectedBattleSkills();
    // Selection is matched by skill id, not by pointer, so a chosen skill held in a different
    // object still marks its tile. With skills 1, 2 and 3 offered and 2 chosen, the second tile
    // starts selected. A null skill starts unselected.
    for (const auto& skill : model->AllBattleSkills()) {
        auto* object = Engine::Instantiate(*templ->GetGameObject(), skillsToConfigureRoot.Get());
        object->SetActive(true);
        auto* tile = object->GetComponent<BattleSkillConfigureView>();
        const bool isSelected =
            skill && std::any_of(selected.begin(), selected.end(),
                                 [&](const auto& chosen) { return chosen && chosen->Id() == skill->Id(); });
        tile->Init(std::make_shared<const Core::BattleSkill>(skill), isSelected);
        _createdViews.emplace_back(tile);
    }
    ShowStatsPage();
}

// Hides a page without deactivating it, so its fields and tiles keep their state while the other
// page is open. Alpha alone would leave an invisible page taking clicks; the other two settings
// stop that.
void ConfigureCharacterPopupView::SetPageVisible(Engine::CanvasGroup* page, bool visible) {
    if (!page) return;
    page->SetAlpha(visible ? 1.0f : 0.0f);
    page->SetInteractable(visible);
    page->SetBlocksRaycasts(visible);
}

void ConfigureCharacterPopupView::ShowSkillsPage() {
    SetPageVisible(skillsPage.Get(), true);
    SetPageVisible(statsPage.Get(), false);
}

void ConfigureCharacterPopupView::ShowStatsPage() {
    SetPageVisible(statsPage.Get(), true);
    SetPageVisible(skillsPage.Get(), false);
}

// Collects both pages whichever is visible. The skills come out in tile order, which is the order
// of the model's full list and not that of the clicks.
void ConfigureCharacterPopupView::OnConfirmButtonClicked() {
    auto model = Target();
    if (!model) return;
    Data::SkillDataList skills;
    for (const auto& tile : _createdViews)
        if (const auto* live = tile.Get(); live && live->Selected() && live->BattleSkill())
            skills.push_back(live->BattleSkill()->Data);
    // The fields are parsed in this order, so the exception names the first bad one. A throw here
    // comes before ConfigureCharacter, which leaves the popup open with the user's input in place.
    const auto health = ParseUnsigned(healthInputField, "health");
    const auto maxHealth = ParseUnsigned(maxHealthInputField, "max health");
    const auto defence = ParseUnsigned(defenceField, "defence");
    const auto maxDefence = ParseUnsigned(maxDefenceField, "max defence");
    const auto& edited = model->BattleCharacterData();
    // The fighter is built anew and the model's own data stays unchanged; just the name is carried
    // over, empty when there was no fighter. The visual's index travels as text, so index 0
    // becomes "0".
    auto data = std::make_shared<const Data::BattleCharacterData>(edited ? edited->Name() : std::string(),
                                                                  health, maxHealth, defence, maxDefence, 0,
                                                                  0, 0, std::to_string(_selectedVisual));
    model->ConfigureCharacter(std::move(data), skills);
}

// Keep this list in step with OnUnsubscribe: a button added here and forgotten there would keep
// calling the view after it has unsubscribed.
void ConfigureCharacterPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = toSkillsButton.Get()) button->OnClick().AddListener(_toSkills);
    if (auto* button = toStatsButton.Get()) button->OnClick().AddListener(_toStats);
    if (auto* button = confirmButton.Get()) button->OnClick().AddListener(_confirm);
}

void ConfigureCharacterPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = toSkillsButton.Get()) button->OnClick().RemoveListener(_toSkills);
    if (auto* button = toStatsButton.Get()) button->OnClick().RemoveListener(_toStats);
    if (auto* button = confirmButton.Get()) button->OnClick().RemoveListener(_confirm);
}

void ConfigureCharacterPopupView::Layout(ConfigureCharacterPopupView& view) {
    using Layouts::Under;
    view.label = PlainLabel(Under(view), "Label");
    auto* stats = Layouts::Child(Under(view), "StatsPage");
    view.statsPage = stats->AddComponent<Engine::CanvasGroup>();
    view.enemyVisualDropdown = Layouts::Dropdown(Under(stats), "EnemyVisualDropdown");
    view.healthInputField = Input(Under(stats), "HealthInputField");
    view.maxHealthInputField = Input(Under(stats), "MaxHealthInputField");
    view.defenceField = Input(Under(stats), "DefenceField");
    view.maxDefenceField = Input(Under(stats), "MaxDefenceField");
    // Each page carries the button that leads to the other, because a hidden page's own buttons
    // cannot be pressed.
    view.toSkillsButton = Layouts::Button(Under(stats), "ToSkillsButton");
    auto* skills = Layouts::Child(Under(view), "SkillsPage");
    view.skillsPage = skills->AddComponent<Engine::CanvasGroup>();
    view.skillsToConfigureRoot = Under(Layouts::Child(Under(skills), "Skills"));
    view.toStatsButton = Layouts::Button(Under(skills), "ToStatsButton");
    auto* templ = Engine::Prefab::Build(
        [](Engine::Transform* parent) {
            auto* object = Layouts::Child(parent, "SkillTile");
            auto* tile = object->AddComponent<BattleSkillConfigureView>();
            tile->selectedObject = Layouts::Child(Under(object), "Selected");
            auto* drawer = object->AddComponent<Drawers::BattleSkillDrawer>();
            drawer->skillDataDrawer = BattleHudLayouts::SkillCard(Under(object), "SkillCard");
            // The same drawer that Init binds: without this link a tile would show no skill,
            // though it could still be selected.
            tile->battleSkillDrawer = drawer;
            return object;
        },
        Under(skills));
    // Parented to the page rather than to the "Skills" root, so the hidden template is not laid
    // out among the tiles.
    templ->SetActive(false);
    view.skillTemplate = templ->GetComponent<BattleSkillConfigureView>();
    // Confirm and close hang on the view itself, outside both pages, so switching pages leaves
    // them usable.
    view.confirmButton = Layouts::Button(Under(view), "ConfirmButton");
    view.closeButtons = {Layouts::Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::NewBattle::View::UI

#endif
