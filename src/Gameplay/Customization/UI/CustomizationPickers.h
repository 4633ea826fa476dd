#pragma once

// The pickers of the two freely adjustable modifier kinds: the body-type triangle (muscular, fat and
// skinny corners) and the colour picker over a colour wheel of our own; and the previous/next arrows of
// the sub-categories. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "Core/Transition/MonoTransition.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Customization/Modifiers/CustomizationModifiers.h"

namespace Engine {
class Camera;
}

namespace Gameplay::Customization::UI {

// value x 100 to the nearest integer, exact halves to the even one.
int PercentHalfToEven(float value);

class BodyTypePickerDialogModel {
public:
    using Changed = std::function<void(float muscle, float fat)>;
    using Callback = std::function<void()>;

    // Starts on the options' blend without raising the change callback.
    BodyTypePickerDialogModel(
        std::shared_ptr<Modifiers::CustomizationModifierCustomBlendShapeOptions> options,
        const Engine::Camera* camera, Changed onChanged, Callback onApply, Callback onClose);

    // Each clamped to 0 ... 1; a sum above 1 is scaled down to 1 keeping the ratio; skinny takes the rest.
    void SetBlend(float muscle, float fat);
    void Apply() const;
    void Close() const;

    const std::shared_ptr<Modifiers::CustomizationModifierCustomBlendShapeOptions>& Options() const {
        return options;
    }
    const Engine::Camera* Camera() const { return camera; }
    bool HasApply() const { return static_cast<bool>(_onApply); }

    std::shared_ptr<Modifiers::CustomizationModifierCustomBlendShapeOptions> options;
    const Engine::Camera* camera = nullptr;
    float Muscle = 0.0f;
    float Fat = 0.0f;
    float Skinny = 1.0f;

private:
    Changed _onChanged;
    Callback _onApply;
    Callback _onClose;
};

// Shows and hides through its transition; the object is deactivated once hidden.
template <class TModel>
class PickerDialog : public Core::UI::Drawers::UIDrawer<TModel> {
public:
    Engine::Ref<Core::Transition::MonoTransition> transition;

protected:
    void SetVisible() override {
        auto* object = this->GetGameObject();
        if (this->IsVisible()) {
            object->SetActive(true);
            if (auto* live = transition.Get()) live->Show();
            return;
        }
        Engine::Ref<Engine::GameObject> self(object);
        auto deactivate = [this, self] {
            if (auto* live = self.Get(); live && !this->IsVisible()) live->SetActive(false);
        };
        if (auto* live = transition.Get()) {
            live->Hide(deactivate);
        } else {
            deactivate();
        }
    }
};

class BodyTypePickerDialog final : public PickerDialog<BodyTypePickerDialogModel>,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerUpHandler,
                                   public Engine::IDragHandler {
public:
    // The muscle, fat and skinny corners.
    Engine::Ref<Engine::RectTransform> pointA;
    Engine::Ref<Engine::RectTransform> pointB;
    Engine::Ref<Engine::RectTransform> pointC;
    Engine::Ref<Engine::Localize> valueA;
    Engine::Ref<Engine::Localize> valueB;
    Engine::Ref<Engine::Localize> valueC;
    Engine::Ref<Engine::RectTransform> pointer;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> applyButton;

    // Weights of the muscle and fat corners.
    void ProcessSetBlend(Engine::Vector3 barycentricCoordinates);
    void RefreshPointer();
    void ProcessClickApply();
    void ProcessClickClose();
    bool IsDragging() const { return _isActive; }

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const std::shared_ptr<BodyTypePickerDialogModel>& model) override;

private:
    void DetectPoint(const Engine::PointerEventData& eventData);

    bool _isActive = false;
    Engine::Vector3 _coordA{};
    Engine::Vector3 _coordB{};
    Engine::Vector3 _coordC{};
    Engine::Action<> _apply{[this] { ProcessClickApply(); }};
    Engine::Action<> _close{[this] { ProcessClickClose(); }};
};

// A colour wheel: hue around the centre, saturation from the centre out, the value kept. Setting the
// colour, or picking one with the pointer, raises onColorChanged.
class ColorWheel final : public Engine::Component,
                         public Engine::IPointerDownHandler,
                         public Engine::IDragHandler {
public:
    Engine::Event<Engine::Color> onColorChanged;

    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color color);
    // The colour at a point of the wheel's rectangle (centre at its pivot, radius half its smaller side);
    // points outside the rim take the rim's colour.
    Engine::Color ColorAt(Engine::Vector2 localPoint) const;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;

private:
    void Pick(const Engine::PointerEventData& eventData);

    Engine::Color _color = Engine::Color::White();
};

class ColorPickerDialogModel {
public:
    using ColorChanged = std::function<void(Engine::Color)>;
    using Callback = std::function<void()>;

    ColorPickerDialogModel(std::shared_ptr<Modifiers::CustomizationModifierCustomColorOptions> options,
                           ColorChanged onColorChanged, Callback onApply, Callback onClose);

    std::shared_ptr<Modifiers::CustomizationModifierCustomColorOptions> options;
    Engine::Color startColor;
    ColorChanged onColorChanged;
    Callback onApply;
    Callback onClose;
};

class ColorPickerDialog final : public PickerDialog<ColorPickerDialogModel> {
public:
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> applyButton;
    Engine::Ref<ColorWheel> colorPicker;

    // Forgets the player's colour: the next draw starts on the model's start colour.
    void Reset() { isSelectedCustomColor = false; }
    void OnCustomColorChanged(Engine::Color color);
    void ProcessClickApply();
    void ProcessClickClose();

    bool isSetColorCall = false;
    bool isSelectedCustomColor = false;
    Engine::Color selectedCustomColor = Engine::Color::White();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const std::shared_ptr<ColorPickerDialogModel>& model) override;

private:
    Engine::Subscription _colorChanged;
    Engine::Action<> _apply{[this] { ProcessClickApply(); }};
    Engine::Action<> _close{[this] { ProcessClickClose(); }};
};

class CustomizationSubcategoryControls final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> previousCategoryButton;
    Engine::Ref<Engine::Button> nextCategoryButton;
    int currentIndex = 0;
    int categoriesCount = 0;
    Engine::Event<> onNextClicked;
    Engine::Event<> onPreviousClicked;

    void Initialize(int currentSubCategoryIndex, int totalCategoriesCount);
    void SetCurrentSubCategoryIndex(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateButtons();
    void Step(int delta, Engine::Event<>& clicked);

    Engine::Action<> _next{[this] { Step(1, onNextClicked); }};
    Engine::Action<> _previous{[this] { Step(-1, onPreviousClicked); }};
};

}  // namespace Gameplay::Customization::UI
