/*
 * Answers the account info state from memory, with no network, storage or real screens. Each
 * override passes its name and arguments to Note, which records the step, runs the hook and then
 * may throw. What is left of the override, such as returning its answer or keeping a callback,
 * runs after that. A hook can therefore still change the answer of the step it sees, and a step
 * that throws has been journaled but has no further effect. Callbacks are kept for the test to
 * call, so no popup closes by itself.
 */
#pragma once
// The account info state's environment as a script: every call (and every call of the screen operations
// the state is given beside it) goes into one journal, the answers are
// fields a test sets, one named step can throw, and a hook sees each step (a test cancels there).

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Meta/AccountManager/UIFlow/States/IAccountInfoEnvironment.h"
#include "Support/RecordingScreenOperations.h"

namespace AccountTests {

class ScriptedAccountInfoEnvironment final
    : public Meta::AccountManager::UIFlow::States::IAccountInfoEnvironment {
public:
    // The callbacks given to screens capture this object, while screens itself is shared. The
    // environment must therefore stay alive, and at the same address, as long as anything can
    // still call the screens.
    ScriptedAccountInfoEnvironment() : screens(std::make_shared<TestSupport::RecordingScreenOperations>()) {
        // A login step is the LoginStep event with the step as its only parameter.
        screens->onEvent = [this](auto id, const auto& parameters) {
            using namespace Services::Analytics;
            // An event counts as a login step when both the event and its single parameter have
            // the LoginStep id. Any other shape is journaled as "Event" and its name, without its
            // parameters.
            const bool step = id == AnalyticEventId::LoginStep && parameters.size() == 1 &&
                              parameters[0].first == AnaliticParameterId::LoginStep;
            Note(step ? "LoginStep" : "Event " + GetEventName(id),
                 step ? std::get<std::string>(parameters[0].second) : "");
        };
        screens->onInfoPopup = [this](const auto& popup) {
            Note("InfoPopup", popup.title);
            popupClose = popup.onClose;
        };
        screens->onShowLoading = [this](const auto&) { Note("ShowLoadingOverlay"); };
    }

    std::shared_ptr<TestSupport::RecordingScreenOperations> screens;
    std::vector<std::string> journal;
    // The defaults for the sign-in, the config, the linking, the transfer and the PIN are the
    // successful answers, so a test sets just what should go differently.
    bool configLoaded = true;
    Meta::AccountManager::UIFlow::States::SignInOutcome signIn =
        Meta::AccountManager::UIFlow::States::SignInOutcome::Ready;
    bool linked = true;
    std::pair<bool, std::string> transfer{true, "0xnew"};
    bool pinAccepted = true;
    Meta::AccountManager::GetProgressResult progress;
    std::string internalId = "internal-7";
    // Compared with the bare step name, without the detail: "Wait" throws at the first wait,
    // whatever its length. Empty means that nothing throws.
    std::string throwAt;                             // the step that throws
    std::function<void(const std::string&)> onStep;  // sees each step before it answers
    std::vector<Services::Analytics::AbTestData> abTests;
    // PINs passed to AuthorizeWithPin, kept apart because the journal records the call without its
    // PIN.
    std::vector<std::string> pins;
    // Empty until a popup or dialog has been shown, and calling an empty one throws. Info popups
    // and message popups share popupClose, so the later one replaces the earlier.
    std::function<void()> popupClose, dialogYes, dialogNo;

    void ClearShopCaches() override { Note("ClearShopCaches"); }
    void ShowIntro() override { Note("ShowIntro"); }
    void HideIntro() override { Note("HideIntro"); }
    void OpenLoadAccountScreen() override { Note("OpenLoadAccountScreen"); }
    void CloseLoadAccountScreen() override { Note("CloseLoadAccountScreen"); }
    void SetLoadingText(const std::string& text) override { Note("SetLoadingText", text); }
    void StopVirtualProgress() override { Note("StopVirtualProgress"); }
    void SetProgress(float progress) override { Note("SetProgress", Number(progress)); }
    void StartVirtualProgress(float target, float seconds) override {
        Note("StartVirtualProgress", Number(target) + " " + Number(seconds));
    }

    // In this and the other coroutines Note runs inside the body, so a scripted failure is raised
    // while the task runs.
    Tasks::Task<bool> LoadSharedConfigRoot() override {
        Note("LoadSharedConfigRoot");
        co_return configLoaded;
    }
    Tasks::Task<Meta::AccountManager::UIFlow::States::SignInOutcome> TryAuthorize(
        Tasks::CancellationToken) override {
        Note("TryAuthorize");
        co_return signIn;
    }
    Tasks::Task<void> Wait(std::chrono::milliseconds pause, Tasks::CancellationToken) override {
        // Journals the pause in milliseconds and finishes at once, so half a second appears as
        // "Wait 500" and costs no time.
        Note("Wait", std::to_string(pause.count()));
        co_return;
    }
    Tasks::Task<bool> LinkLoginMethod(Meta::AccountManager::LoginMethod method,
                                      Tasks::CancellationToken) override {
        // The method is journaled as its enum number, so reordering the enum changes the expected
        // lines.
        Note("LinkLoginMethod", std::to_string(static_cast<int>(method)));
        co_return linked;
    }
    Tasks::Task<std::pair<bool, std::string>> TransferProgressToFakeAccount() override {
        Note("TransferProgressToFakeAccount");
        co_return transfer;
    }
    Tasks::Task<bool> AuthorizeWithPin(std::string pin) override {
        Note("AuthorizeWithPin");
        pins.push_back(pin);
        co_return pinAccepted;
    }
    void MigrateLocalSave(const std::string& from, const std::string& to) override {
        Note("MigrateLocalSave", from + " " + to);
    }
    void InitializeAbTests(const std::vector<Services::Analytics::AbTestData>& tests) override {
        // The journal holds just the number of tests; the tests themselves are copied to abTests
        // for closer checks.
        Note("InitializeAbTests", std::to_string(tests.size()));
        abTests = tests;
    }
    Tasks::Task<void> InitializeAssets(Tasks::CancellationToken) override {
        Note("InitializeAssets");
        co_return;
    }
    Tasks::Task<void> PreloadGeneralBundles(bool includeClans, std::string key,
                                            Tasks::CancellationToken) override {
        // Gives "PreloadGeneralBundles clans" or "PreloadGeneralBundles no clans", followed by the
        // key.
        Note("PreloadGeneralBundles", std::string(includeClans ? "clans " : "no clans ") + key);
        co_return;
    }

    Tasks::Task<void> SynchronizeWalletNfts() override {
        Note("SynchronizeWalletNfts");
        co_return;
    }
    Tasks::Task<Meta::AccountManager::GetProgressResult> GetProgressOnLogin() override {
        Note("GetProgressOnLogin");
        co_return progress;
    }
    void SetAnalyticsUserId(const std::string& userId) override { Note("SetAnalyticsUserId", userId); }
    Tasks::Task<void> CheckVip() override {
        Note("CheckVip");
        co_return;
    }
    Tasks::Task<void> RefreshLoginMethods(Tasks::CancellationToken) override {
        Note("RefreshLoginMethods");
        co_return;
    }
    Tasks::Task<std::string> ResolveInternalId() override {
        Note("ResolveInternalId");
        co_return internalId;
    }
    Tasks::Task<void> SetUserDeviceSettings(const std::string& language) override {
        Note("SetUserDeviceSettings", language);
        co_return;
    }

    void ShowMessagePopup(const std::string& screenId, const std::string& text, const std::string& button,
                          std::function<void()> onClose) override {
        Note("Popup", screenId + " " + text + " " + button);
        popupClose = std::move(onClose);
    }
    void ShowDialogPopup(const std::string& screenId, std::function<void()> onYes,
                         std::function<void()> onNo) override {
        Note("Dialog", screenId);
        // Keeps both answers without calling either, so the test decides which button is pressed
        // and when.
        dialogYes = std::move(onYes);
        dialogNo = std::move(onNo);
    }
    void CompleteLoginFlow() override { Note("CompleteLoginFlow"); }
    void ReportLoginFailed(const std::string& state) override { Note("ReportLoginFailed", state); }
    void ReturnToLogin() override { Note("ReturnToLogin"); }

    // The journal lines that begin with name.
    bool Has(const std::string& name) const {
        // Matches the whole line or the name followed by a space. "Popup" finds "Popup" with its
        // details but not "InfoPopup", and "Wait" would not find a step called "WaitLonger".
        for (const auto& line : journal)
            if (line == name || line.rfind(name + " ", 0) == 0) return true;
        return false;
    }

private:
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        // to_string writes six decimals, so 0.5 starts as "0.500000" and becomes "0.5". For 100
        // the trimming stops at the point, giving "100.", and the next step drops the point. The
        // zeros before it are kept.
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }
    void Note(const std::string& name, const std::string& detail = "") {
        // Recorded before the hook and the throw, so the journal also shows the step at which a
        // run was cancelled or broke.
        journal.push_back(detail.empty() ? name : name + " " + detail);
        // The hook comes before the throw, so it also sees the step that is about to fail. It gets
        // the name without the detail.
        if (onStep) onStep(name);
        if (!throwAt.empty() && name == throwAt) throw std::runtime_error(name + " broke");
    }
};

}  // namespace AccountTests
