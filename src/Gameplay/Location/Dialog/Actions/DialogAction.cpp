/*
 * Implements the actions that a dialog node can run, in two kinds. Variable changes and travel
 * only record their effect in DialogManagerActionsData for the dialog manager to apply later,
 * while sounds and log messages take effect during Execute. No Execute awaits anything. Validate
 * adds errors to a report and does not stop an action from running.
 */
#include "Gameplay/Location/Dialog/Actions/DialogAction.h"

#include <array>
#include <utility>

#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Location/Dialog/DialogContext.h"
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Gameplay::Location::Dialog {

using Core::Media::SoundId;
using Utils::Extensions::ValidationReport;
using Utils::Extensions::ValidationResultType;

namespace {

// The last field, which the module configurations fill with their name, stays empty: an action
// doesn't know which module it belongs to.
void AddError(ValidationReport& result, std::string message) {
    result.items.push_back({std::move(message), ValidationResultType::Error, {}});
}

}  // namespace

std::string SoundIdName(SoundId soundId) {
    // The array size must match the rows. Removing a row without lowering the 8 would leave a pair
    // with a null name, which can't be turned into a string.
    static constexpr std::array<std::pair<SoundId, const char*>, 8> Names{{
        {SoundId::None, "None"},
        {SoundId::ButtonClicked, "ButtonClicked"},
        {SoundId::PopupOpened, "PopupOpened"},
        {SoundId::HealthRestored, "HealthRestored"},
        {SoundId::CutsceneStart, "CutsceneStart"},
        {SoundId::CutsceneStop, "CutsceneStop"},
        {SoundId::BattleWon, "BattleWon"},
        {SoundId::BattleLose, "BattleLose"},
    }};
    for (const auto& [id, name] : Names)
        if (id == soundId) return name;
    return std::to_string(static_cast<std::int32_t>(soundId));
}

// ---- variables ----

std::string ChangeVariableDialogAction::GetDescription() const {
    return "Меняет значения переменных";
}

// Two entries a = 1 and b = 2 give "Changes variables: [a => 1, b => 2]". Whether a change is
// global is not shown.
std::string ChangeVariableDialogAction::GetDebugInfo(const DialogContext&) const {
    std::string entries;
    for (std::size_t i = 0; i < changeVariablesData.size(); ++i) {
        if (i > 0) entries += ", ";
        entries +=
            Engine::Format("{0} => {1}", changeVariablesData[i].VariableId, changeVariablesData[i].Value);
    }
    return "Changes variables: [" + entries + "]";
}

Tasks::Task<void> ChangeVariableDialogAction::Execute(const DialogContext&,
                                                      DialogManagerActionsData& actionsData) {
    // Copies are appended in list order, after whatever earlier actions recorded, and repeated ids
    // are kept as separate entries.
    for (const auto& data : changeVariablesData) actionsData.AddChangeVariable(data);
    co_return;
}

// Runs on each SetParent. A null parent clears the graph pointers; entries added to the list
// afterwards have none until the parent is set again. The graph is not owned.
void ChangeVariableDialogAction::OnParentSet() {
    const DialogGraph* graph = Parent() ? &Parent()->Graph() : nullptr;
    for (auto& data : changeVariablesData) data.Initialize(graph);
}

// An empty list gives one error, and otherwise each entry without an id gives its own.
void ChangeVariableDialogAction::Validate(ValidationReport& result) const {
    if (changeVariablesData.empty()) AddError(result, "Variables are empty");
    for (const auto& data : changeVariablesData)
        if (data.VariableId.empty()) AddError(result, "Variable id is empty");
}

// ---- travel ----

std::string LoadLocationAction::GetDescription() const {
    return "Перемещает на другую локацию";
}

std::string LoadLocationAction::GetDebugInfo(const DialogContext&) const {
    return "Moves to location: [" + locationToLoad + "]";
}

Tasks::Task<void> LoadLocationAction::Execute(const DialogContext&, DialogManagerActionsData& actionsData) {
    // Replaces a location recorded by an earlier action, so one answer leads to one journey at
    // most.
    actionsData.SetLocationToLoad(locationToLoad);
    co_return;
}

void LoadLocationAction::Validate(ValidationReport& result) const {
    if (locationToLoad.empty()) AddError(result, "Location to load is empty");
}

// ---- at once ----

std::string PlaySoundDialogAction::GetDescription() const {
    return "Проигрывает звук с заданным Sound ID";
}

std::string PlaySoundDialogAction::GetDebugInfo(const DialogContext&) const {
    return Engine::Format("Play sound: [{0}]", SoundIdName(soundId));
}

Tasks::Task<void> PlaySoundDialogAction::Execute(const DialogContext& context, DialogManagerActionsData&) {
    // Without a message bus the sound is skipped and the action still completes normally.
    if (context.Services.messageBus)
        context.Services.messageBus->SendMessage(
            Core::Media::PlaySoundMessage(soundId, context.PopupTransform));
    co_return;
}

// None is also the member's default, so this catches an action whose sound was never chosen.
void PlaySoundDialogAction::Validate(ValidationReport& result) const {
    if (soundId == SoundId::None) AddError(result, "Sound ID is none");
}

std::string DebugLogDialogAction::GetDescription() const {
    return "Пишет сообщение в консоль";
}

std::string DebugLogDialogAction::GetDebugInfo(const DialogContext&) const {
    return {};
}

Tasks::Task<void> DebugLogDialogAction::Execute(const DialogContext&, DialogManagerActionsData&) {
    Engine::Debug::LogError(message);
    co_return;
}

// Any message is accepted, so there is nothing to report.
void DebugLogDialogAction::Validate(ValidationReport&) const {}

}  // namespace Gameplay::Location::Dialog
