#pragma once

// The battle HUD's chat: one speech bubble for each side, the player's lettered options, the button that
// opens the player's own lines, the button that skips the lines on screen, and the action phrase cards
// offered for a while. It plays the exchanges of any IBattleChatManager through its four events. Main
// thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Transition/TransitionsGroup.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Chat/ChatDrawers.h"
#include "Gameplay/Battle/Chat/IBattleChatManager.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Battle::Chat {

class ActionPhraseData;

// One bubble over a fighter: shows a line for a while, then hides and runs the callbacks of the lines it
// showed.
class BattleActorSpeechBubbleView : public Engine::Component {
public:
    Engine::Ref<::Core::Transition::TransitionsGroup> transition;
    Engine::Ref<Engine::Localize> speechText;

    void ShowSpeech(const Replic& line, std::function<void()> callback, float showDuration);
    // The line on screen ends at the next frame.
    void HideCurrentSpeech() { _showTimer = 0.0f; }
    bool IsShowing() const { return !_callbacks.empty(); }
    const std::string& ShownTerm() const { return _shownTerm; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _showTimer = 0.0f;
    std::string _shownTerm;
    std::vector<std::function<void()>> _callbacks;
};

class ChatPanel : public ::Core::UI::UIElement {
public:
    using ActionPhraseClicked = std::function<void(const ActionPhraseData&)>;

    // Editor data; each optional.
    Engine::Ref<Engine::Button> openChatButton;
    std::vector<Engine::Ref<Engine::GameObject>> openChatEnabledObjects;
    std::vector<Engine::Ref<Engine::GameObject>> openChatDisabledObjects;
    Engine::Ref<::Core::Transition::TransitionsGroup> openStateTransition;
    // One ChatOptionDrawer per offered line.
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> optionsCollectionDrawer;
    Engine::Ref<BattleActorSpeechBubbleView> playerSpeechBubble;
    Engine::Ref<BattleActorSpeechBubbleView> enemySpeechBubble;
    Engine::Ref<Engine::Button> closeSpeechButton;
    // One ActionPhraseDrawer per offered action phrase.
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> actionPhrasesCollectionDrawer;

    // The battle's chat and the battle view's use of a picked phrase.
    void Init(std::shared_ptr<IBattleChatManager> battleChatManager,
              ActionPhraseClicked onActionPhraseClicked);
    // After a shown turn: re-evaluates the dialog and offers action phrases unless cards are on screen.
    void UpdatePhrases(std::uint32_t currentRound);
    void HideChat();

    // The player's pick of an offered line, and of an offered card.
    void OnOptionClicked(const ChatOption& option);
    void OnActionPhraseCardClicked(const std::shared_ptr<const ActionPhraseData>& phrase);
    void OnOpenChatClicked();
    void OnCloseSpeechClicked();

    bool IsOpened() const { return _isOpened; }
    bool IsActionPhrasesOpened() const { return _isActionPhrasesOpened; }
    // The lines in the options area now, and the cards with their states.
    const std::vector<ChatOption>& ShownOptions() const { return _shownOptions; }
    struct Card {
        std::shared_ptr<const ActionPhraseData> phrase;
        ChatOption option;
        ActionPhraseState state;
    };
    const std::vector<Card>& ShownCards() const { return _cards; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetOpenChatButtonEnabled(bool value);
    void SetCloseSpeechButtonShown(bool value);
    void RefreshOptionsArea();
    void DrawOptions(const Replics& lines);
    void ClearCards();
    void SetCardStates();
    void Unsubscribe();
    void OnEnemySelectedPhrase(const Replic& option, const Replics& answers);
    void OnRequestSelectPhrases(const Replics& options);
    void OnPlayerSelectedPhrase(const Replic& option, const Replic& answer);
    void OnPlayerPhrasesRefreshed();
    Tasks::Task<void> HideCardsAfter(float seconds, std::uint64_t offer, Tasks::CancellationToken token);

    bool _isOpened = false;
    bool _isActionPhrasesOpened = false;
    std::shared_ptr<IBattleChatManager> _battleChatManager;
    ActionPhraseClicked _onActionPhraseClicked;
    std::shared_ptr<const ActionPhraseData> _selectedActionPhrase;
    float _timerShowTime = 0.0f;
    std::vector<ChatOption> _shownOptions;
    std::vector<Card> _cards;
    std::uint64_t _offer = 0;
    std::vector<Engine::Subscription> _managerEvents;
    Engine::Action<> _openChat{[this] { OnOpenChatClicked(); }};
    Engine::Action<> _closeSpeech{[this] { OnCloseSpeechClicked(); }};
    Tasks::CancellationTokenSource _lifetime;
};

}  // namespace Gameplay::Battle::Chat
