#pragma once

// One conversation with a character, the view-model of "LocationDialoguePopup": pages through the lines of
// each speech, decides when the player may go on, must answer or may close, hands answers and
// variable-changing speeches to the dialog manager, and completes the caller's wait and close callback.
// Made only through the dialog popup's screens (DialogPopupScreens) from the dialog manager's request.
// Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Gameplay/Location/Dialog/DialogContext.h"
#include "Gameplay/Location/Dialog/DialogsViewOptionsClientConfig.h"
#include "Gameplay/Location/Dialog/IDialogPopupScreens.h"
#include "Tasks/TaskCompletionSource.h"

namespace Services::Localization {
class ILocalizationService;
}

namespace Gameplay::Location::Dialog {

class DialogActorData;
class DialogModuleConfig;
class DialogRuntime;
class IDialogManager;
class LocationDialogPopupView;
struct DialogNodeCachedData;
struct DialogPlayerOptionNodeCachedData;

class LocationDialogPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<LocationDialogPopupView, LocationDialogPopupViewModel> {
public:
    static constexpr const char* ViewId = "LocationDialoguePopup";

    // Picks the first speech of the request's dialog and counts its lines (std::invalid_argument for a
    // group or dialog that the configuration does not hold, or a graph without a first speech). The
    // localization gives the line counts; without it every speech has one line.
    LocationDialogPopupViewModel(DialogPopupRequest request, DialogsViewOptionsClientConfig viewConfig,
                                 std::shared_ptr<Services::Localization::ILocalizationService> localization);
    ~LocationDialogPopupViewModel() override;

    Gameplay::Location::Dialog::DialogContext& DialogContext() { return _dialogContext; }
    const Gameplay::Location::Dialog::DialogContext& DialogContext() const { return _dialogContext; }
    // group id + "_" + dialog id, sent with the dialog analytics events.
    const std::string& AnalyticId() const { return _analyticId; }
    const DialogsViewOptionsClientConfig& ViewConfig() const { return _viewConfig; }
    const std::shared_ptr<IDialogManager>& DialogManager() const { return _dialogManager; }

    // The speech on screen, or nullptr.
    const DialogNodeCachedData* CurrentNode() const { return _currentNode; }
    // The view is revealing the current line (set by the view too).
    bool IsTextAnimating() const { return _isTextAnimating; }
    void SetIsTextAnimating(bool value) { _isTextAnimating = value; }

    // The actor of the current speech, or nullptr.
    const DialogActorData* CurrentActor() const;
    // The key of the line on screen: "{TextId}_{index + 1}"; empty without a speech.
    std::string CurrentText() const;
    int CurrentTextIndex() const { return _currentTextIndex; }
    bool IsNextAvailable() const;
    // The speech offers at least one answer that is not invisible, and nothing else leads on.
    bool IsAnswersAvailable() const;
    bool IsCloseAvailable() const;

    // Stores the popup's scene node in the context (sounds of speech actions play there).
    void OnBind() override;
    // The tap: skips the reveal (not within the first BlockSkipAnimationTime seconds of a line), pages on
    // or closes.
    void ProcessClickClose() override;
    // A hide that did not come from finishing the dialog completes the caller's wait with false.
    void OnHide() override;

    void ProcessSelectAnswer(const DialogPlayerOptionNodeCachedData* answer);
    // Applies a speech whose actions change variables.
    void ProcessSelectAnswer(const DialogNodeCachedData* node);
    void MoveNext();

    void StartTextAnimation();
    void EndTextAnimation() { _isTextAnimating = false; }
    bool CanSkipAnimation() const;

    // The first entry all of whose conditions hold, or nullptr.
    const DialogNodeCachedData* GetNextNode(const std::vector<DialogNodeCachedData*>& nextNodes) const;
    std::string GetCurrentNodeDebugInfo() const;

private:
    void ShowDialogStep(const DialogNodeCachedData* node);
    void SetSpeech(const DialogNodeCachedData* node);
    void EnterNode(const DialogNodeCachedData* node, bool runActions);
    void InvokeSpeechActions();
    // What runs once the manager has applied (or refused) an answer or speech; finishAtOnce ends the
    // conversation after a successful apply instead of showing the next speech.
    std::function<void(bool)> AfterApply(const std::vector<DialogNodeCachedData*>* nextNodes, bool isFinish,
                                         bool finishAtOnce);
    void CompleteDialog(bool result);
    void RedrawView();
    void ForceCompleteAndHideCta();
    bool HasAnswerOptions() const;

    Gameplay::Location::Dialog::DialogContext _dialogContext;
    std::string _analyticId;
    const DialogNodeCachedData* _currentNode = nullptr;
    bool _isTextAnimating = false;
    DialogsViewOptionsClientConfig _viewConfig;
    std::shared_ptr<const DialogModuleConfig> _moduleConfig;
    std::shared_ptr<IDialogManager> _dialogManager;
    std::shared_ptr<Services::Localization::ILocalizationService> _localization;
    std::optional<Tasks::TaskCompletionSource<bool>> _dialogComplete;
    std::unique_ptr<DialogRuntime> _runtime;
    int _currentTextsCount = 0;
    int _currentTextIndex = 0;
    bool _isAwaitResult = false;
    bool _isHidden = false;
    float _textAnimationStartTime = 0.0f;
    // Shared with the manager's pending callbacks, which do nothing once the model is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Gameplay::Location::Dialog
