#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// The developer panel of the battle HUD that moves the battle camera while a battle runs: eleven sliders of
// the camera and card values on three pages, a show-cards toggle and a reset button. Every slider move
// reports the whole record to the battle view. It listens to its controls only while enabled, so a hidden
// panel is initialised without reporting. Developer builds only; main thread.

#if RV_DEVELOPER_COMMANDS

#include <functional>
#include <string>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/NewBattle/Dev/UI/BattleVisualDebugData.h"

namespace Engine {
class Transform;
}

namespace Gameplay::NewBattle::Dev::UI {

// One slider with its minimum, current and maximum texts.
class VisualDebugSlider : public Engine::Component {
public:
    // Editor data: the control's range is layout data.
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> minValueText;
    Engine::Ref<Engine::Text> currentValueText;
    Engine::Ref<Engine::Text> maxValueText;

    // Shows the range, keeps the callback, then moves the control to currentValue (held in the range): a
    // changed value reports as a move by hand does, an unchanged one reports nothing.
    void Initialize(float currentValue, std::function<void(float)> onSliderValueChanged);
    float Value() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(float value);

    std::function<void(float)> _onSliderValueChanged;
    Engine::Action<float> _listener{[this](float value) { OnValueChanged(value); }};
};

class BattleVisualDebugPanel : public Engine::Component {
public:
    using DataChanged = std::function<void(const BattleVisualDebugData&)>;

    // Editor data.
    Engine::Ref<Engine::Toggle> showCardsToggle;
    Engine::Ref<VisualDebugSlider> cameraXSlider;
    Engine::Ref<VisualDebugSlider> cameraYSlider;
    Engine::Ref<VisualDebugSlider> cameraZSlider;
    Engine::Ref<VisualDebugSlider> cameraZoomSlider;
    Engine::Ref<VisualDebugSlider> cameraTargetXSlider;
    Engine::Ref<VisualDebugSlider> cameraTargetYSlider;
    Engine::Ref<VisualDebugSlider> cameraTargetZSlider;
    Engine::Ref<VisualDebugSlider> cardsHandXSlider;
    Engine::Ref<VisualDebugSlider> cardsHandYSlider;
    Engine::Ref<VisualDebugSlider> activeCardsXSlider;
    Engine::Ref<VisualDebugSlider> activeCardsYSlider;
    Engine::Ref<Engine::GameObject> firstPageObject;
    Engine::Ref<Engine::GameObject> secondPageObject;
    Engine::Ref<Engine::GameObject> thirdPageObject;
    Engine::Ref<Engine::Button> firstPageButton;
    Engine::Ref<Engine::Button> secondPageButton;
    Engine::Ref<Engine::Button> thirdPageButton;
    Engine::Ref<Engine::Button> resetButton;

    // Keeps the record as the initial and current one, sets the sliders from it and shows page 1. When any
    // listening slider moved, the record is reported once, after the last slider is set.
    void Initialize(const BattleVisualDebugData& initialData, DataChanged onBattleVisualDebugDataChanged,
                    std::function<void()> onResetClicked);
    // Drops both callbacks: the panel reports nothing until it is initialised again.
    void Deinitialize();
    // Page k of 1, 2 and 3 is active exactly when k is pageIndex.
    void SelectPage(int pageIndex);
    // The reset button: the reset callback, then the sliders back to the initial record (one report when a
    // listening slider moved).
    void OnResetButtonClicked();

    const BattleVisualDebugData& InitialData() const { return _initialData; }
    const BattleVisualDebugData& CurrentData() const { return _currentData; }

    // A layout of the panel under parent: every slider over 0 to 1, the camera on page 1, the look target on
    // page 2, the card rows on page 3. The object starts inactive: a tester switches it on.
    static BattleVisualDebugPanel* Layout(Engine::Transform* parent, const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Adds or removes the listeners of the four buttons and the toggle.
    void Listen(bool listen);
    void UpdateValuesWithInitialData();
    void OnSettingsValueChanged();

    DataChanged _onBattleVisualDebugDataChanged;
    std::function<void()> _onResetClicked;
    bool _settingInitialValues = false;
    bool _changedWhileSetting = false;
    BattleVisualDebugData _initialData;
    BattleVisualDebugData _currentData;
    Engine::Action<> _firstPage{[this] { SelectPage(1); }};
    Engine::Action<> _secondPage{[this] { SelectPage(2); }};
    Engine::Action<> _thirdPage{[this] {
        SelectPage(3);
        if (auto* toggle = showCardsToggle.Get()) toggle->SetIsOn(true);
    }};
    Engine::Action<> _reset{[this] { OnResetButtonClicked(); }};
    Engine::Action<bool> _toggleChanged{[this](bool) { OnSettingsValueChanged(); }};
};

}  // namespace Gameplay::NewBattle::Dev::UI

#endif
