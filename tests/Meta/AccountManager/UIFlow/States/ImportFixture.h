/*
 * Sets up the stage on which the import state tests run: a fixture that registers a toast popup
 * and creates an event system, and an analytics double that turns events into plain text. A test
 * enters a state through Enter, which first subscribes to its transition requests, then presses
 * buttons or steps game time with Wait, and reads the result from keys, from the analytics events
 * or from the visible toast. The recorded lists are not emptied between Enter and Exit, so a test
 * that enters twice sees the results of both rounds unless it clears them itself.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Meta/AccountManager/UIComponents/ImportMethodsScreen.h"
#include "Meta/AccountManager/UIComponents/ImportPrivateKeyScreen.h"
#include "Meta/AccountManager/UIComponents/ImportWordsScreen.h"
#include "Meta/AccountManager/UIComponents/InputWordPopup.h"
#include "Meta/AccountManager/UIComponents/NoSecretPopups.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Meta/AccountManager/UIComponents/SelectWordsCountPopup.h"
#include "Meta/AccountManager/UIFlow/AccountFlowFixture.h"
#include "Meta/AccountManager/UIFlow/States/ImportDependencies.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Services/Analytics/AnalyticIds.h"
#include "Support/AnalyticManagerDoubleBase.h"
#include "Tasks/Cancellation.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace AccountFlowTests {

using ImportDependencies = Meta::AccountManager::UIFlow::States::ImportDependencies;

// Records every analytics event as its wire name and its parameters' names and values.
class RecordingAnalytics final : public AnalyticsTest::AnalyticManagerDoubleBase {
public:
    // Compares by value, so a test can set a whole list of expected events against the recorded
    // one, with order and parameters included.
    struct Fired {
        std::string event;
        std::vector<std::pair<std::string, std::string>> parameters;
        bool operator==(const Fired&) const = default;
    };
    // The parameters are copied as text in the order in which they arrive, so an expectation must
    // list them in that same order. An event without parameters is recorded with an empty list.
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters = {}) override {
        Fired fired{Services::Analytics::GetEventName(eventId), {}};
        for (const auto& [id, value] : parameters)
            fired.parameters.emplace_back(Services::Analytics::GetParameterName(id),
                                          Services::Analytics::ValueText(value));
        events.push_back(std::move(fired));
    }
    std::vector<Fired> events;
};

// The import screens and popups laid out as the client lays them out, the shared back and next buttons, the
// toast, an event system, and the keys that a state requests.
class ImportFixture : public AccountFlowFixture {
protected:
    // The base set-up runs first because the registration below already uses its assets.
    void SetUp() override {
        AccountFlowFixture::SetUp();
        using Group = Core::UI::UIElement::UiGroup;
        assets->RegisterElement<UI::UIElements::Popups::ToastPopupView>(
            "ToastPopup",
            [](UI::UIElements::Popups::ToastPopupView& view) {
                // The text is a child object of the view; Toast() reads the message from it, so it
                // has to exist before a toast is shown.
                view.toastText = Engine::GameObject::Create<Engine::RectTransform>(
                                     "Text", view.GetGameObject()->GetTransform())
                                     ->AddComponent<Engine::Text>();
            },
            Group::Popup);
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }

    // Subscribes before OnEnter, so a key requested during the entry itself is recorded too. The
    // entry has to finish without a step of game time, otherwise the assertion fails. Entering
    // again replaces the held subscription, so one request is not recorded twice.
    template <class TState>
    void Enter(TState& state) {
        _requests =
            state.OnTransitionRequested.Subscribe([this](const std::string& key) { keys.push_back(key); });
        auto entry = state.OnEnter(source.Token());
        ASSERT_TRUE(entry.IsCompleted());
    }
    // Leaves the subscription in place: a key that a state requests after its exit still lands in
    // keys, which is what lets tests prove that it requests none.
    template <class TState>
    void Exit(TState& state) {
        auto exit = state.OnExit(source.Token());
        ASSERT_TRUE(exit.IsCompleted());
    }

    // Game time in steps of 50 ms.
    void Wait(std::chrono::milliseconds time) {
        // Rounds up to whole steps: 100 ms makes two steps, 120 ms makes three, and zero makes
        // none.
        for (auto left = time.count(); left > 0; left -= 50) runtime->Step(0.05f);
    }

    template <class T>
    T* Element(const std::string& id) {
        return ui->GetUiElement<T>(id, false);
    }
    UI::UIElements::BaseUIButton* NextButton() { return Element<UI::UIElements::BaseUIButton>("NextButton"); }

    // The toast on screen now, or nullopt.
    std::optional<std::string> Toast() {
        auto* view = Element<UI::UIElements::Popups::ToastPopupView>("ToastPopup");
        if (view == nullptr || !view->IsVisible()) return std::nullopt;
        return view->toastText.Get()->GetText();
    }
    std::optional<std::chrono::seconds> ToastTime() {
        auto* view = Element<UI::UIElements::Popups::ToastPopupView>("ToastPopup");
        if (view == nullptr || !view->IsVisible()) return std::nullopt;
        // The cast cuts fractions off, so a toast of 5.9 s would read as 5 s.
        return std::chrono::duration_cast<std::chrono::seconds>(view->Target()->Time);
    }

    std::vector<RecordingAnalytics::Fired> GuestEvent() const {
        return {{"login_method", {{"login_method", "guest"}}}};
    }

    // Enter and Exit share this source and nothing in the fixture cancels it, so a state's
    // behaviour after its exit doesn't come from a cancelled token.
    Tasks::CancellationTokenSource source;
    std::vector<std::string> keys;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    Engine::EventSystem* events = nullptr;

private:
    // Kept as a member so that the recording outlives the call to Enter.
    Engine::Subscription _requests;
};

}  // namespace AccountFlowTests
