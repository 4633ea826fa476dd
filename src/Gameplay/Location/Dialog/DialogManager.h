/*
 * Declares the service through which dialogs are opened, answers are judged and applied, and
 * dialog variables are read and set. Queries read two tables in memory, one for global variables
 * and one for each location's variables and used answers. Initialize fills them, and refreshes,
 * accepted answers and explicit sets change them later. Call it once a shared_ptr owns the object,
 * because it hands out a weak reference to itself.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/Dialog/IDialogManagerEnvironment.h"

namespace Gameplay::Location::Dialog {

class DialogAction;
class DialogPrice;
class IDialogPopupScreens;

// The dialog service (see IDialogManager). A gameplay service made by the gameplay initializer with
// std::make_shared (an answer being applied holds it). Main thread.
class DialogManager final : public IDialogManager, public std::enable_shared_from_this<DialogManager> {
public:
    struct Dependencies {
        std::shared_ptr<IDialogManagerEnvironment> environment;  // required
        std::shared_ptr<IDialogPopupScreens> popupScreens;       // required
    };

    // One location's dialog state.
    struct LocationDialogsData {
        // A missing key means never set: TryGetVariable returns nullopt for it, while
        // CompareVariable treats it as 0.
        std::map<std::string, int> LocationVariables;
        // Holds node paths, for speech lines that were applied as well as for player answers.
        std::set<std::string> UsedAnswers;
        void Clear() {
            LocationVariables.clear();
            UsedAnswers.clear();
        }
    };

    // std::invalid_argument without a required dependency.
    explicit DialogManager(Dependencies dependencies);
    ~DialogManager() override;
    // A copy would carry the _subscribed flag and end the original's subscription when destroyed.
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;

    // Loads the global variables of the stored record, follows the location refreshes and loads the
    // current location's data.
    void Initialize();
    // Stops following the refreshes; the tables stay.
    void Dispose() override;

    // For an unknown dialog, dialogComplete gets false and the callback runs before this returns;
    // otherwise both are handed to the popup.
    void ShowDialog(std::string groupId, std::string dialogId, std::string backendLocationId,
                    std::optional<Tasks::TaskCompletionSource<bool>> dialogComplete,
                    std::function<void()> callback) override;
    bool IsUsedAnswer(const std::string& path, const DialogContext& dialogContext) const override;
    DialogAnswerState GetAnswerState(const DialogPlayerOptionNode* answer,
                                     const DialogContext& dialogContext) const override;
    // afterComplete may be empty. For a refused answer it runs before this returns, so the caller
    // must be ready for it by then.
    void TryApplyAnswer(const DialogPlayerOptionNode* answer, const DialogContext& dialogContext,
                        AfterComplete afterComplete) override;
    void TryApplyAnswer(const DialogNode* speech, const DialogContext& dialogContext,
                        AfterComplete afterComplete) override;
    bool CompareGlobalVariable(const std::string& variableId, int comparedValue) const override;
    bool CompareVariable(const std::string& locationId, bool isGlobal, const std::string& variableId,
                         int comparedValue) const override;
    std::optional<int> TryGetVariable(const std::string& locationId, bool isGlobal,
                                      const std::string& variableId) const override;
    std::optional<int> TryGetGlobalVariable(const std::string& variableId) const override;
    // Starts SetGlobalVariableAsync without waiting, so a query made right after may still give
    // the old value.
    void SetGlobalVariable(std::string locationId, std::string dialogId, Variables variables) override;
    Tasks::Task<void> SetGlobalVariableAsync(std::string locationId, std::string dialogId,
                                             Variables variables) override;
    void SetGlobalVariableLocally(const std::string& variableId, int value) override;

    // A location's refreshed progress record replaces its variables and used answers; none empties them.
    void OnRefreshLocationProgress(
        const std::string& locationId,
        const std::optional<GameShared::Location::Data::LocationProgressDto>& record);

private:
    using ActionList = std::vector<std::shared_ptr<DialogAction>>;
    using PriceList = std::vector<std::shared_ptr<DialogPrice>>;

    void InitializeGlobalVariables();
    LocationDialogsData& GetOrCreateDialogData(const std::string& locationId);
    // Does the work behind both TryApplyAnswer overloads and expects their checks to be done
    // already.
    Tasks::Task<void> ApplyAnswerInternalAsync(std::string path, ActionList actions, PriceList prices,
                                               DialogContext dialogContext, AfterComplete afterComplete);
    // Returns false after offering the store when the blood is not there.
    bool CheckActivateCost(const std::string& path, const Items::InventoryItemPair& bloodItem);
    Tasks::Task<bool> ConfirmActivation(std::int32_t bloodPrice);
    void ShowStore(const std::string& path);

    // Keyed by the same id as DialogContext::LocationId; an entry appears with the first refresh
    // or accepted answer.
    std::map<std::string, LocationDialogsData> _locationDialogsData;
    std::map<std::string, int> _globalVariables;
    Dependencies _dependencies;
    // True from Initialize to Dispose; it keeps subscribing and unsubscribing in pairs.
    bool _subscribed = false;
};

}  // namespace Gameplay::Location::Dialog
