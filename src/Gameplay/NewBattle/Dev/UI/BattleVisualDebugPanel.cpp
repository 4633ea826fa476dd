/*
 * Lets a developer tune the battle's visual values by hand and passes each change on as one whole
 * record. A moved slider updates its own text, then calls the panel, which rereads every control
 * into its current record and hands a copy to the callback given at initialisation. Sliders and
 * panel attach their listeners when enabled and detach them when disabled, so controls on a hidden
 * page can be set silently. Layout builds the object tree, and Initialize must follow before
 * anything is reported.
 */
#include "Gameplay/NewBattle/Dev/UI/BattleVisualDebugPanel.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <array>
#include <utility>

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::NewBattle::Dev::UI {

namespace {

// The eleven sliders and the record's value each one moves, in the order they are set and read.
struct SliderField {
    // The slider is named by a member pointer, but the value needs a function: a member pointer
    // cannot reach a nested part such as CameraPosition.x. The lambdas capture nothing, so they
    // convert to plain function pointers.
    Engine::Ref<VisualDebugSlider> BattleVisualDebugPanel::*slider;
    float& (*field)(BattleVisualDebugData&);
};

// Setting and reading both walk this table, so a slider left out of it would be neither
// initialised nor reported. The size must match the rows: with too few, the code still compiles
// but the remaining entries hold null pointers, which the loops would use.
constexpr std::array<SliderField, 11> SliderFields{{
    {&BattleVisualDebugPanel::cameraXSlider,
     [](BattleVisualDebugData& d) -> float& { return d.CameraPosition.x; }},
    {&BattleVisualDebugPanel::cameraYSlider,
     [](BattleVisualDebugData& d) -> float& { return d.CameraPosition.y; }},
    {&BattleVisualDebugPanel::cameraZSlider,
     [](BattleVisualDebugData& d) -> float& { return d.CameraPosition.z; }},
    {&BattleVisualDebugPanel::cameraZoomSlider,
     [](BattleVisualDebugData& d) -> float& { return d.CameraZoom; }},
    {&BattleVisualDebugPanel::cameraTargetXSlider,
     [](BattleVisualDebugData& d) -> float& { return d.CameraTargetPosition.x; }},
    {&BattleVisualDebugPanel::cameraTargetYSlider,
     [](BattleVisualDebugData& d) -> float& { return d.CameraTargetPosition.y; }},
    {&BattleVisualDebugPanel::cameraTargetZSlider,
     [](BattleVisualDebugData& d) -> float& { return d.CameraTargetPosition.z; }},
    {&BattleVisualDebugPanel::cardsHandXSlider,
     [](BattleVisualDebugData& d) -> float& { return d.CardsPosition.x; }},
    {&BattleVisualDebugPanel::cardsHandYSlider,
     [](BattleVisualDebugData& d) -> float& { return d.CardsPosition.y; }},
    {&BattleVisualDebugPanel::activeCardsXSlider,
     [](BattleVisualDebugData& d) -> float& { return d.ActiveCardsPosition.x; }},
    {&BattleVisualDebugPanel::activeCardsYSlider,
     [](BattleVisualDebugData& d) -> float& { return d.ActiveCardsPosition.y; }},
}};

}  // namespace

// Without a control nothing happens and the callback is not kept. Otherwise the callback is stored
// before SetValue, so that a change made there already reaches the new receiver.
void VisualDebugSlider::Initialize(float currentValue, std::function<void(float)> onSliderValueChanged) {
    auto* control = slider.Get();
    if (control == nullptr) return;
    if (auto* text = minValueText.Get()) text->SetText(Engine::FormatValue(control->MinValue()));
    if (auto* text = maxValueText.Get()) text->SetText(Engine::FormatValue(control->MaxValue()));
    _onSliderValueChanged = std::move(onSliderValueChanged);
    control->SetValue(currentValue);
}

// Reads 0 when the control is missing, and the panel then stores that 0 in its record.
float VisualDebugSlider::Value() const {
    const auto* control = slider.Get();
    return control ? control->Value() : 0.0f;
}

void VisualDebugSlider::OnEnable() {
    // The listener is a member so that OnDisable can remove the very action that was added here.
    if (auto* control = slider.Get()) control->OnValueChanged().AddListener(_listener);
}

void VisualDebugSlider::OnDisable() {
    if (auto* control = slider.Get()) control->OnValueChanged().RemoveListener(_listener);
}

// The callback may still be empty, since an enabled slider can be moved before it is initialised.
void VisualDebugSlider::OnValueChanged(float value) {
    if (auto* text = currentValueText.Get()) text->SetText(Engine::FormatValue(value));
    if (_onSliderValueChanged) _onSliderValueChanged(value);
}

// The records and callbacks are stored before the sliders are set, because setting them reads the
// initial record and may report at once. Page 1 is selected last, so sliders on a page that is
// still hidden take their values without reporting.
void BattleVisualDebugPanel::Initialize(const BattleVisualDebugData& initialData,
                                        DataChanged onBattleVisualDebugDataChanged,
                                        std::function<void()> onResetClicked) {
    _initialData = initialData;
    _currentData = initialData;
    _onBattleVisualDebugDataChanged = std::move(onBattleVisualDebugDataChanged);
    _onResetClicked = std::move(onResetClicked);
    UpdateValuesWithInitialData();
    SelectPage(1);
}

// The control listeners stay attached: a later move still updates the current record, but nobody
// is told.
void BattleVisualDebugPanel::Deinitialize() {
    _onBattleVisualDebugDataChanged = nullptr;
    _onResetClicked = nullptr;
}

// For example, 2 hides the first and third pages and shows the second; a value outside 1 to 3,
// such as 0, hides all of them.
void BattleVisualDebugPanel::SelectPage(int pageIndex) {
    const Engine::Ref<Engine::GameObject>* pages[] = {&firstPageObject, &secondPageObject, &thirdPageObject};
    for (int k = 1; k <= 3; ++k)
        if (auto* page = pages[k - 1]->Get()) page->SetActive(k == pageIndex);
}

// The reset callback runs first, so any report of the restored slider values reaches the receiver
// after its own reset.
void BattleVisualDebugPanel::OnResetButtonClicked() {
    if (_onResetClicked) _onResetClicked();
    UpdateValuesWithInitialData();
}

void BattleVisualDebugPanel::UpdateValuesWithInitialData() {
    // One report once every slider is set: reported slider by slider, a slider set early would carry the
    // old values of later ones (and of those on hidden pages, which do not report) back to the view.
    _settingInitialValues = true;
    // Cleared on every run, or a change noted by an earlier run would cause a report now.
    _changedWhileSetting = false;
    for (const auto& entry : SliderFields) {
        auto* slider = (this->*entry.slider).Get();
        if (slider == nullptr) continue;
        // The passed value is ignored because a report rereads all the controls. Three listening
        // sliders that change here make three calls, which only set the flag, and then one report.
        slider->Initialize(entry.field(_initialData), [this](float) { OnSettingsValueChanged(); });
    }
    // Must be lowered before the call below, which would otherwise just set the flag again and
    // return.
    _settingInitialValues = false;
    if (_changedWhileSetting) OnSettingsValueChanged();
}

void BattleVisualDebugPanel::OnSettingsValueChanged() {
    if (_settingInitialValues) {
        _changedWhileSetting = true;
        return;
    }
    // The toggle holds a bool and is not in the slider table, so it is read on its own. A missing
    // toggle or slider leaves its previous value in the record.
    if (auto* toggle = showCardsToggle.Get()) _currentData.ShowCards = toggle->IsOn();
    for (const auto& entry : SliderFields)
        if (auto* slider = (this->*entry.slider).Get()) entry.field(_currentData) = slider->Value();
    if (_onBattleVisualDebugDataChanged) {
        // A copy is passed, so the record stays unchanged for the receiver even if it calls back
        // into the panel and alters the current one.
        const BattleVisualDebugData report = _currentData;
        _onBattleVisualDebugDataChanged(report);
    }
}

// Adding and removing share one list of buttons and member actions, which keeps the two in step; a
// button added to the panel needs one entry here. The sliders are absent because they attach their
// own listeners.
void BattleVisualDebugPanel::Listen(bool listen) {
    const std::pair<Engine::Ref<Engine::Button>*, Engine::Action<>*> buttons[] = {
        {&firstPageButton, &_firstPage},
        {&secondPageButton, &_secondPage},
        {&thirdPageButton, &_thirdPage},
        {&resetButton, &_reset}};
    for (const auto& [button, action] : buttons) {
        auto* live = button->Get();
        if (live == nullptr) continue;
        if (listen)
            live->OnClick().AddListener(*action);
        else
            live->OnClick().RemoveListener(*action);
    }
    if (auto* toggle = showCardsToggle.Get()) {
        if (listen)
            toggle->OnValueChanged().AddListener(_toggleChanged);
        else
            toggle->OnValueChanged().RemoveListener(_toggleChanged);
    }
}

void BattleVisualDebugPanel::OnEnable() {
    Listen(true);
}

void BattleVisualDebugPanel::OnDisable() {
    Listen(false);
}

BattleVisualDebugPanel* BattleVisualDebugPanel::Layout(Engine::Transform* parent, const std::string& name) {
    using ::UI::uGUIManager::LayoutBuilders::Button;
    using ::UI::uGUIManager::LayoutBuilders::Child;
    using ::UI::uGUIManager::LayoutBuilders::ChildWith;
    using ::UI::uGUIManager::LayoutBuilders::Under;
    auto* object = Child(parent, name);
    // Inactive before anything is added, so that nothing listens until a tester opens it.
    object->SetActive(false);
    auto* panel = object->AddComponent<BattleVisualDebugPanel>();
    auto* root = Under(object);
    panel->showCardsToggle = ChildWith<Engine::Toggle>(root, "ShowCards");
    // Matches the record's default for ShowCards, and is set without notifying because no change
    // was made by hand.
    panel->showCardsToggle.Get()->SetIsOnWithoutNotify(true);
    panel->firstPageButton = Button(root, "CameraPageButton");
    panel->secondPageButton = Button(root, "TargetPageButton");
    panel->thirdPageButton = Button(root, "CardsPageButton");
    panel->resetButton = Button(root, "ResetButton");
    panel->firstPageObject = Child(root, "CameraPage");
    panel->secondPageObject = Child(root, "TargetPage");
    panel->thirdPageObject = Child(root, "CardsPage");
    auto slider = [](Engine::GameObject* page, const std::string& sliderName) {
        // The row's references are filled only after the component exists. That works because the
        // panel is inactive: OnEnable, which looks up the control to listen to it, runs later,
        // when the references are in place.
        auto* row = ChildWith<VisualDebugSlider>(Under(page), sliderName);
        row->slider = ChildWith<Engine::Slider>(Under(*row), "Slider");
        // The record's values are fractions from 0 to 1. The range is set before Initialize runs,
        // which prints both ends in the Min and Max texts.
        row->slider.Get()->SetRange(0.0f, 1.0f);
        row->minValueText = ChildWith<Engine::Text>(Under(*row), "Min");
        row->currentValueText = ChildWith<Engine::Text>(Under(*row), "Current");
        row->maxValueText = ChildWith<Engine::Text>(Under(*row), "Max");
        return row;
    };
    auto* camera = panel->firstPageObject.Get();
    panel->cameraXSlider = slider(camera, "CameraX");
    panel->cameraYSlider = slider(camera, "CameraY");
    panel->cameraZSlider = slider(camera, "CameraZ");
    panel->cameraZoomSlider = slider(camera, "CameraZoom");
    auto* target = panel->secondPageObject.Get();
    panel->cameraTargetXSlider = slider(target, "CameraTargetX");
    panel->cameraTargetYSlider = slider(target, "CameraTargetY");
    panel->cameraTargetZSlider = slider(target, "CameraTargetZ");
    // These four sliders fill CardsPosition and ActiveCardsPosition, which have only x and y.
    auto* cards = panel->thirdPageObject.Get();
    panel->cardsHandXSlider = slider(cards, "CardsHandX");
    panel->cardsHandYSlider = slider(cards, "CardsHandY");
    panel->activeCardsXSlider = slider(cards, "ActiveCardsX");
    panel->activeCardsYSlider = slider(cards, "ActiveCardsY");
    // The panel is returned inactive and without callbacks, so the caller initialises it; done
    // while it is still inactive, this sets the sliders without a report.
    return panel;
}

}  // namespace Gameplay::NewBattle::Dev::UI

#endif
