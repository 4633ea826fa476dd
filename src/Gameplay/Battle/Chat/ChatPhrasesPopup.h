#pragma once

// The list of the player's battle chat phrases ("ChatPhrasesPopupView"), where a phrase can be thrown
// away. Opened from the battle HUD's phrase button. Main thread.

#include <memory>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Tasks/Task.h"

namespace Gameplay::Battle {
class IChatActionPhrasesManager;
}

namespace Gameplay::Battle::Chat {

class ActionPhraseData;
class ChatPhrasesPopupView;

class ChatPhrasesPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<ChatPhrasesPopupView, ChatPhrasesPopupViewModel>,
      public std::enable_shared_from_this<ChatPhrasesPopupViewModel> {
public:
    static constexpr const char* ViewId = "ChatPhrasesPopupView";
    using PhrasePtr = std::shared_ptr<const ActionPhraseData>;

    // A copy of phrases; the manager throws phrases away.
    ChatPhrasesPopupViewModel(const std::vector<PhrasePtr>& phrases,
                              std::shared_ptr<IChatActionPhrasesManager> phrasesManager);

    const std::vector<PhrasePtr>& ActionPhrases() const { return _actionPhrases; }
    // Off the list at once, then thrown away through the manager; when the server refuses, the list is
    // the manager's again.
    void RemovePhrase(const PhrasePtr& phrase);

private:
    static Tasks::Task<void> Remove(std::weak_ptr<ChatPhrasesPopupViewModel> self,
                                    std::shared_ptr<IChatActionPhrasesManager> manager, PhrasePtr phrase);

    std::vector<PhrasePtr> _actionPhrases;
    std::shared_ptr<IChatActionPhrasesManager> _phrasesManager;
};

class ChatPhrasesPopupView
    : public ::Core::UI::ViewModel::BasePopupView<ChatPhrasesPopupView, ChatPhrasesPopupViewModel> {
public:
    // Children: ActionPhrasePopupDrawer.
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> chatPhrasesDrawer;

    void OnPhraseDeleteClicked(const std::shared_ptr<const ActionPhraseData>& phrase);

protected:
    void Draw(const std::shared_ptr<ChatPhrasesPopupViewModel>& viewModel) override;
};

// The battle HUD's button that lists the player's phrases.
class ChatPhrasesButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;

    // No manager (the battle test scene, PvP): the button stays hidden.
    void Initialize(std::shared_ptr<IChatActionPhrasesManager> phrasesManager);
    void Open();

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<IChatActionPhrasesManager> _phrasesManager;
    Engine::Action<> _open{[this] { Open(); }};
};

struct ChatLayouts {
    static void ChatPhrasesPopup(ChatPhrasesPopupView& view);
    // A lettered line and an offered action phrase card, as the HUD's chat panel lists them.
    static Engine::GameObject* OptionRow(Engine::Transform* parent);
    static Engine::GameObject* ActionPhraseCard(Engine::Transform* parent);
};

}  // namespace Gameplay::Battle::Chat
