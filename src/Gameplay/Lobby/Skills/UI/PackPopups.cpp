/*
 * Fills the opened-pack popups and wires their layouts. A PackLayouts function stores the list and
 * close button references in a view; the view's Draw then passes that list a copy of the skills or
 * phrases held by the view model. A null model, list or card is skipped, so a layout has to run
 * before the draw for any card to appear. Hiding the booster popup also sends a message on the bus
 * its model was given.
 */
#include "Gameplay/Lobby/Skills/UI/PackPopups.h"

#include <utility>

#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/Chat/ChatDrawers.h"
#include "Gameplay/Battle/Chat/ChatPhrasesPopup.h"
#include "Gameplay/Interfaces/BoosterWindowClosedMessage.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Lobby::Skills::UI {

BoosterOpeningPopupViewModel::BoosterOpeningPopupViewModel(
    std::vector<SkillPtr> skillsFromBooster, std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus)
    : BasePopupViewModel(nullptr),
      SkillsFromBooster(std::move(skillsFromBooster)),
      _messageBus(std::move(messageBus)) {}

void BoosterOpeningPopupViewModel::AfterHide() {
    // The base goes first, so the message is sent only after its hide step has been called.
    // Without a bus the popup hides and nothing is sent.
    BasePopupViewModel::AfterHide();
    if (_messageBus) _messageBus->SendMessage(Messages::BoosterWindowClosedMessage{});
}

void BoosterOpenSkillDrawer::Draw(const std::shared_ptr<const Battle::Skills::ISkillData>& skill) {
    if (auto* card = skillDataDrawer.Get()) card->Bind(skill);
}

void BoosterOpeningPopupView::Draw(const std::shared_ptr<BoosterOpeningPopupViewModel>& viewModel) {
    if (!viewModel) return;
    // Bind takes a shared vector while the model holds its own by value, so each draw makes a
    // fresh shared copy and the model's stays as it was.
    if (auto* list = cardsFromBoosterDrawer.Get())
        list->Bind(std::make_shared<std::vector<SkillPtr>>(viewModel->SkillsFromBooster));
}

void PhrasesBookOpeningPopupView::Draw(const std::shared_ptr<PhrasesBookOpeningPopupViewModel>& viewModel) {
    if (!viewModel) return;
    auto* list = phrasesCollectionDrawer.Get();
    if (list == nullptr) return;
    list->Bind(
        std::make_shared<std::vector<PhrasesBookOpeningPopupViewModel::PhrasePtr>>(viewModel->ActionPhrases));
    // A card shows its line and skill once it knows its place.
    std::size_t index = 0;
    // Items() is read after Bind, so that the cards belong to these phrases. The index moves on
    // only when the cast succeeds, so phrase cards are numbered 0, 1, 2 without a gap even if
    // another kind of item stands between them.
    for (auto* item : list->Items())
        if (auto* card = dynamic_cast<Battle::Chat::ActionPhraseDrawer*>(item)) card->SetIndex(index++);
}

// ---- layouts ----

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::Under;

Engine::GameObject* BoosterSkillCard(Engine::Transform* parent) {
    auto* object = Child(parent, "BoosterSkill");
    // The object stays inactive while the drawer is added and its card reference is set, and is
    // switched on only with skillDataDrawer filled.
    object->SetActive(false);
    auto* drawer = object->AddComponent<BoosterOpenSkillDrawer>();
    drawer->skillDataDrawer = NewBattle::View::BattleHudLayouts::SkillCard(Under(object), "Skill");
    object->SetActive(true);
    return object;
}

}  // namespace

void PackLayouts::BoosterOpening(BoosterOpeningPopupView& view) {
    view.cardsFromBoosterDrawer = List(Under(view), "Cards", &BoosterSkillCard);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void PackLayouts::PhrasesBookOpening(PhrasesBookOpeningPopupView& view) {
    view.phrasesCollectionDrawer = List(Under(view), "Phrases", &Battle::Chat::ChatLayouts::ActionPhraseCard);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void PackLayouts::BoosterFAQ(BoosterFAQPopupView& view) {
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void PackLayouts::PhrasesBookFAQ(PhrasesBookFAQPopupView& view) {
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Lobby::Skills::UI
