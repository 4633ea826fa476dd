#pragma once

// The battle chat's drawers: a lettered line, an action phrase card with its letter, skill, reward card and
// countdown, and the card of the phrase list popup with its delete button. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Chat/IBattleChatManager.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Gameplay/Shop/Configs/RewardVisualData.h"
#include "UI/UIElements/ProgressBar.h"

namespace Gameplay::Battle::Chat {

class ActionPhraseData;

// A line as offered on screen: its letter ("A" for the first) and the line.
class ChatOption {
public:
    ChatOption(std::string letter, Replic replic) : Letter(std::move(letter)), Replic(std::move(replic)) {}
    std::string Letter;
    Chat::Replic Replic;
};

// The letter of the index-th line; empty past the alphabet.
std::string ChatOptionLetter(std::size_t index);

enum class ActionPhraseState : std::int32_t { Default = 0, Selected = 1, Inactive = 2, Hidden = 3 };

class ChatOptionDrawer : public ::Core::UI::Drawers::UIDrawer<const ChatOption> {
public:
    using Clicked = std::function<void(const ChatOption&)>;

    // Editor data; the letter text and the button are optional.
    Engine::Ref<Engine::Text> optionLetterText;
    std::string optionTextFormat = "{0}";
    Engine::Ref<Engine::Text> optionText;
    Engine::Ref<Engine::Button> button;

    void Init(Clicked onClick) { _onClick = std::move(onClick); }
    // A click of the button: the action with the bound option.
    void Click();

protected:
    void Subscribe(const std::shared_ptr<const ChatOption>& option) override;
    void Unsubscribe(const std::shared_ptr<const ChatOption>& option) override;
    void Draw(const std::shared_ptr<const ChatOption>& option) override;

private:
    Clicked _onClick;
    Engine::Action<> _click{[this] { Click(); }};
};

// A reward card drawer of the shop's; the phrase card binds one when it has it.
using RewardVisualDataDrawer = ::Core::UI::Drawers::UIDrawer<const Shop::Configs::RewardVisualData>;

class ActionPhraseDrawer : public ::Core::UI::Drawers::UIDrawer<const ActionPhraseData> {
public:
    using Clicked = std::function<void(const std::shared_ptr<const ActionPhraseData>&)>;

    // Editor data; each optional.
    Engine::Ref<RewardVisualDataDrawer> rewardVisualDataDrawer;
    std::vector<Engine::Ref<ChatOptionDrawer>> chatOptionDrawers;
    Engine::Ref<NewBattle::View::UI::Drawers::SkillDataDrawer> skillDataDrawer;
    std::vector<Engine::Ref<Engine::GameObject>> defaultStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> selectedStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> inactiveStateObjects;
    Engine::Ref<::UI::UIElements::ProgressBar> progressBar;

    ~ActionPhraseDrawer() override;

    // The card's letter and line, its click action, and its skill.
    void SetIndex(std::size_t index);
    // Offered for showTime seconds: the countdown starts, state Default.
    void Show(Clicked onActionPhraseClicked, float showTime);
    void SetState(ActionPhraseState state);
    void OnButtonClicked(const ChatOption& option);

    ActionPhraseState State() const { return _state; }
    // The line the card shows since SetIndex; none before.
    const std::shared_ptr<const ChatOption>& Option() const { return _option; }
    float TimeLeft() const { return _timer; }
    bool TimerStarted() const { return _timerStarted; }

protected:
    void Draw(const std::shared_ptr<const ActionPhraseData>& phrase) override;
    // The inner drawers let go of the old phrase, and its countdown stops.
    void OnClear() override;
    void Update() override;

private:
    Clicked _onButtonClicked;
    std::shared_ptr<const ChatOption> _option;
    ActionPhraseState _state = ActionPhraseState::Default;
    float _showTime = 0.0f;
    float _timer = 0.0f;
    bool _timerStarted = false;
};

// A phrase of the phrase list popup: its card at the first letter and the button that throws it away.
class ActionPhrasePopupDrawer : public ::Core::UI::Drawers::UIDrawer<const ActionPhraseData> {
public:
    using Clicked = std::function<void(const std::shared_ptr<const ActionPhraseData>&)>;

    Engine::Ref<ActionPhraseDrawer> actionPhraseDrawer;
    Engine::Ref<Engine::Button> deleteButton;

    void Initialize(Clicked onDelete) { _onDeleteButtonClicked = std::move(onDelete); }
    void DeleteClicked();

protected:
    void Subscribe(const std::shared_ptr<const ActionPhraseData>& phrase) override;
    void Unsubscribe(const std::shared_ptr<const ActionPhraseData>& phrase) override;
    void Draw(const std::shared_ptr<const ActionPhraseData>& phrase) override;
    void OnClear() override;

private:
    Clicked _onDeleteButtonClicked;
    Engine::Action<> _delete{[this] { DeleteClicked(); }};
};

}  // namespace Gameplay::Battle::Chat
