/*
 * Lists the player's phrases as cards in a popup, lets one be thrown away, and builds the object
 * trees for option rows and phrase cards. The HUD button opens the popup with the manager's
 * current list. A card's delete click goes through the view to the view model, which drops the
 * phrase from its own copy, refreshes, and only then asks the manager. If that fails, the copy is
 * replaced by the manager's list and refreshed again. The layout functions at the end create the
 * children and fill the references the drawers hold.
 */
#include "Gameplay/Battle/Chat/ChatPhrasesPopup.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/Chat/ChatDrawers.h"
#include "Gameplay/Battle/IChatActionPhrasesManager.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Battle::Chat {

ChatPhrasesPopupViewModel::ChatPhrasesPopupViewModel(
    const std::vector<PhrasePtr>& phrases, std::shared_ptr<IChatActionPhrasesManager> phrasesManager)
    : BasePopupViewModel(nullptr), _actionPhrases(phrases), _phrasesManager(std::move(phrasesManager)) {}

void ChatPhrasesPopupViewModel::RemovePhrase(const PhrasePtr& phrase) {
    if (!phrase) return;
    // Compares pointers, not contents, and removes every entry that points to the same phrase.
    std::erase(_actionPhrases, phrase);
    Refresh();
    // The task gets only a weak reference to the view model, so a pending removal does not keep a
    // closed popup's model alive. The manager and the phrase are passed as shared pointers because
    // the task needs them until it ends.
    if (_phrasesManager) Remove(weak_from_this(), _phrasesManager, phrase).Forget();
}

Tasks::Task<void> ChatPhrasesPopupViewModel::Remove(std::weak_ptr<ChatPhrasesPopupViewModel> self,
                                                    std::shared_ptr<IChatActionPhrasesManager> manager,
                                                    PhrasePtr phrase) {
    // The text is copied out of the exception, which is gone once the handler ends.
    std::string refusal;
    try {
        co_await manager->RemovePhrase(phrase);
        co_return;
    } catch (const std::exception& error) {
        refusal = error.what();
    }
    // The manager keeps a refused phrase; the list shows what is still owned.
    Engine::Debug::LogError("ChatPhrasesPopupViewModel: " + phrase->StaticId() +
                            " was not thrown away: " + refusal);
    // When the model no longer exists, the failure is only logged. Otherwise the whole list is
    // taken over, not just the one phrase put back, so the order and any other change are the
    // manager's too.
    if (auto model = self.lock()) {
        model->_actionPhrases = manager->Phrases();
        model->Refresh();
    }
}

void ChatPhrasesPopupView::Draw(const std::shared_ptr<ChatPhrasesPopupViewModel>& viewModel) {
    auto* list = chatPhrasesDrawer.Get();
    if (!list) return;
    // Cleared before the view model is checked, so a missing one leaves an empty list instead of
    // the previous cards.
    list->Clear();
    if (!viewModel) return;
    // The list is bound to its own copy, so a later erase in the view model does not change the
    // vector behind the cards on screen.
    list->Bind(
        std::make_shared<std::vector<ChatPhrasesPopupViewModel::PhrasePtr>>(viewModel->ActionPhrases()));
    // Runs after Bind because the list was emptied above and its items come from the binding. The
    // handler holds the view as a plain pointer, so it must not be called after the view is gone.
    for (auto* child : list->Items())
        if (auto* drawer = dynamic_cast<ActionPhrasePopupDrawer*>(child))
            drawer->Initialize([this](const std::shared_ptr<const ActionPhraseData>& phrase) {
                OnPhraseDeleteClicked(phrase);
            });
}

void ChatPhrasesPopupView::OnPhraseDeleteClicked(const std::shared_ptr<const ActionPhraseData>& phrase) {
    if (auto model = Target()) model->RemovePhrase(phrase);
}

// ---- the HUD's button ----

