/*
 * Turns touches into a body blend or a colour, and steps through sub-categories with two arrow
 * buttons. In the body dialog a touch becomes triangle weights, the model normalises them, and the
 * pointer and percentages are redrawn from the model. In the colour dialog the wheel turns a touch
 * into hue and saturation and raises an event, which the dialog forwards to its model. Both
 * dialogs apply changes while the finger moves, not just on the apply button. Button handlers are
 * added in OnEnable and removed in OnDisable.
 */
#include "Gameplay/Customization/UI/CustomizationPickers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "Utils/TriangleUtility.h"

namespace Gameplay::Customization::UI {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The same action object must be passed for adding and removing. An unset button is skipped.
void Listen(const Engine::Ref<Engine::Button>& button, Engine::Action<>& action, bool add) {
    auto* live = button.Get();
    if (!live) return;
    if (add) {
        live->OnClick().AddListener(action);
    } else {
        live->OnClick().RemoveListener(action);
    }
}

Engine::Vector3 Corner(const Engine::Ref<Engine::RectTransform>& point) {
    auto* live = point.Get();
    // An unset corner falls back to the origin.
    if (!live) return {};
    const auto position = live->AnchoredPosition();
    return {position.x, position.y, 0.0f};
}

// Hue is a fraction of a full turn, so 0.5 means 180 degrees; s and v run from 0 to 1.
struct Hsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};

// The largest channel picks the third of the colour circle, and the difference of the other two
// gives the offset in it. For (1, 0.5, 0) the range is 1, h is 0.5 / 6 = 0.083, and s and v are 1.
Hsv ToHsv(Engine::Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    Hsv hsv{0.0f, high > 0.0f ? range / high : 0.0f, high};
    // Greys have no hue, and returning here also avoids dividing by a zero range.
    if (range <= 0.0f) return hsv;
    float h = 0.0f;
    if (high == color.r) {
        h = (color.g - color.b) / range;
    } else if (high == color.g) {
        h = 2.0f + (color.b - color.r) / range;
    } else {
        h = 4.0f + (color.r - color.g) / range;
    }
    h /= 6.0f;
    // Reds leaning to blue come out negative and wrap: (1, 0, 0.5) gives -0.083, stored as 0.917.
    hsv.h = h < 0.0f ? h + 1.0f : h;
    return hsv;
}

// Reverses ToHsv. Hue 0.083 with s and v at 1 gives sector 0 and f = 0.5, so p = 0, t = 0.5 and
// the colour is (1, 0.5, 0) again.
Engine::Color FromHsv(Hsv hsv, float alpha) {
    const float h = (hsv.h - std::floor(hsv.h)) * 6.0f;
    // A tiny negative hue can round up to a whole turn above, making h 6; the modulo brings it
    // back to sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = hsv.v * (1.0f - hsv.s);
    const float q = hsv.v * (1.0f - hsv.s * f);
    const float t = hsv.v * (1.0f - hsv.s * (1.0f - f));
    switch (sector) {
        case 0:
            return {hsv.v, t, p, alpha};
        case 1:
            return {q, hsv.v, p, alpha};
        case 2:
            return {p, hsv.v, t, alpha};
        case 3:
            return {p, q, hsv.v, alpha};
        case 4:
            return {t, p, hsv.v, alpha};
        default:
            return {hsv.v, p, q, alpha};
    }
}

}  // namespace

// 0.125 becomes 12 and 0.375 becomes 38. Shares are rounded one by one, so their sum can miss 100:
// three equal thirds show 33 each.
int PercentHalfToEven(float value) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(value) * 100.0));
}

// ---- body type ----

BodyTypePickerDialogModel::BodyTypePickerDialogModel(
    std::shared_ptr<Modifiers::CustomizationModifierCustomBlendShapeOptions> options_,
    const Engine::Camera* camera_, Changed onChanged, Callback onApply, Callback onClose)
    : options(std::move(options_)), camera(camera_) {
    // Runs before the callbacks are stored, so loading the initial blend reports no change.
    if (options) SetBlend(options->muscle, options->fat);
    _onChanged = std::move(onChanged);
    _onApply = std::move(onApply);
    _onClose = std::move(onClose);
}

// Keeps the three shares within 0 to 1 and adding up to 1. Muscle 0.9 and fat 0.6 sum to 1.5, so
// they scale to 0.6 and 0.4 and skinny is 0; 0.5 and 0.2 pass unchanged and leave skinny 0.3.
void BodyTypePickerDialogModel::SetBlend(float muscle, float fat) {
    float m = Clamp01(muscle);
    float f = Clamp01(fat);
    if (const float sum = m + f; sum > 1.0f) {
        m /= sum;
        f /= sum;
    }
    Muscle = m;
    Fat = f;
    // Clamped again because rounding after the division can leave a tiny negative remainder.
    Skinny = Clamp01(1.0f - m - f);
    if (_onChanged) _onChanged(m, f);
}

