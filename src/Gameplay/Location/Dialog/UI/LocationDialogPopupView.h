#pragma once

// The screen "LocationDialoguePopup" of a conversation: the speaker (name, avatar or animated portrait),
// the current line revealed character by character, the answers as lettered buttons with their blood
// price, a continue indicator, the speaker's sounds and the dialog start and end analytics. Every tap
// besides the answers comes through the popup's close buttons to the view-model. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Transition/TransitionsGroup.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Location/Dialog/ActorVisual/ActorVisualBase.h"
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"
#include "Gameplay/Location/Dialog/DialogContext.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/Dialog/Runtime/DialogRuntime.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupViewModel.h"
#include "Network/ClientEnums/SoundId.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Location::Dialog {

// One answer: its letter, text, look (active, already chosen, paid) and blood price.
class DialogAnswerView : public Core::UI::Drawers::UIDrawer<DialogPlayerOptionNodeCachedData> {
public:
    using Handler = std::function<void(const DialogPlayerOptionNodeCachedData*)>;

    // Screen data.
    Engine::Ref<Engine::Localize> title;
    Engine::Ref<Engine::Text> letterText;
    Engine::Ref<Engine::Button> selectButton;
    Engine::Ref<Core::Transition::TransitionsGroup> activeState;
    Engine::Ref<Core::Transition::TransitionsGroup> newState;
    std::vector<Engine::Ref<Engine::GameObject>> paidStates;
    Engine::Ref<Engine::Text> bloodPrice;

    // index picks the letter ("A" for 0); the context is the conversation's, kept by reference.
    void Init(Handler onAnswerSelected, int index, const DialogContext* dialogContext);
    // Passes the drawn answer on; nothing while the answer list is not interactable.
    void OnSelected();
    std::string GetDebugText(DialogAnswerState state) const;

protected:
    void Draw(const std::shared_ptr<DialogPlayerOptionNodeCachedData>& answer) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handler _onAnswerSelected;
    const DialogContext* _dialogContext = nullptr;
    Engine::Action<> _select{[this] { OnSelected(); }};
};

// The answers of a speech, one DialogAnswerView each in list order.
class DialogAnswersCollection : public Core::UI::Drawers::UICollectionDrawer {
public:
    void Init(DialogAnswerView::Handler onAnswerSelected, const DialogContext* dialogContext);
    void OnAnswerSelected(const DialogPlayerOptionNodeCachedData* option);

protected:
    void Draw(const Core::UI::Drawers::DrawerTarget& target) override;

private:
    DialogAnswerView::Handler _onAnswerSelected;
    const DialogContext* _dialogContext = nullptr;
};

class LocationDialogPopupView
    : public Core::UI::ViewModel::BasePopupView<LocationDialogPopupView, LocationDialogPopupViewModel> {
public:
    // Screen data.
    Engine::Ref<Engine::Localize> _popupText;
    Engine::Ref<DialogAnswersCollection> _answersCollection;
    Engine::Ref<Engine::CanvasGroup> _answersCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _noActorBackground;
    Engine::Ref<Engine::GameObject> _dialogActorBackground;
    Engine::Ref<Engine::Transform> _dialogActorContainer;
    Engine::Ref<Engine::GameObject> _dialogActorNameContainer;
    Engine::Ref<Engine::Localize> _dialogActorName;
    Engine::Ref<Engine::GameObject> _dialogActorAvatarContainer;
    Engine::Ref<Engine::Image> _dialogActorAvatarImage;
    // States "Show" and "Hide", triggers "show" and "hide".
    Engine::Ref<Engine::Animator> _ctaAnimator;

    // Switches the speaker: portrait, backgrounds and the show and hide sounds.
    void CreateDialogActorVisual(const DialogActorData* actorData);
    // Reveals the line the text now holds; clears the model's IsTextAnimating when done or cancelled.
    Tasks::Task<void> StartTextAnimationAsync(Tasks::CancellationToken token);
    // Waits AnswersDelayBeforeShow, fades the answers in over AnswersFadeInDuration, then makes them
    // pressable.
    Tasks::Task<void> ShowAnswersWithDelayAsync(Tasks::CancellationToken token);
    void CancelTextAnimation();
    void ShowAnswersInstant();
    void SkipAnimation() {
        CancelTextAnimation();
        ShowAnswersInstant();
    }
    void ForceCompleteAndHideCta();
    void OnAnswerSelected(const DialogPlayerOptionNodeCachedData* option);

    // The portrait on screen, or nullptr.
    ActorVisualBase* ActorVisual() const { return actorVisualBase.Get(); }
    const DialogActorData* ActorData() const { return _actorData ? &*_actorData : nullptr; }

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnBind(const std::shared_ptr<LocationDialogPopupViewModel>& target) override;
    void Draw(const std::shared_ptr<LocationDialogPopupViewModel>& target) override;
    void AfterHide() override;
    void OnDestroy() override;

private:
    void PlaySound(Core::Media::SoundId sound);
    void SetAnswersGroup(float alpha, bool interactable);
    void DestroyActorVisual();

    bool _actorDataInitialized = false;
    std::optional<DialogActorData> _actorData;
    Engine::Ref<ActorVisualBase> actorVisualBase;
    Engine::Ref<Engine::GameObject> _actorVisualObject;
    Engine::Ref<Engine::Text> _popupTextComponent;
    std::optional<Tasks::CancellationTokenSource> _animationCts;
    std::optional<Tasks::CancellationTokenSource> _answersAnimationCts;
    bool _canHideCta = false;
    // Counts the reveals started: a cancelled reveal that ends after a newer one began leaves it alone.
    unsigned _revealCount = 0;
    // The answers bound last (non-owning: the model's runtime owns the entries).
    std::shared_ptr<std::vector<std::shared_ptr<DialogPlayerOptionNodeCachedData>>> _answers;
};

}  // namespace Gameplay::Location::Dialog
