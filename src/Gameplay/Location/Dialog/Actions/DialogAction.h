#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Network/ClientEnums/SoundId.h"
#include "Tasks/Task.h"

namespace Utils::Extensions {
struct ValidationReport;
}

namespace Gameplay::Location::Dialog {

class DialogGraph;
class Node;
struct DialogContext;

// The enumerator's name for the sounds that have one, else the number.
std::string SoundIdName(Core::Media::SoundId soundId);

// A variable value to store (not an increment), in the dialog's location or account-wide.
struct ChangeVariableData {
    bool IsGlobal = false;
    std::string VariableId;
    int Value = 0;
    // The graph whose group offers the variable ids (editor help only).
    const DialogGraph* _graph = nullptr;

    void Initialize(const DialogGraph* graph) { _graph = graph; }
};

// The deferred effects of one answer or speech, carried out by the dialog manager once the server has
// accepted the answer.
class DialogManagerActionsData {
public:
    const std::optional<std::string>& LocationToLoad() const { return _locationToLoad; }
    const std::vector<ChangeVariableData>& VariablesData() const { return _variablesData; }
    void AddChangeVariable(ChangeVariableData data) { _variablesData.push_back(std::move(data)); }
    // The last call wins.
    void SetLocationToLoad(std::string locationId) { _locationToLoad = std::move(locationId); }

private:
    std::optional<std::string> _locationToLoad;
    std::vector<ChangeVariableData> _variablesData;
};

class DialogAction {
public:
    virtual ~DialogAction() = default;

    Node* Parent() const { return _parent; }
    void SetParent(Node* node) {
        _parent = node;
        OnParentSet();
    }

    virtual std::string GetDescription() const = 0;
    virtual std::string GetDebugInfo(const DialogContext& context) const = 0;
    // Finishes before it returns; the task is already complete.
    virtual Tasks::Task<void> Execute(const DialogContext& context,
                                      DialogManagerActionsData& actionsData) = 0;
    virtual void OnParentSet() {}
    virtual void Validate(Utils::Extensions::ValidationReport& result) const = 0;

private:
    Node* _parent = nullptr;
};

// Records variable changes; nothing is stored yet.
class ChangeVariableDialogAction final : public DialogAction {
public:
    std::vector<ChangeVariableData> changeVariablesData;

    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    Tasks::Task<void> Execute(const DialogContext& context, DialogManagerActionsData& actionsData) override;
    void OnParentSet() override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

// Records the location to travel to.
class LoadLocationAction final : public DialogAction {
public:
    std::string locationToLoad;

    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    Tasks::Task<void> Execute(const DialogContext& context, DialogManagerActionsData& actionsData) override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

// Plays a sound at once, at the popup.
class PlaySoundDialogAction final : public DialogAction {
public:
    Core::Media::SoundId soundId = Core::Media::SoundId::None;

    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    Tasks::Task<void> Execute(const DialogContext& context, DialogManagerActionsData& actionsData) override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

// Writes its message to the log at error level at once.
class DebugLogDialogAction final : public DialogAction {
public:
    std::string message;

    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    Tasks::Task<void> Execute(const DialogContext& context, DialogManagerActionsData& actionsData) override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

}  // namespace Gameplay::Location::Dialog