void BodyTypePickerDialogModel::Apply() const {
    if (_onApply) _onApply();
}

void BodyTypePickerDialogModel::Close() const {
    if (_onClose) _onClose();
}

void BodyTypePickerDialog::OnEnable() {
    PickerDialog::OnEnable();
    Listen(applyButton, _apply, true);
    Listen(closeButton, _close, true);
}

void BodyTypePickerDialog::OnDisable() {
    // Ends a drag in progress, so drag events after re-enabling are ignored until a new press.
    _isActive = false;
    Listen(applyButton, _apply, false);
    Listen(closeButton, _close, false);
    PickerDialog::OnDisable();
}

void BodyTypePickerDialog::Draw(const std::shared_ptr<BodyTypePickerDialogModel>& /*model*/) {
    // The corners are cached first, since RefreshPointer and later touches compute with them.
    _coordA = Corner(pointA);
    _coordB = Corner(pointB);
    _coordC = Corner(pointC);
    RefreshPointer();
}

void BodyTypePickerDialog::OnPointerDown(const Engine::PointerEventData& eventData) {
    _isActive = true;
    DetectPoint(eventData);
}

void BodyTypePickerDialog::OnPointerUp(const Engine::PointerEventData& /*eventData*/) {
    _isActive = false;
}

void BodyTypePickerDialog::OnDrag(const Engine::PointerEventData& eventData) {
    if (_isActive) DetectPoint(eventData);
}

void BodyTypePickerDialog::DetectPoint(const Engine::PointerEventData& eventData) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    Engine::Vector2 local{};
    // The point counts outside the rectangle too: SetBlend clamps it onto the triangle.
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position,
                                                                     eventData.pressEventCamera, local);
    // The corners are compared directly with the local point, so their anchored positions must
    // share this rectangle's origin.
    const auto weights =
        Utils::TriangleUtility::ToBarycentric({local.x, local.y, 0.0f}, _coordA, _coordB, _coordC);
    ProcessSetBlend(weights);
    // The pointer is placed from the model's blend, not from the touch, so it stays on the
    // triangle when the finger leaves it.
    RefreshPointer();
}

// x is corner A's weight (muscle) and y is corner B's (fat). The third weight is dropped because
// SetBlend derives skinny from the other two.
void BodyTypePickerDialog::ProcessSetBlend(Engine::Vector3 barycentricCoordinates) {
    auto model = Target();
    if (!model) return;
    model->SetBlend(barycentricCoordinates.x, barycentricCoordinates.y);
    model->Apply();
}

// The order muscle, fat, skinny must match corners A, B, C here and in ProcessSetBlend, or the
// pointer would land away from the touch.
void BodyTypePickerDialog::RefreshPointer() {
    auto model = Target();
    if (!model) return;
    if (auto* live = pointer.Get())
        live->SetAnchoredPosition(Utils::TriangleUtility::FromBarycentric(
            {model->Muscle, model->Fat, model->Skinny}, _coordA, _coordB, _coordC));
    const std::pair<Engine::Ref<Engine::Localize>*, float> values[] = {
        {&valueA, model->Muscle}, {&valueB, model->Fat}, {&valueC, model->Skinny}};
    for (const auto& [text, value] : values)
        if (auto* live = text->Get())
            live->SetParameterValue("value", std::to_string(PercentHalfToEven(value)));
}

void BodyTypePickerDialog::ProcessClickApply() {
    if (auto model = Target()) model->Apply();
    Hide();
}

void BodyTypePickerDialog::ProcessClickClose() {
    // Blends applied during dragging are not rolled back here; the model's close callback is just
    // notified.
    if (auto model = Target()) model->Close();
    Hide();
}

// ---- colour ----

void ColorWheel::SetColor(Engine::Color color) {
    // Listeners are notified even if the colour is unchanged or set from code, which is why
    // ColorPickerDialog marks its own calls.
    _color = color;
    onColorChanged.Invoke(color);
}

// The angle gives the hue, the distance from the local origin the saturation, and value and alpha
// carry over from the current colour. With radius 100, full value and the point (0, 50), hue is
// 0.25 and saturation 0.5, giving (0.75, 1, 0.5). Points beyond the radius count as full
// saturation.
Engine::Color ColorWheel::ColorAt(Engine::Vector2 localPoint) const {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(GetTransform());
    const auto area = rect ? rect->GetRect() : Engine::Rect{};
    const float radius = std::min(area.width, area.height) * 0.5f;
    const float distance = std::hypot(localPoint.x, localPoint.y);
    Hsv hsv = ToHsv(_color);
    hsv.s = radius > 0.0f ? std::min(distance / radius, 1.0f) : 0.0f;
    float angle = std::atan2(localPoint.y, localPoint.x) / (2.0f * std::numbers::pi_v<float>);
    // atan2 covers minus half to plus half a turn, so the lower half of the wheel is shifted up by
    // one.
    hsv.h = angle < 0.0f ? angle + 1.0f : angle;
    // A black colour would stay black whatever the hue: the wheel shows full value then.
    if (hsv.v <= 0.0f) hsv.v = 1.0f;
    return FromHsv(hsv, _color.a);
}

