/*
 * Gives the dialog tests helpers to read graphs from text and doubles to run a manager on. The
 * fields of DialogWorld serve two ends: a test sets the answers beforehand, such as blood, refuse
 * or confirmRemember, and reads the lists and counters afterwards. The manager hands over its
 * refresh handler, which the test then calls itself to push progress. Dialog commands are recorded
 * before they can wait or fail, so refused ones can be checked as well.
 */
#pragma once

// Graphs written in the shipped JSON form, and an in-memory world for the dialog manager: the server's
// dialog command (accepted, refused or held), the player's blood, the confirmation and no-currency popups,
// travel and the location refreshes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/JsonData.h"
#include "Gameplay/Location/Dialog/Data/DialogGraphReader.h"
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"
#include "Gameplay/Location/Dialog/IDialogManagerEnvironment.h"
#include "Gameplay/Location/Dialog/IDialogPopupScreens.h"
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"
#include "Gameplay/Location/Dialog/Price/DialogPrice.h"
#include "Support/ConfigRootJson.h"
#include "Tasks/TaskCompletionSource.h"

namespace DialogTests {

using namespace Gameplay::Location::Dialog;

// A group asset of that id that owns the graphs read for it.
inline std::shared_ptr<DialogGroupSO> Group(const std::string& id) {
    auto group = std::make_shared<DialogGroupSO>();
    group->Group().SetId(id);
    return group;
}

// Reads the text as a graph of that group, whose id becomes the first part of the node paths.
// Errors in the text are thrown on to the caller, which the tests of malformed graphs need.
inline std::shared_ptr<DialogGraph> ReadGraph(const std::string& text,
                                              const std::shared_ptr<DialogGroupSO>& group) {
    nlohmann::json doc;
    return ReadDialogGraph(Engine::JsonNode::Parse(text, "test graph", doc), group);
}

// A missing name and a node of another type end in the same exception, as casting a null pointer
// gives null again. The reference points into the graph, so the caller must keep the graph alive
// while using it.
template <class TNode>
const TNode& NodeOf(const DialogGraph& graph, const std::string& name) {
    const auto* node = dynamic_cast<const TNode*>(graph.FindNode(name));
    if (!node) throw std::logic_error("no node " + name);
    return *node;
}

// One dialog command as it was sent, with the variables reduced to id and value pairs that a test
// can compare directly.
struct SentDialog {
    std::string locationId;
    std::string dialog;
    std::optional<std::uint32_t> spendBlood;
    std::vector<std::pair<std::string, int>> variables;
    std::vector<std::pair<std::string, int>> globalVariables;
    // A nil list and an empty one both leave an empty vector above; these two flags keep the
    // difference.
    bool variablesNil = false;
    bool globalsNil = false;
};

class DialogWorld final : public IDialogManagerEnvironment {
public:
    std::vector<ClientVariable> storedGlobals;
    std::string currentLocationId;
    std::optional<LocationProgressDto> currentProgress;
    // Empty until the manager subscribes and again once it unsubscribes, so a test may call it
    // only in between.
    RefreshHandler refresh;
    int unsubscribed = 0;

    std::vector<SentDialog> sent;
    // Makes the command fail, though only after it was added to sent.
    bool refuse = false;
    // When set, the command waits for it.
    std::optional<Tasks::TaskCompletionSource<bool>> hold;

    int blood = 0;
    std::vector<std::int32_t> removedBlood;
    bool autoConfirm = false;

    int noCurrencyShown = 0;
    // Kept and not run, so the test chooses when the player says yes; a newer popup replaces it.
    std::function<void()> noCurrencyYes;
    std::vector<std::pair<std::string, std::string>> storesShown;
    int confirmShown = 0;
    std::vector<std::int32_t> confirmPrices;
    // The player's answer to the confirmation: none closes it; true/false confirm with remember.
    std::optional<bool> confirmRemember = false;

    std::vector<std::string> travels;
    bool travelAccepted = true;

    std::vector<ClientVariable> StoredGlobalVariables() const override { return storedGlobals; }
    void SubscribeLocationProgress(RefreshHandler handler) override { refresh = std::move(handler); }
    void UnsubscribeLocationProgress() override {
        refresh = nullptr;
        ++unsubscribed;
    }
    std::string CurrentLocationId() const override { return currentLocationId; }
    std::optional<LocationProgressDto> CurrentLocationProgress() const override { return currentProgress; }

