/*
 * Implements the small tester widgets, which are independent of each other and mostly react to a
 * press, a touch or a log message. Where a widget needs a session service, it looks the service up
 * at the moment of use and does nothing, or shows 0, when there is none. The log button and the
 * currency row also accept injected replacements for those services. Widgets that listen to events
 * while enabled attach in OnEnable and detach in OnDisable, because their handlers hold a raw
 * pointer to the widget.
 */
#include "Gameplay/Develop/DevWidgets.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Input.h"
#include "Engine/Sprite.h"
#include "Engine/Time.h"
#include "Engine/Touchscreen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Develop/DevOptionsPopup.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Plugins/DebugTouches/DebugTouches.h"
#include "Services/Logger/ILogManager.h"

namespace Gameplay::Develop {

void OpenDevMenuButton::Execute() {
    if (auto tools = GameplayFlow::TryGameplayService<DevToolsService>()) tools->OpenMenu(m_type);
}

namespace {

// The one overlay shared by all toggles, held as a Ref so that a destroyed object reads as nullptr
// and the next press builds a new one.
Engine::Ref<Engine::GameObject>& TheTouchesOverlay() {
    static Engine::Ref<Engine::GameObject> overlay;
    return overlay;
}

constexpr std::size_t TouchMarkers = 5;

std::shared_ptr<Engine::Sprite> MarkerSprite(const std::string& name) {
    return std::make_shared<Engine::Sprite>(name, Engine::Rect{0.0f, 0.0f, 64.0f, 64.0f},
                                            Engine::Vector2{32.0f, 32.0f});
}

// Over every screen and letting every touch through to them.
Engine::GameObject* MakeTouchesOverlay() {
    auto* overlay = Engine::GameObject::Create<Engine::RectTransform>("DebugTouches");
    // Starts hidden because DevTouchesToggle::Execute flips the active state: the press that
    // builds the overlay then shows it.
    overlay->SetActive(false);
    Engine::Object::DontDestroyOnLoad(overlay);
    overlay->AddComponent<Engine::Canvas>();
    overlay->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* touches = overlay->AddComponent<Plugins::DebugTouches::DebugTouches>();
    for (std::size_t i = 0; i < TouchMarkers; ++i) {
        auto* marker = Engine::GameObject::Create<Engine::RectTransform>("Touch" + std::to_string(i),
                                                                         overlay->GetTransform());
        auto* image = marker->AddComponent<Engine::Image>();
        image->SetRaycastTarget(false);
        touches->touchIndicators.emplace_back(image);
    }
    // By phase: none, began, moved, ended, cancelled, stationary.
    const auto down = MarkerSprite("TouchDown");
    const auto up = MarkerSprite("TouchUp");
    // The position in the list is the phase number, so the order must stay; the phase none has no
    // sprite.
    touches->touchSprites = {nullptr, down, down, up, up, down};
    return overlay;
}

}  // namespace

Engine::GameObject* DevTouchesToggle::Overlay() {
    return TheTouchesOverlay().Get();
}

void DevTouchesToggle::Execute() {
    auto* overlay = TheTouchesOverlay().Get();
    if (overlay == nullptr) {
        overlay = MakeTouchesOverlay();
        TheTouchesOverlay() = overlay;
    }
    const bool show = !overlay->ActiveSelf();
    overlay->SetActive(show);
    // The markers switched the simulation on; hidden, the mouse is a mouse again.
    if (!show) Engine::InputSystem::TouchSimulation::Disable();
}

void DevSendLogButton::Init(std::shared_ptr<Services::Logger::ILogManager> logManager,
                            std::function<bool()> isServerReady) {
    _logManager = std::move(logManager);
    _isServerReady = std::move(isServerReady);
}

// The zone is tested only when the touch begins, so the finger may slide out of it afterwards.
// With the defaults, a touch beginning at (40, 90) arms a 3 second countdown, and one at (140, 90)
// does not. No finger or a second one cancels the hold.
void DevSendLogButton::Update() {
    const auto& touches = Engine::Input::Touches();
    if (touches.size() != 1) {
        m_inTouch = false;
        return;
    }
    const auto& touch = touches.front();
    if (touch.phase == Engine::TouchPhase::Began) {
        m_inTouch = touch.position.x <= m_touchZone.x && touch.position.y <= m_touchZone.y;
        if (m_inTouch) m_touchedTimer = m_touchTime;
        return;
    }
    if (!m_inTouch) return;
    m_touchedTimer -= Engine::Time::DeltaTime();
    if (m_touchedTimer <= 0.0f) {
        // Disarmed before sending, so one long hold sends the log once; the next needs a new
        // touch.
        m_inTouch = false;
        Execute();
    }
}

void DevSendLogButton::Execute() {
    auto logManager = _logManager ? _logManager : Core::App::LogManager();
    if (!logManager) return;
    // Not awaited: the feedback form below can open while the upload is still running.
    logManager->SendLogAsync(true, true, true).Forget();
    bool ready = false;
    // An injected check has the last word; the app's network is asked only when none was set, not
    // when the check answers false.
    if (_isServerReady) {
        ready = _isServerReady();
    } else if (auto network = Core::App::GameNetwork()) {
        ready = network->IsReady();
    }
    if (ready) logManager->ShowSendFeedback(true, std::nullopt, nullptr);
}

void CheatExpandableGroup::OnEnable() {
    if (auto* button = expandButton.Get()) button->OnClick().AddListener(_click);
    // Brings the objects in line with the expanded flag at once, whatever active state they had
    // before.
    OnExpandedChanged();
}

void CheatExpandableGroup::OnDisable() {
    // Removes just this widget's own listener, which works because _click is kept as a member and
    // passed both times.
    if (auto* button = expandButton.Get()) button->OnClick().RemoveListener(_click);
}

void CheatExpandableGroup::OnExpandButtonClick() {
    expanded = !expanded;
    OnExpandedChanged();
}

// Unset or destroyed objects are skipped. The collapsed list is applied second, so an object in
// both lists ends up hidden while expanded.
void CheatExpandableGroup::OnExpandedChanged() {
    for (const auto& object : expandedObjects)
        if (auto* live = object.Get()) live->SetActive(expanded);
    for (const auto& object : collapsedObjects)
        if (auto* live = object.Get()) live->SetActive(!expanded);
}

void DevAddCurrencyButton::SetServices(std::function<std::int32_t(const std::string&)> heldCount,
                                       Grant addCurrency, Grant setCurrency) {
    _heldCount = std::move(heldCount);
    _addCurrency = std::move(addCurrency);
    _setCurrency = std::move(setCurrency);
}

// Fills in only what SetServices left empty, so injected services must be set before this call.
void DevAddCurrencyButton::Init(std::string currencyId) {
    _currencyId = std::move(currencyId);
    if (!_heldCount) {
        _heldCount = [](const std::string& id) {
            auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
            return player ? player->Inventory().GetItemOrCreate(id)->Count() : 0;
        };
    }
    // The two grants are taken as a pair: if either is missing, both go to the reward controller.
    if (!_addCurrency || !_setCurrency) {
        const auto rewards = [] { return GameplayFlow::TryGameplayService<Items::RewardController>(); };
        // The id is taken by value so that the coroutine owns it across its suspension. The
        // controller is looked up per grant, so a later session is served as well.
        _addCurrency = [rewards](std::string id, std::int32_t amount) -> Tasks::Task<void> {
            if (auto controller = rewards()) co_await controller->AddCurrency(std::move(id), amount);
        };
        _setCurrency = [rewards](std::string id, std::int32_t amount) -> Tasks::Task<void> {
            if (auto controller = rewards()) co_await controller->SetCurrency(std::move(id), amount);
        };
    }
    // Written once here; the grants do not refresh the field.
    if (auto* field = inputField.Get()) field->SetText(std::to_string(_heldCount(_currencyId)));
    for (const auto& pair : buttonAmountPairs)
        if (auto* text = pair.text.Get()) text->SetText(Engine::Format("+{0}", pair.amount));
}

void DevAddCurrencyButton::OnEnable() {
    for (std::size_t i = 0; i < buttonAmountPairs.size(); ++i)
        if (auto* button = buttonAmountPairs[i].button.Get())
            button->OnClick().AddListener(
                Engine::Action<>([this, i] { OnAddCurrencyButtonClicked(static_cast<int>(i)); }));
    if (auto* button = inputButton.Get())
        button->OnClick().AddListener(Engine::Action<>([this] { OnInputButtonClicked(); }));
}

void DevAddCurrencyButton::OnDisable() {
    // The handlers were built in place and not kept, so they can't be removed singly; this also
    // clears listeners that other code put on these buttons.
    for (const auto& pair : buttonAmountPairs)
        if (auto* button = pair.button.Get()) button->OnClick().RemoveAllListeners();
    if (auto* button = inputButton.Get()) button->OnClick().RemoveAllListeners();
}

void DevAddCurrencyButton::OnAddCurrencyButtonClicked(int i) {
    if (i < 0 || i >= static_cast<int>(buttonAmountPairs.size())) return;
    AddCurrency(buttonAmountPairs[i].amount).Forget();
}

void DevAddCurrencyButton::OnInputButtonClicked() {
    auto* field = inputField.Get();
    if (field == nullptr) return;
    const auto& text = field->GetText();
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "250" and "-5" pass, while "12a" stops early, "+5" and "
    // 5" don't parse, and "3000000000" is out of range.
    if (text.empty() || error != std::errc() || stop != end) return;
    SetCurrency(value).Forget();
}

Tasks::Task<void> DevAddCurrencyButton::AddCurrency(std::int32_t amount) {
    // Before Init or SetServices there is no grant, and the call completes without effect.
    if (_addCurrency) co_await _addCurrency(_currencyId, amount);
}

Tasks::Task<void> DevAddCurrencyButton::SetCurrency(std::int32_t amount) {
    if (_setCurrency) co_await _setCurrency(_currencyId, amount);
}

void DevOptionsSlider::Init(int minValue, int maxValue, int currentValue,
                            std::function<void(float)> onValueChanged) {
    // The callback is replaced while slider listeners add up: after two calls without
    // ClearSubscribers between them, one change reaches the newer callback twice.
    _onValueChanged = std::move(onValueChanged);
    if (auto* text = minText.Get()) text->SetText(std::to_string(minValue));
    if (auto* text = maxText.Get()) text->SetText(std::to_string(maxValue));
    auto* live = slider.Get();
    if (live == nullptr) return;
    live->SetRange(static_cast<float>(minValue), static_cast<float>(maxValue));
    // An empty range would divide by zero, so it counts as 0. For 10 to 50 and a current value of
    // 20, t is 10 / 40 = 0.25 and the slider is set to 10 + 0.25 * 40 = 20; a current value of 70
    // is clamped to 50.
    const float t = minValue == maxValue ? 0.0f
                                         : std::clamp(static_cast<float>(currentValue - minValue) /
                                                          static_cast<float>(maxValue - minValue),
                                                      0.0f, 1.0f);
    // The current value's place in the range (t of the way from the minimum), not t of the maximum, which
    // put a range that does not start at 0 too low.
    live->SetValue(static_cast<float>(minValue) + t * static_cast<float>(maxValue - minValue));
    // Attached after SetValue, so on a first Init the starting value is not reported as a change.
    live->OnValueChanged().AddListener(
        Engine::Action<float>([this](float value) { OnSliderValueChanged(value); }));
}

void DevOptionsSlider::ClearSubscribers() {
    // Clears every listener on the slider, including those added elsewhere; the stored callback
    // itself stays.
    if (auto* live = slider.Get()) live->OnValueChanged().RemoveAllListeners();
}

void DevOptionsSlider::OnSliderValueChanged(float value) {
    if (_onValueChanged) _onValueChanged(value);
}

void DevLogListener::LogMessageReceived(const std::string& logString, const std::string&, int) {
    if (auto* text = m_text.Get()) text->SetText(logString);
}

void DevLogListener::OnEnable() {
    // The subscription is kept because the handler points at this component and must be dropped
    // when it is disabled. Messages logged meanwhile are missed, and the label keeps its last
    // text.
    _messages = Engine::Debug::OnMessageReceived.Subscribe(
        [this](const std::string& message, const std::string& stackTrace, Engine::LogType type) {
            LogMessageReceived(message, stackTrace, static_cast<int>(type));
        });
}

void DevLogListener::OnDisable() {
    _messages.Unsubscribe();
}

}  // namespace Gameplay::Develop

#endif
