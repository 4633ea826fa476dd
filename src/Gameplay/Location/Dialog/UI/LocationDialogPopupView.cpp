/*
 * Draws one step of a conversation at a time and turns presses on its answers into calls on the
 * view-model. Draw replaces the speaker, sets the line and starts its reveal, then either binds
 * the answers and fades them in or triggers the continue indicator. A chosen answer travels from
 * its entry through the list and the popup to ProcessSelectAnswer. The reveal and the fade run as
 * separate coroutines, each with its own cancellation source, and both check after a wait that the
 * view still exists. Hiding cancels both and ends the speaker's sounds; the portrait object itself
 * goes later, in AfterHide.
 */
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupView.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Time.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Location/Dialog/Actions/DialogAction.h"
#include "Gameplay/Location/Dialog/ActorVisual/ActorVisualBase.h"
#include "Gameplay/Location/Dialog/Conditions/DialogCondition.h"
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"
#include "Gameplay/Location/Dialog/Price/DialogPrice.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/TextRevealExtensions.h"
#include "Utils/AnimatorHashes.h"
#include "Utils/TextUtils.h"

namespace Gameplay::Location::Dialog {

namespace {

using Core::Media::SoundId;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

void FireDialogEvent(AnalyticEventId eventId, const std::string& analyticId) {
    if (auto analytics = Core::App::AnalyticManager())
        analytics->FireEvent(eventId, {{AnaliticParameterId::DialogId, analyticId}});
}

// A shared handle on an entry that the conversation's runtime owns.
std::shared_ptr<DialogPlayerOptionNodeCachedData> Unowned(DialogPlayerOptionNodeCachedData* option) {
    // The aliasing constructor with an empty owner gives a handle that tests as non-null but
    // counts and deletes nothing. It must not be used after the runtime that holds the entry is
    // gone, since it cannot keep the entry alive.
    return std::shared_ptr<DialogPlayerOptionNodeCachedData>(std::shared_ptr<void>(), option);
}

// Lets the answer's prices add themselves to one container and then counts the blood items in it,
// so a price made of other items shows as 0 and does not switch on the paid look.
std::int64_t BloodOf(const DialogPlayerOptionNode& answer, const DialogContext& context) {
    DialogOptionPriceContainer prices;
    for (const auto& price : answer.Prices)
        if (price) price->AddPrice(context, prices);
    return Items::InventoryItemPairArrayExtensions::TotalCount(prices.PriceItems(), BloodItemId);
}

void AppendDebugLines(std::string& text, const char* header,
                      const std::vector<std::shared_ptr<DialogCondition>>& conditions,
                      const DialogContext& context) {
    text += header;
    for (const auto& condition : conditions)
        if (condition) text += condition->GetDebugInfo(context) + "\n";
    text += "\n";
}

}  // namespace

// ---- one answer ----

void DialogAnswerView::Init(Handler onAnswerSelected, int index, const DialogContext* dialogContext) {
    _onAnswerSelected = std::move(onAnswerSelected);
    const auto& letters = Utils::TextUtils::Alphabet();
    if (auto* letter = letterText.Get(); letter && index >= 0 && index < static_cast<int>(letters.size()))
        letter->SetText(letters[static_cast<std::size_t>(index)]);
    _dialogContext = dialogContext;
    // The context has to be stored before this: Draw returns at once without one, so an entry that
    // the list draws for the first time stays unfilled until this redraw.
    Redraw();
}

void DialogAnswerView::Draw(const std::shared_ptr<DialogPlayerOptionNodeCachedData>& answer) {
    if (!answer || answer->Node == nullptr || _dialogContext == nullptr) return;
    const auto& manager = _dialogContext->Services.dialogManager;
    if (auto* text = title.Get()) text->SetTerm(answer->Node->TextData.TextId);
    const auto state =
        manager ? manager->GetAnswerState(answer->Node, *_dialogContext) : DialogAnswerState::Active;
    const auto blood = BloodOf(*answer->Node, *_dialogContext);
    if (auto* active = activeState.Get())
        active->SetVisible(state == DialogAnswerState::Active, false, nullptr);
    const bool used = manager && manager->IsUsedAnswer(answer->Node->Path(), *_dialogContext);
    if (auto* fresh = newState.Get()) fresh->SetVisible(used, false, nullptr);
    for (const auto& paid : paidStates) SetActive(paid, blood > 0);
    if (auto* price = bloodPrice.Get()) price->SetText(std::to_string(blood));
}

void DialogAnswerView::OnEnable() {
    UIDrawer::OnEnable();
    // The same _select object is added here and removed in OnDisable, so an entry switched off and
    // on again does not pass one press on twice.
    if (auto* button = selectButton.Get()) button->OnClick().AddListener(_select);
}

void DialogAnswerView::OnDisable() {
    if (auto* button = selectButton.Get()) button->OnClick().RemoveListener(_select);
    UIDrawer::OnDisable();
}

void DialogAnswerView::OnSelected() {
    // A group that is not interactable makes the buttons under it inert, as the UI's input does.
    for (auto* group : GetGameObject()->GetComponentsInParent<Engine::CanvasGroup>())
        if (group->Enabled() && !group->Interactable()) return;
    auto answer = Target();
    if (answer && _onAnswerSelected) _onAnswerSelected(answer.get());
}

std::string DialogAnswerView::GetDebugText(DialogAnswerState state) const {
    auto answer = Target();
    if (!answer || answer->Node == nullptr || _dialogContext == nullptr) return {};
    const auto& node = *answer->Node;
    std::string text;
    if (state != DialogAnswerState::Active)
        text += Engine::Format("{0}:", std::string(1, DialogAnswerStateName(state)[0]));
    if (!node.VisibilityConditions.empty() || !node.UnlockConditions.empty()) text += "Conditions:";
    if (!node.VisibilityConditions.empty())
        AppendDebugLines(text, "Visibility: ", node.VisibilityConditions, *_dialogContext);
    if (!node.UnlockConditions.empty())
        AppendDebugLines(text, "Unlock: ", node.UnlockConditions, *_dialogContext);
    if (!node.Actions.empty()) {
        text += "Actions:\n";
        for (const auto& action : node.Actions)
            if (action) text += action->GetDebugInfo(*_dialogContext) + "\n";
        text += "\n";
    }
    return text;
}

// ---- the answer list ----

void DialogAnswersCollection::Init(DialogAnswerView::Handler onAnswerSelected,
                                   const DialogContext* dialogContext) {
    _onAnswerSelected = std::move(onAnswerSelected);
    _dialogContext = dialogContext;
}

void DialogAnswersCollection::Draw(const Core::UI::Drawers::DrawerTarget& target) {
    // The base draw goes first because the loop below walks the entries it leaves in Items. Each
    // answer entry then gets a handler that leads back to this list, which looks up its own
    // handler only at the press.
    UICollectionDrawer::Draw(target);
    int index = 0;
    for (auto* item : Items()) {
        if (auto* answer = dynamic_cast<DialogAnswerView*>(item))
            answer->Init([this](const DialogPlayerOptionNodeCachedData* option) { OnAnswerSelected(option); },
                         index, _dialogContext);
        ++index;
    }
}

void DialogAnswersCollection::OnAnswerSelected(const DialogPlayerOptionNodeCachedData* option) {
    if (_onAnswerSelected) _onAnswerSelected(option);
}

// ---- the popup ----

void LocationDialogPopupView::Awake() {
    BasePopupView::Awake();
    if (auto* text = _popupText.Get())
        _popupTextComponent = text->GetGameObject()->GetComponent<Engine::Text>();
    SetAnswersGroup(0.0f, false);
}

void LocationDialogPopupView::OnDestroy() {
    if (_animationCts) _animationCts->Cancel();
    if (_answersAnimationCts) _answersAnimationCts->Cancel();
    _animationCts.reset();
    _answersAnimationCts.reset();
    BasePopupView::OnDestroy();
}

void LocationDialogPopupView::Draw(const std::shared_ptr<LocationDialogPopupViewModel>& target) {
    if (!target || target->CurrentNode() == nullptr) return;
    const auto& node = *target->CurrentNode();
    CancelTextAnimation();
    const auto* actor = target->CurrentActor();
    CreateDialogActorVisual(actor);

    const bool hasName = actor != nullptr && !actor->name().empty();
    const bool hasAvatar = actor != nullptr && !actor->AvatarId().empty();
    // The avatar needs both parts: a speaker with an avatar id but no name gets neither container.
    // A lookup that throws is logged and the image gets an empty sprite, so one bad picture does
    // not stop the rest of the step from being drawn.
    if (hasName && hasAvatar) {
        if (auto* image = _dialogActorAvatarImage.Get()) {
            std::shared_ptr<Engine::Sprite> sprite;
            try {
                auto assets = Core::App::AssetsManager();
                const auto* found = assets ? assets->GetSprite(actor->AvatarId()) : nullptr;
                sprite = Items::View::NamedSprite(found && !found->Name().empty() ? found->Name()
                                                                                  : actor->AvatarId());
            } catch (const std::exception& error) {
                Engine::Debug::LogError("LocationDialogPopupView avatar " + actor->AvatarId() + " " +
                                        error.what());
            }
            image->SetSprite(std::move(sprite));
        }
        SetActive(_dialogActorAvatarContainer, true);
    } else {
        SetActive(_dialogActorAvatarContainer, false);
    }
    SetActive(_dialogActorNameContainer, hasName);
    if (hasName)
        if (auto* name = _dialogActorName.Get()) name->SetTerm(actor->name());

    // The term is set before the reveal starts, because the reveal takes the line to show from the
    // text component.
    if (auto* text = _popupText.Get()) text->SetTerm(target->CurrentText());
    _animationCts.emplace();
    StartTextAnimationAsync(_animationCts->Token()).Forget();

    auto* answers = _answersCollection.Get();
    if (target->IsAnswersAvailable()) {
        if (answers != nullptr) {
            // The handler and the context go in before Bind, since the list hands both to its
            // entries when it draws. The entries keep only a pointer to the context, which belongs
            // to the view-model.
            answers->Init(
                [this](const DialogPlayerOptionNodeCachedData* option) { OnAnswerSelected(option); },
                &target->DialogContext());
            answers->Clear();
        }
        SetAnswersGroup(0.0f, false);
        // A new list is made for each step with answers. Hidden answers are left out, so the
        // letters run without gaps: if the second of three answers is invisible, the other two are
        // A and B.
        _answers = std::make_shared<std::vector<std::shared_ptr<DialogPlayerOptionNodeCachedData>>>();
        for (auto* option : node.NextOptions)
            if (option != nullptr &&
                target->DialogManager()->GetAnswerState(option->Node, target->DialogContext()) !=
                    DialogAnswerState::Invisible)
                _answers->push_back(Unowned(option));
        if (answers != nullptr) answers->Bind(_answers);
        if (_answersAnimationCts) _answersAnimationCts->Cancel();
        _answersAnimationCts.emplace();
        ShowAnswersWithDelayAsync(_answersAnimationCts->Token()).Forget();
    } else {
        if (answers != nullptr) answers->Clear();
        _answers.reset();
        if (auto* cta = _ctaAnimator.Get()) cta->SetTrigger(Utils::AnimatorHashes::ShowTrigger);
        _canHideCta = true;
    }

    PlaySound(SoundId::StopDialog);
    // A line's own sound, picked by its index, goes before the speaker's general speech sound,
    // which is used only when the line has None. The stop is sent first so that the voice of the
    // previous line does not run on under the new one.
    auto sound = node.Node->TextData.EventIdByIndex(target->CurrentTextIndex());
    if (sound == SoundId::None && actor != nullptr) sound = actor->speechSound();
    PlaySound(sound);
}

void LocationDialogPopupView::CreateDialogActorVisual(const DialogActorData* actorData) {
    const bool same = actorData == nullptr ? !_actorData.has_value()
                                           : _actorData.has_value() && _actorData->id() == actorData->id();
    // Further lines of the same speaker keep the portrait and do not repeat the show sound. The
    // flag is needed because having no speaker is a valid state too: without it, a first step with
    // no speaker would look unchanged and its backgrounds would not be set.
    if (_actorDataInitialized && same) return;
    DestroyActorVisual();
    if (_actorData) PlaySound(_actorData->hideSound());
    _actorData.reset();
    if (actorData != nullptr) _actorData = *actorData;
    _actorDataInitialized = true;

    const bool useVisual = actorData != nullptr && actorData->useVisual();
    SetActive(_dialogActorBackground, useVisual);
    SetActive(_noActorBackground, !useVisual);

    PlaySound(SoundId::StopDialog);
    if (actorData != nullptr) PlaySound(actorData->showSound());

    if (!useVisual) return;
    auto assets = Core::App::AssetsManager();
    if (!assets) return;
    try {
        auto* object = assets->CreateObject(actorData->visual(), _dialogActorContainer.Get());
        // The object is remembered before anything is called on it, so DestroyActorVisual can
        // still remove it if Show throws or the object has no ActorVisualBase.
        _actorVisualObject = object;
        if (object == nullptr) return;
        auto* visual = object->GetComponent<ActorVisualBase>();
        actorVisualBase = visual;
        if (visual != nullptr) visual->Show();
    } catch (const std::exception& error) {
        Engine::Debug::LogError("LocationDialogPopupView portrait " + actorData->visual() + " " +
                                error.what());
    }
}

void LocationDialogPopupView::DestroyActorVisual() {
    // The portrait goes back through the assets manager, as it was created there; a direct destroy
    // is the way left when the app has none. Clearing both references makes a second call do
    // nothing.
    if (auto* object = _actorVisualObject.Get()) {
        if (auto assets = Core::App::AssetsManager()) {
            assets->DestroyObject(object);
        } else {
            Engine::Object::Destroy(object);
        }
    }
    _actorVisualObject = nullptr;
    actorVisualBase = nullptr;
}

Tasks::Task<void> LocationDialogPopupView::StartTextAnimationAsync(Tasks::CancellationToken token) {
    auto model = Target();
    // From here until EndTextAnimation the view-model takes a tap as a skip and does not move on.
    if (model) model->StartTextAnimation();
    // The number belongs to this run. If Draw cancels reveal 1 and starts reveal 2, run 1 finds 2
    // in the counter and leaves; if a tap only cancelled it, the counter is still 1 and the run
    // goes on to show the full line.
    const unsigned reveal = ++_revealCount;
    const auto destroyed = DestroyCancellationToken();
    Engine::Ref<LocationDialogPopupView> self(this);
    auto linked = Tasks::CancellationTokenSource::CreateLinkedTokenSource(token, destroyed);
    try {
        const auto config = model ? model->ViewConfig() : DialogsViewOptionsClientConfig{};
        auto* text = _popupTextComponent.Get();
        // The task is made before the wait: temporaries inside a co_await expression are not safe here.
        std::string line = text != nullptr ? text->GetText() : std::string();
        auto reveal = ::UI::UIElements::TextRevealExtensions::AnimateTextAsync(
            text, std::move(line), config.CharsPerSecond, config.PauseAfterPunctuation, linked.Token());
        co_await std::move(reveal);
    } catch (const Tasks::OperationCanceledException&) {
        // The frame loop going down ends the step's wait: the reveal is over, nothing went wrong.
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(std::string("LocationDialogPopupView text animation ") + error.what());
    }
    linked.Dispose();
    if (destroyed.IsCancellationRequested() || self.Get() == nullptr) co_return;
    // A reveal cancelled by the next line ends after that line's reveal began: it must leave it alone.
    if (reveal != _revealCount) co_return;
    ::UI::UIElements::TextRevealExtensions::ShowFullText(_popupTextComponent.Get());
    if (auto bound = Target()) bound->EndTextAnimation();
}

Tasks::Task<void> LocationDialogPopupView::ShowAnswersWithDelayAsync(Tasks::CancellationToken token) {
    auto model = Target();
    const auto config = model ? model->ViewConfig() : DialogsViewOptionsClientConfig{};
    Engine::Ref<LocationDialogPopupView> self(this);
    auto linked = Tasks::CancellationTokenSource::CreateLinkedTokenSource(token, DestroyCancellationToken());
    const auto stop = linked.Token();
    try {
        const std::chrono::duration<double> delay(config.AnswersDelayBeforeShow);
        // This wait takes no token, so a cancelled run sleeps to its end and only then notices.
        // The check after it keeps such a run from fading in answers that are already shown or
        // gone.
        co_await Tasks::Delay(delay);
        if (stop.IsCancellationRequested() || self.Get() == nullptr) co_return;
        float elapsed = 0.0f;
        // With a duration of 0.5 and frames of 0.1 the alpha goes 0.2, 0.4 and so on up to 1. The
        // group stays closed to presses until the loop is over, and a duration of 0 skips the loop
        // and with it the division.
        while (elapsed < config.AnswersFadeInDuration) {
            elapsed += Engine::Time::DeltaTime();
            SetAnswersGroup(std::clamp(elapsed / config.AnswersFadeInDuration, 0.0f, 1.0f), false);
            co_await Tasks::NextFrame(stop);
            if (stop.IsCancellationRequested() || self.Get() == nullptr) co_return;
        }
    } catch (const Tasks::OperationCanceledException&) {
        co_return;
    }
    SetAnswersGroup(1.0f, true);
}

void LocationDialogPopupView::CancelTextAnimation() {
    if (_animationCts) {
        _animationCts->Cancel();
        _animationCts.reset();
    }
    // The model's flag is cleared here and not left to the cancelled coroutine, so the next tap is
    // free to move on even if that coroutine has yet to finish.
    if (auto model = Target()) model->EndTextAnimation();
}

void LocationDialogPopupView::ShowAnswersInstant() {
    if (_answersAnimationCts) {
        _answersAnimationCts->Cancel();
        _answersAnimationCts.reset();
    }
    SetAnswersGroup(1.0f, true);
}

void LocationDialogPopupView::ForceCompleteAndHideCta() {
    if (!_canHideCta) return;
    // The headless animator has no playback position, so an unfinished "Show" or "Hide" is left to it.
    if (auto* cta = _ctaAnimator.Get()) {
        // Both triggers are reset first, so that a show still pending cannot play after the hide.
        cta->ResetTrigger(Utils::AnimatorHashes::ShowTrigger);
        cta->ResetTrigger(Utils::AnimatorHashes::HideTrigger);
        cta->SetTrigger(Utils::AnimatorHashes::HideTrigger);
    }
    _canHideCta = false;
    SetAnswersGroup(0.0f, false);
}

void LocationDialogPopupView::OnAnswerSelected(const DialogPlayerOptionNodeCachedData* option) {
    if (auto model = Target()) model->ProcessSelectAnswer(option);
}

void LocationDialogPopupView::OnBind(const std::shared_ptr<LocationDialogPopupViewModel>& target) {
    if (target) FireDialogEvent(AnalyticEventId::DialogueStart, target->AnalyticId());
}

void LocationDialogPopupView::OnShow() {
    BasePopupView::OnShow();
    if (auto* group = _canvasGroup.Get()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void LocationDialogPopupView::OnHide() {
    // Taken before the base hide, so that the end event does not depend on the target still being
    // bound after it.
    auto model = Target();
    BasePopupView::OnHide();
    CancelTextAnimation();
    if (_answersAnimationCts) {
        _answersAnimationCts->Cancel();
        _answersAnimationCts.reset();
    }
    if (auto* group = _canvasGroup.Get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    if (model) FireDialogEvent(AnalyticEventId::DialogueEnd, model->AnalyticId());
    if (auto* visual = actorVisualBase.Get()) visual->Hide();
    // A popup hidden before it ever drew a speaker has nothing to stop.
    if (_actorDataInitialized) PlaySound(SoundId::StopDialog);
    if (_actorData) PlaySound(_actorData->hideSound());
    _actorData.reset();
    // Forgetting the speaker makes the next Draw build the portrait and play the show sound again,
    // even for the same speaker.
    _actorDataInitialized = false;
}

// The portrait object is kept through OnHide, which only calls Hide on it, and is destroyed in
// this later step.
void LocationDialogPopupView::AfterHide() {
    BasePopupView::AfterHide();
    DestroyActorVisual();
}

void LocationDialogPopupView::PlaySound(SoundId sound) {
    if (auto bus = Core::App::MessageBus())
        bus->SendMessage(Core::Media::PlaySoundMessage(sound, GetTransform()));
}

// The interactable flag does more than change the look: DialogAnswerView::OnSelected checks the
// groups above an entry, so false here blocks the answers under this group.
void LocationDialogPopupView::SetAnswersGroup(float alpha, bool interactable) {
    if (auto* group = _answersCanvasGroup.Get()) {
        group->SetAlpha(alpha);
        group->SetInteractable(interactable);
    }
}

}  // namespace Gameplay::Location::Dialog