    Tasks::Task<void> SetLocationDialogAsync(std::string locationId, std::string dialog,
                                             std::optional<std::uint32_t> spendBlood,
                                             Wire::List<ClientVariable> variables,
                                             Wire::List<ClientVariable> globalVariables) override {
        SentDialog call{locationId, dialog, spendBlood, {}, {}, variables.IsNil(), globalVariables.IsNil()};
        for (const auto& v : variables) call.variables.emplace_back(v.Id.Str(), v.Int);
        for (const auto& v : globalVariables) call.globalVariables.emplace_back(v.Id.Str(), v.Int);
        sent.push_back(std::move(call));
        if (hold) {
            // Waits on a copy, so a test can clear hold or set a new one for the next command
            // while this one is suspended.
            auto waiting = *hold;
            // A false result refuses just this command. A true one goes on to the refuse check, so
            // the command succeeds only if both let it through.
            if (!co_await waiting.Task()) throw std::runtime_error("server refused the dialog");
        }
        if (refuse) throw std::runtime_error("server refused the dialog");
    }

    bool InventoryContainsItems(const std::vector<Gameplay::Items::InventoryItemPair>& items) const override {
        // Only blood is counted, and each item is held against the full balance: with blood at 3,
        // an item of 4 fails and one of 3 passes. Items of other ids count as present.
        for (const auto& item : items)
            if (item.Id() == BloodItemId && blood < item.Count()) return false;
        return true;
    }
    void InventoryRemoveItems(const std::vector<Gameplay::Items::InventoryItemPair>& items) override {
        // Takes the counts without asking whether they are covered; that question belongs to
        // InventoryContainsItems. A zero count is recorded too.
        for (const auto& item : items) {
            blood -= item.Count();
            removedBlood.push_back(item.Count());
        }
    }
    bool AutoConfirmUseBloodInDialogs() const override { return autoConfirm; }
    void SetAutoConfirmUseBloodInDialogs(bool value) override { autoConfirm = value; }
    void ShowNoCurrencyDialog(std::function<void()> onYes) override {
        ++noCurrencyShown;
        noCurrencyYes = std::move(onYes);
    }
    void ShowConfirmPopup(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::vector<Gameplay::Items::InventoryItemPair>& price,
                          std::function<void()> onClose, std::function<void(bool)> onConfirm) override {
        ++confirmShown;
        for (const auto& item : price) confirmPrices.push_back(item.Count());
        // The answer is given before this call returns, so the manager's callbacks run while it is
        // still inside its own request. With the default, the player confirms without asking to be
        // remembered.
        if (confirmRemember)
            onConfirm(*confirmRemember);
        else
            onClose();
    }
    void ShowStore(const std::string& buttonId, const std::string& windowId) override {
        storesShown.emplace_back(buttonId, windowId);
    }
    Tasks::Task<bool> TryMoveToLocationAsync(std::string locationId) override {
        // Recorded before the answer, so a refused journey appears in travels as well.
        travels.push_back(locationId);
        co_return travelAccepted;
    }
    // No services come from the world; a test that needs a look or quests fills them into its own
    // context.
    DialogContextServices ContextServices() const override { return {}; }
    std::shared_ptr<const DialogModuleConfig> ModuleConfig() const override { return config; }

    // Null unless a test sets it, for example to the result of ShippedDialogModule.
    std::shared_ptr<const DialogModuleConfig> config;
};

// Keeps the requests in the order they came and counts the hides; it never answers a popup by
// itself.
class PopupScreens final : public IDialogPopupScreens {
public:
    std::vector<DialogPopupRequest> shown;
    int hidden = 0;
    void ShowDialogPopup(DialogPopupRequest request) override { shown.push_back(std::move(request)); }
    void HideDialogPopup() override { ++hidden; }
};

// The shipped dialog module with its graphs, read from the checkout.
inline std::shared_ptr<Gameplay::Location::Dialog::DialogModuleConfig> ShippedDialogModule() {
    const auto file = ConfigRootJson::FindInCheckout("assets/config/dialog_module.json");
    nlohmann::json doc;
    // The cast gives null if the file turns out to hold another kind of module, so callers should
    // check the result before use.
    return std::dynamic_pointer_cast<Gameplay::Location::Dialog::DialogModuleConfig>(
        Gameplay::Location::Dialog::DialogModuleConfig::Read(Engine::JsonNode::Load(file, doc)));
}

}  // namespace DialogTests