void ColorWheel::OnPointerDown(const Engine::PointerEventData& eventData) {
    Pick(eventData);
}

void ColorWheel::OnDrag(const Engine::PointerEventData& eventData) {
    Pick(eventData);
}

void ColorWheel::Pick(const Engine::PointerEventData& eventData) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    Engine::Vector2 local{};
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position,
                                                                          eventData.pressEventCamera, local))
        return;
    SetColor(ColorAt(local));
}

ColorPickerDialogModel::ColorPickerDialogModel(
    std::shared_ptr<Modifiers::CustomizationModifierCustomColorOptions> options_,
    ColorChanged onColorChanged_, Callback onApply_, Callback onClose_)
    : options(std::move(options_)),
      startColor(options ? options->color : Engine::Color::White()),
      onColorChanged(std::move(onColorChanged_)),
      onApply(std::move(onApply_)),
      onClose(std::move(onClose_)) {}

void ColorPickerDialog::OnEnable() {
    PickerDialog::OnEnable();
    if (auto* wheel = colorPicker.Get())
        _colorChanged =
            wheel->onColorChanged.Subscribe([this](Engine::Color color) { OnCustomColorChanged(color); });
    Listen(applyButton, _apply, true);
    Listen(closeButton, _close, true);
}

void ColorPickerDialog::OnDisable() {
    _colorChanged.Unsubscribe();
    Listen(applyButton, _apply, false);
    Listen(closeButton, _close, false);
    PickerDialog::OnDisable();
}

void ColorPickerDialog::Draw(const std::shared_ptr<ColorPickerDialogModel>& model) {
    if (!model) return;
    // The flag tells OnCustomColorChanged that this colour comes from code, so it is not recorded
    // as the user's pick. The model is still notified and the colour applied.
    isSetColorCall = true;
    if (auto* wheel = colorPicker.Get())
        wheel->SetColor(isSelectedCustomColor ? selectedCustomColor : model->startColor);
    isSetColorCall = false;
}

void ColorPickerDialog::OnCustomColorChanged(Engine::Color color) {
    if (!isSetColorCall) {
        selectedCustomColor = color;
        isSelectedCustomColor = true;
    }
    auto model = Target();
    if (!model) return;
    // The change is reported before applying, so the apply callback runs after the new colour has
    // been handed over.
    if (model->onColorChanged) model->onColorChanged(color);
    if (model->onApply) model->onApply();
}

void ColorPickerDialog::ProcessClickApply() {
    if (auto model = Target(); model && model->onApply) model->onApply();
    Hide();
}

void ColorPickerDialog::ProcessClickClose() {
    if (auto model = Target(); model && model->onClose) model->onClose();
    Hide();
}

// ---- sub-category arrows ----

void CustomizationSubcategoryControls::Initialize(int currentSubCategoryIndex, int totalCategoriesCount) {
    currentIndex = currentSubCategoryIndex;
    categoriesCount = totalCategoriesCount;
    UpdateButtons();
}

void CustomizationSubcategoryControls::SetCurrentSubCategoryIndex(int index) {
    // Raises no click event, unlike Step.
    currentIndex = index;
    UpdateButtons();
}

void CustomizationSubcategoryControls::UpdateButtons() {
    // With three categories, index 0 enables just next, 1 enables both and 2 just previous. With
    // none, both are off.
    if (auto* next = nextCategoryButton.Get()) next->SetInteractable(currentIndex < categoriesCount - 1);
    if (auto* previous = previousCategoryButton.Get()) previous->SetInteractable(currentIndex > 0);
}

void CustomizationSubcategoryControls::Step(int delta, Engine::Event<>& clicked) {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its
    // bounds in order. The index is updated before the event, so handlers run with the new
    // position in place.
    currentIndex = std::clamp(currentIndex + delta, 0, std::max(categoriesCount - 1, 0));
    UpdateButtons();
    clicked.Invoke();
}

void CustomizationSubcategoryControls::OnEnable() {
    Listen(nextCategoryButton, _next, true);
    Listen(previousCategoryButton, _previous, true);
}

void CustomizationSubcategoryControls::OnDisable() {
    Listen(nextCategoryButton, _next, false);
    Listen(previousCategoryButton, _previous, false);
}

}  // namespace Gameplay::Customization::UI
