#pragma once

// The small widgets of the tester menu: the button that opens the menu, the hidden gesture that sends the
// client log and the label that shows the latest log line. Compiled only with the developer commands.
// Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Buttons.h"

namespace Services::Logger {
class ILogManager;
}

namespace Gameplay::Develop {

// Opens the tester menu of its kind; the battle's has no screen and opens nothing.
class OpenDevMenuButton : public ::UI::UIElements::ActionButton {
public:
    enum class MenuType : std::int32_t { Gameplay = 0, Battle = 1 };

    // Editor data.
    MenuType m_type = MenuType::Gameplay;

protected:
    void Execute() override;
};

// The character preview's zoom switch of the tester menu; pressing it does nothing yet.
class DevChangeZoomTypeButton : public ::UI::UIElements::ActionButton {
public:
    // Editor data.
    Engine::Ref<Customization::CharacterUIViewer> characterUIViewer;

protected:
    void Execute() override {}
};

// Shows or hides the touch markers over every screen (they switch the touch simulation on while shown);
// the overlay is made at the first press and kept across scenes.
class DevTouchesToggle : public ::UI::UIElements::ActionButton {
public:
    // The overlay's object, nullptr before the first press or once destroyed.
    static Engine::GameObject* Overlay();

protected:
    void Execute() override;
};

// Sends the client log once a single finger has stayed down for m_touchTime after touching down inside
// m_touchZone, the square at the lower-left corner (screen pixels, origin there).
class DevSendLogButton : public Engine::Component {
public:
    // Editor data.
    float m_touchTime = 3.0f;
    Engine::Vector2 m_touchZone{100.0f, 100.0f};

    // The log service and the game server's readiness; the app's when not set.
    void Init(std::shared_ptr<Services::Logger::ILogManager> logManager, std::function<bool()> isServerReady);

    // Uploads the log (link in a toast and on the clipboard), and opens the bug report when the game server
    // is reachable.
    void Execute();

    bool InTouch() const { return m_inTouch; }

protected:
    void Update() override;

private:
    bool m_inTouch = false;
    float m_touchedTimer = 0.0f;
    std::shared_ptr<Services::Logger::ILogManager> _logManager;
    std::function<bool()> _isServerReady;
};

// Shows one list of objects while expanded and the other while collapsed; its button flips the state.
class CheatExpandableGroup : public Engine::Component {
public:
    // Editor data.
    Engine::Ref<Engine::Button> expandButton;
    std::vector<Engine::Ref<Engine::GameObject>> expandedObjects;
    std::vector<Engine::Ref<Engine::GameObject>> collapsedObjects;
    bool expanded = false;

    bool Expanded() const { return expanded; }
    void OnExpandButtonClick();
    void OnExpandedChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Action<> _click{[this] { OnExpandButtonClick(); }};
};

// A currency row: buttons that add fixed amounts and a field whose number the currency is set to. The
// grants go through the reward controller, which changes nothing.
class DevAddCurrencyButton : public Engine::Component {
public:
    struct ButtonAmountPair {
        Engine::Ref<Engine::Text> text;
        Engine::Ref<Engine::Button> button;
        std::int32_t amount = 0;
    };
    using Grant = std::function<Tasks::Task<void>(std::string currencyId, std::int32_t amount)>;

    // Editor data.
    std::vector<ButtonAmountPair> buttonAmountPairs;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::Button> inputButton;

    // The held count and the grants; the session's player and reward controller when not set.
    void SetServices(std::function<std::int32_t(const std::string&)> heldCount, Grant addCurrency,
                     Grant setCurrency);
    // The field shows the held count, each pair's label "+{0}" of its amount.
    void Init(std::string currencyId);
    void OnAddCurrencyButtonClicked(int i);
    // Nothing for a text that is not a signed 32-bit decimal.
    void OnInputButtonClicked();
    Tasks::Task<void> AddCurrency(std::int32_t amount);
    Tasks::Task<void> SetCurrency(std::int32_t amount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _currencyId;
    std::function<std::int32_t(const std::string&)> _heldCount;
    Grant _addCurrency;
    Grant _setCurrency;
};

// A slider of whole values between two labels that reports each change.
class DevOptionsSlider : public Engine::Component {
public:
    // Editor data.
    Engine::Ref<Engine::Text> minText;
    Engine::Ref<Engine::Text> maxText;
    Engine::Ref<Engine::Slider> slider;

    // Each call adds one more listener of the slider (ClearSubscribers removes them all).
    void Init(int minValue, int maxValue, int currentValue, std::function<void(float)> onValueChanged);
    void ClearSubscribers();
    void OnSliderValueChanged(float value);

private:
    std::function<void(float)> _onValueChanged;
};

// Shows the log's latest line while enabled.
class DevLogListener : public Engine::Component {
public:
    // Editor data.
    Engine::Ref<Engine::Text> m_text;

    void LogMessageReceived(const std::string& logString, const std::string& stackTrace, int type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _messages;
};

}  // namespace Gameplay::Develop

#endif