void ChatPhrasesButton::Initialize(std::shared_ptr<IChatActionPhrasesManager> phrasesManager) {
    _phrasesManager = std::move(phrasesManager);
    auto* live = button.Get();
    if (!live) return;
    // Removed first so that a repeated Initialize leaves a single listener; with two, one click
    // would open the popup twice.
    live->OnClick().RemoveListener(_open);
    if (_phrasesManager) live->OnClick().AddListener(_open);
    live->GetGameObject()->SetActive(_phrasesManager != nullptr);
}

void ChatPhrasesButton::Open() {
    if (!_phrasesManager) return;
    ::Core::App::RequireUIManager()->ViewShow<ChatPhrasesPopupView, ChatPhrasesPopupViewModel>(
        ChatPhrasesPopupViewModel::ViewId,
        std::make_shared<ChatPhrasesPopupViewModel>(_phrasesManager->Phrases(), _phrasesManager));
}

void ChatPhrasesButton::OnDestroy() {
    // The listener calls back into this component, so it has to go before the component does. The
    // button may already be gone, hence the check.
    if (auto* live = button.Get()) live->OnClick().RemoveListener(_open);
    Engine::Component::OnDestroy();
}

// ---- layouts ----

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::Under;

void FillOption(ChatOptionDrawer& row) {
    row.optionLetterText = ChildWith<Engine::Text>(Under(row), "Letter");
    row.optionText = ChildWith<Engine::Text>(Under(row), "Text");
    // The button sits on the row's own object, not on a child like the two texts.
    row.button = row.GetGameObject()->AddComponent<Engine::Button>();
}

void FillCard(ActionPhraseDrawer& card) {
    // The card carries its phrase's line as an option row, filled by the same function as the rows
    // of the options area, so a change there alters both.
    auto* option = ChildWith<ChatOptionDrawer>(Under(card), "Option");
    FillOption(*option);
    card.chatOptionDrawers = {option};
    card.skillDataDrawer = NewBattle::View::BattleHudLayouts::SkillCard(Under(card), "Skill");
    card.defaultStateObjects = {Child(Under(card), "Default")};
    card.selectedStateObjects = {Child(Under(card), "Selected")};
    card.inactiveStateObjects = {Child(Under(card), "Inactive")};
    auto* bar = ChildWith<::UI::UIElements::ProgressBar>(Under(card), "Timer");
    bar->images = {ChildWith<Engine::Image>(Under(*bar), "Fill")};
    card.progressBar = bar;
}

Engine::GameObject* PopupPhraseCard(Engine::Transform* parent) {
    auto* object = Child(parent, "Phrase");
    // The object stays inactive while components are added and references set, and is switched on
    // last, so it is first active with everything in place. The other two builders below keep the
    // same order.
    object->SetActive(false);
    auto* drawer = object->AddComponent<ActionPhrasePopupDrawer>();
    auto* card = ChildWith<ActionPhraseDrawer>(Under(object), "Card");
    FillCard(*card);
    drawer->actionPhraseDrawer = card;
    drawer->deleteButton = Button(Under(object), "DeleteButton");
    object->SetActive(true);
    return object;
}

}  // namespace

Engine::GameObject* ChatLayouts::OptionRow(Engine::Transform* parent) {
    auto* object = Child(parent, "Option");
    object->SetActive(false);
    FillOption(*object->AddComponent<ChatOptionDrawer>());
    object->SetActive(true);
    return object;
}

Engine::GameObject* ChatLayouts::ActionPhraseCard(Engine::Transform* parent) {
    auto* object = Child(parent, "ActionPhrase");
    object->SetActive(false);
    FillCard(*object->AddComponent<ActionPhraseDrawer>());
    object->SetActive(true);
    return object;
}

void ChatLayouts::ChatPhrasesPopup(ChatPhrasesPopupView& view) {
    // The list receives the builder itself, not a finished card, so it can make as many cards as
    // it needs.
    view.chatPhrasesDrawer = List(Under(view), "Phrases", &PopupPhraseCard);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Battle::Chat
