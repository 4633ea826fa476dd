/*
 * Finds actors, groups, dialogs and graphs by id, and checks the ids and content of the whole
 * dialog configuration. Lookups are linear scans in list order. Validation walks from the module
 * down to its groups, dialogs and variables, and then the graphs, adding each finding to one
 * shared report instead of stopping at the first bad entry. Paths in the messages come from back
 * pointers to the group, so DialogGroup::Initialize has to run before them.
 */
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"
#include "Utils/Extensions/ValidationReportExtensions.h"
#include "Utils/Validation/FieldValidator.h"

namespace Gameplay::Location::Dialog {

using Utils::Extensions::ValidationReport;
using Utils::Extensions::ValidationResultType;

namespace {

// Both limits are inclusive and count bytes: a group id of 7 characters passes, one of 8 is
// reported.
constexpr std::size_t MaxGroupIdLength = 7;
constexpr std::size_t MaxDialogIdLength = 20;

void AddError(ValidationReport& result, std::string message) {
    result.items.push_back({std::move(message), ValidationResultType::Error, {}});
}

// Lower case, every blank removed.
std::string Normalized(const std::string& id) {
    std::string normalized;
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (const char c : id)
        if (c != ' ') normalized.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return normalized;
}

// The shared id rules of groups, dialogs and variables: present, in its normal form, not too long; the
// first failing rule is the only message.
void ValidateId(ValidationReport& result, const std::string& kind, const std::string& id,
                const std::string& shown, std::size_t maxLength) {
    // The empty test comes first because an empty id equals its own normal form and would pass the
    // later rules. "Old Inn" normalizes to "oldinn", so it gets the format message and its length
    // is not looked at. A maxLength of 0 means no limit.
    if (id.empty())
        AddError(result, kind + " " + shown + " id is empty");
    else if (Normalized(id) != id)
        AddError(result, kind + " " + shown + " id format incorrect");
    else if (maxLength > 0 && id.size() > maxLength)
        AddError(result, kind + " " + shown + " id is too long");
}

}  // namespace

// ---- dialog, variable, group ----

std::vector<std::string> DialogData::VariableIds() const {
    return _dialogGroup ? _dialogGroup->VariableIds() : std::vector<std::string>{};
}

std::string DialogData::Path() const {
    // Without a group the path starts with the dot: dialog "intro" gives ".intro".
    return (_dialogGroup ? _dialogGroup->Id() : std::string()) + "." + _id;
}

void DialogData::Validate(ValidationReport& result) const {
    ValidateId(result, "Dialog", _id, Path(), MaxDialogIdLength);
}

std::string DialogVariable::Path() const {
    return (_dialogGroup ? _dialogGroup->Id() : std::string()) + "." + _id;
}

void DialogVariable::Validate(ValidationReport& result) const {
    ValidateId(result, "Variable", _id, Path(), 0);
}

std::vector<std::string> DialogGroup::VariableIds() const {
    std::vector<std::string> ids;
    for (const auto& variable : _variables) ids.push_back(variable.Id());
    return ids;
}

// The result points into _dialogs, so adding or removing dialogs can leave it dangling.
const DialogData* DialogGroup::DialogDataById(const std::string& id) const {
    for (const auto& dialog : _dialogs)
        if (dialog.Id() == id) return &dialog;
    return nullptr;
}

// The children keep the raw address of this group. Call it again after the group is copied or
// moved, or after dialogs or variables are added, or they refer to the old object or to none.
void DialogGroup::Initialize() {
    for (auto& dialog : _dialogs) dialog.Initialize(this);
    for (auto& variable : _variables) variable.Initialize(this);
}

void DialogGroup::Validate(ValidationReport& result) const {
    ValidateId(result, "Group", _id, _id, MaxGroupIdLength);
    std::set<std::string> dialogIds;
    for (const auto& dialog : _dialogs) {
        // The first holder of an id gets no duplicate message, each later one does: three equal
        // ids give two messages.
        if (!dialogIds.insert(dialog.Id()).second)
            AddError(result, "Dialog " + dialog.Path() + " id is duplicated group " + _id);
        dialog.Validate(result);
    }
    std::set<std::string> variableIds;
    for (const auto& variable : _variables) {
        if (!variableIds.insert(variable.Id()).second)
            AddError(result, "Variable " + variable.Id() + " id is duplicated group " + _id);
        variable.Validate(result);
    }
}

// ---- actors ----

void DialogActorData::Validate(ValidationReport& result) const {
    using Utils::Validation::FieldValidator;
    std::string error;
    if (!FieldValidator::ValidateStringField(_id, error))
        AddError(result, "DialogActorData [" + _id + "] _id: " + error);
    if (!FieldValidator::ValidateStringField(_name, error, false, false, NamePrefix))
        AddError(result, "DialogActorData [" + _id + "] _name: " + error);
}

// ---- the module ----

const DialogActorData* DialogModuleConfig::DialogActorDataById(const std::string& id) const {
    for (const auto& actor : _dialogActorsData)
        if (actor._id == id) return &actor;
    return nullptr;
}

std::shared_ptr<const DialogGroupSO> DialogModuleConfig::DialogGroupById(const std::string& groupId) const {
    // Empty entries are skipped. The caller shares ownership, so the group stays alive even if the
    // configuration drops it.
    for (const auto& group : _dialogGroups)
        if (group && group->Group().Id() == groupId) return group;
    return nullptr;
}

std::shared_ptr<const DialogGraph> DialogModuleConfig::FindGraph(const std::string& groupId,
                                                                 const std::string& dialogId) const {
    // An unknown group or dialog passes nullptr down the chain. A known dialog whose graph has not
    // been set also gives nullptr.
    const auto group = DialogGroupById(groupId);
    const auto* dialog = group ? group->DialogDataById(dialogId) : nullptr;
    return dialog ? dialog->Graph() : nullptr;
}

void DialogModuleConfig::Validate(ValidationReport& result) const {
    ModuleConfig::Validate(result);
    for (const auto& actor : _dialogActorsData) actor.Validate(result);
    std::set<std::string> groupIds;
    // Maps a variable id to the first group that declared it. If "gold" is in group "inn" and then
    // in "port", the emplace fails, "inn" differs from "port" and an error is added. A repeat
    // inside one group is left to DialogGroup::Validate.
    std::map<std::string, std::string> variableGroups;
    for (const auto& asset : _dialogGroups) {
        if (!asset) continue;
        const auto& group = asset->Group();
        if (!groupIds.insert(group.Id()).second)
            AddError(result, "Group " + group.Id() + " id is duplicated");
        asset->Validate(result);
        for (const auto& variable : group.Variables()) {
            const auto [at, added] = variableGroups.emplace(variable.Id(), group.Id());
            if (!added && at->second != group.Id())
                AddError(result, "Variable " + variable.Id() + " group " + group.Id() + " id is duplicated");
        }
    }
    // Graph findings follow all the id findings in the report, since this pass starts only after
    // the groups are done.
    for (const auto& asset : _dialogGroups)
        if (asset)
            for (const auto& dialog : asset->Group().Dialogs())
                if (dialog.Graph()) dialog.Graph()->Validate(result);
}

}  // namespace Gameplay::Location::Dialog
