/*
 * Pairs each popup's view model, which holds what to show, with the view that shows it. The
 * opening models get their vectors in the constructor and never change them; the matching views
 * copy those vectors into a collection drawer when drawn. The help popups use the same pairing
 * with nothing to pass on. PackLayouts supplies the references the views work with, so it has to
 * run on a view before that view is drawn.
 */
#pragma once

// What an opened pack gave: the booster opening popup ("BoosterOpeningPopupView") with the drawn skills,
// the phrase-book opening popup ("PhrasesBookOpeningPopupView") with the drawn phrases, and the two help
// popups ("BoosterFAQPopupView", "PhrasesBookFAQPopupView"), whose content is editor data. Main thread.

#include <memory>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Lobby/Skills/UI/SkillDrawers.h"

namespace Core::MessageSystem {
class IMessageBus;
}

namespace Gameplay::Lobby::Skills::UI {

// Declared ahead because each view model names its view as a template argument before that view is
// defined.
class BoosterOpeningPopupView;
class PhrasesBookOpeningPopupView;
class BoosterFAQPopupView;
class PhrasesBookFAQPopupView;

class BoosterOpeningPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<BoosterOpeningPopupView, BoosterOpeningPopupViewModel> {
public:
    static constexpr const char* ViewId = "BoosterOpeningPopupView";

    // The skills in the server's order; the bus (may be null) hears that the popup has hidden.
    BoosterOpeningPopupViewModel(std::vector<SkillPtr> skillsFromBooster,
                                 std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);

    // Const, so the set of skills cannot grow or shrink while the popup is open; an empty vector
    // is accepted and gives no cards.
    const std::vector<SkillPtr> SkillsFromBooster;
    // The base behaviour, then one BoosterWindowClosedMessage.
    void AfterHide() override;

private:
    // Shared ownership keeps the bus alive until AfterHide needs it, even if its other owners have
    // let it go.
    std::shared_ptr<Core::MessageSystem::IMessageBus> _messageBus;
};

// One drawn skill.
class BoosterOpenSkillDrawer : public Core::UI::Drawers::UIDrawer<const Battle::Skills::ISkillData> {
public:
    // Set by the card builder before the object is activated; while it is null, Draw does nothing.
    Engine::Ref<SkillCardDrawer> skillDataDrawer;

protected:
    void Draw(const std::shared_ptr<const Battle::Skills::ISkillData>& skill) override;
};

class BoosterOpeningPopupView
    : public Core::UI::ViewModel::BasePopupView<BoosterOpeningPopupView, BoosterOpeningPopupViewModel> {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> cardsFromBoosterDrawer;

protected:
    void Draw(const std::shared_ptr<BoosterOpeningPopupViewModel>& viewModel) override;
};

// Takes no bus and leaves AfterHide to the base, so unlike the booster popup it adds no message of
// its own on closing.
class PhrasesBookOpeningPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<PhrasesBookOpeningPopupView,
                                                     PhrasesBookOpeningPopupViewModel> {
public:
    static constexpr const char* ViewId = "PhrasesBookOpeningPopupView";
    using PhrasePtr = std::shared_ptr<const Battle::Chat::ActionPhraseData>;

    // The vector comes by value and is moved in, so a caller that passes a temporary pays for no
    // copy of the pointers.
    explicit PhrasesBookOpeningPopupViewModel(std::vector<PhrasePtr> actionPhrases)
        : BasePopupViewModel(nullptr), ActionPhrases(std::move(actionPhrases)) {}

    const std::vector<PhrasePtr> ActionPhrases;
};

class PhrasesBookOpeningPopupView
    : public Core::UI::ViewModel::BasePopupView<PhrasesBookOpeningPopupView,
                                                PhrasesBookOpeningPopupViewModel> {
public:
    // Draw numbers only the items that are ActionPhraseDrawer cards; a list built from other cards
    // would still be bound but get no index.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> phrasesCollectionDrawer;

protected:
    void Draw(const std::shared_ptr<PhrasesBookOpeningPopupViewModel>& viewModel) override;
};

class BoosterFAQPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<BoosterFAQPopupView, BoosterFAQPopupViewModel> {
public:
    static constexpr const char* ViewId = "BoosterFAQPopupView";
    BoosterFAQPopupViewModel() : BasePopupViewModel(nullptr) {}
};

class BoosterFAQPopupView
    : public Core::UI::ViewModel::BasePopupView<BoosterFAQPopupView, BoosterFAQPopupViewModel> {
protected:
    // Empty because the model carries no data; the one reference the code sets for this popup is
    // its close button.
    void Draw(const std::shared_ptr<BoosterFAQPopupViewModel>&) override {}
};

class PhrasesBookFAQPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<PhrasesBookFAQPopupView, PhrasesBookFAQPopupViewModel> {
public:
    static constexpr const char* ViewId = "PhrasesBookFAQPopupView";
    PhrasesBookFAQPopupViewModel() : BasePopupViewModel(nullptr) {}
};

class PhrasesBookFAQPopupView
    : public Core::UI::ViewModel::BasePopupView<PhrasesBookFAQPopupView, PhrasesBookFAQPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<PhrasesBookFAQPopupViewModel>&) override {}
};

// Each function only writes references into the view it is given and reads no view model, so it
// can run before there is data. closeButtons is assigned as a whole, so buttons put there earlier
// are replaced.
struct PackLayouts {
    static void BoosterOpening(BoosterOpeningPopupView& view);
    static void PhrasesBookOpening(PhrasesBookOpeningPopupView& view);
    static void BoosterFAQ(BoosterFAQPopupView& view);
    static void PhrasesBookFAQ(PhrasesBookFAQPopupView& view);
};

}  // namespace Gameplay::Lobby::Skills::UI
