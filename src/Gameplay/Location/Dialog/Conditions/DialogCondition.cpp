/*
 * Evaluates and validates the conditions attached to dialog nodes. And/or groups hold further
 * conditions, so evaluation, validation and parent assignment all walk down a tree, skipping null
 * members on the way. The leaves compare the player's look, a quest or a dialog variable with a
 * configured value, and reach these through context.Services, where any service may be absent. A
 * missing customization or quest service makes a leaf false, while a missing dialog manager makes
 * variables count as 0. Evaluation changes nothing in the conditions.
 */
#include "Gameplay/Location/Dialog/Conditions/DialogCondition.h"

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Location/Dialog/DialogContext.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Player/IPlayerInfo.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Network/GameShared/User/Data/RivuruvEnumExtension.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Gameplay::Location::Dialog {

using GameShared::User::Data::RivuruvEnumExtension;
using Utils::Extensions::ValidationReport;
using Utils::Extensions::ValidationResultType;

namespace {

void AddError(ValidationReport& result, std::string message) {
    result.items.push_back({std::move(message), ValidationResultType::Error, {}});
}

// Null both when no customization getter was supplied and when the getter finds no player look.
// The look conditions below test for null and are then false.
const Player::IPlayerCustomizationInfo* Customization(const DialogContext& context) {
    return context.Services.customization ? context.Services.customization() : nullptr;
}

// The call is virtual, so a nested group hands the same node on to its own members, and a leaf at
// any depth ends up with the dialog node as parent, not the enclosing group.
void SetParents(const std::vector<std::shared_ptr<DialogCondition>>& conditions, Node* node) {
    for (const auto& condition : conditions)
        if (condition) condition->SetParent(node);
}

// Shared by both groups. An empty list is reported as an error although it can be evaluated: an
// empty AND is true and an empty OR is false. Errors are appended, so one pass gathers those of
// the whole tree.
void ValidateMembers(const std::vector<std::shared_ptr<DialogCondition>>& conditions,
                     ValidationReport& result) {
    if (conditions.empty()) AddError(result, "Conditions is empty");
    for (const auto& condition : conditions)
        if (condition) condition->Validate(result);
}

}  // namespace

// A null entry is skipped and so doesn't block: a list of one null and one true condition is true,
// as is a list of nulls alone.
bool DialogCondition::AllTrue(const std::vector<std::shared_ptr<DialogCondition>>& conditions,
                              const DialogContext& context) {
    for (const auto& condition : conditions)
        if (condition && !condition->IsTrue(context)) return false;
    return true;
}

// ---- and, or ----

void AndDialogCondition::SetParent(Node* node) {
    // The group records the node for itself first, since the override hides the base version, and
    // then passes it to its members.
    DialogCondition::SetParent(node);
    SetParents(conditions, node);
}

std::string AndDialogCondition::GetDescription() const {
    return "Логическое AND (И). Проверяет, что все условия выполняются";
}

std::string AndDialogCondition::GetDebugInfo(const DialogContext&) const {
    return {};
}

bool AndDialogCondition::IsTrue(const DialogContext& context) const {
    return AllTrue(conditions, context);
}

void AndDialogCondition::Validate(ValidationReport& result) const {
    ValidateMembers(conditions, result);
}

void OrDialogCondition::SetParent(Node* node) {
    DialogCondition::SetParent(node);
    SetParents(conditions, node);
}

std::string OrDialogCondition::GetDescription() const {
    return "Логическое OR (ИЛИ). Проверяет, что одно из условий выполняется";
}

std::string OrDialogCondition::GetDebugInfo(const DialogContext&) const {
    return {};
}

// Stops at the first true member. With no members, or only null ones, nothing can be true and the
// result is false, the opposite of AND.
bool OrDialogCondition::IsTrue(const DialogContext& context) const {
    for (const auto& condition : conditions)
        if (condition && condition->IsTrue(context)) return true;
    return false;
}

void OrDialogCondition::Validate(ValidationReport& result) const {
    ValidateMembers(conditions, result);
}

// ---- the player's look ----

std::string ClanCondition::GetDescription() const {
    return "Проверяет, в заданном ли клане игрок";
}

std::string ClanCondition::GetDebugInfo(const DialogContext&) const {
    return Engine::Format("Clan condition: {0})", std::string(RivuruvEnumExtension::ToStringFast(clan)));
}

bool ClanCondition::IsTrue(const DialogContext& context) const {
    const auto* look = Customization(context);
    // Clan ids match the enum values directly, without the shift that sects need.
    return look && look->ClanId() == static_cast<int>(clan);
}

void ClanCondition::Validate(ValidationReport&) const {}

std::string GenderCondition::GetDescription() const {
    return "Проверяет, указанного ли пола игрок";
}

std::string GenderCondition::GetDebugInfo(const DialogContext&) const {
    return Engine::Format("Gender condition: {0})", std::string(RivuruvEnumExtension::ToStringFast(gender)));
}

bool GenderCondition::IsTrue(const DialogContext& context) const {
    const auto* look = Customization(context);
    // The gender is compared with the look's EntityId, again without a shift.
    return look && look->EntityId() == static_cast<int>(gender);
}

void GenderCondition::Validate(ValidationReport&) const {}

std::string SectCondition::GetDescription() const {
    return "Проверяет, относится ли к заданной секте игрок";
}

std::string SectCondition::GetDebugInfo(const DialogContext&) const {
    return Engine::Format("Sect condition: {0})", std::string(RivuruvEnumExtension::ToStringFast(sect)));
}

bool SectCondition::IsTrue(const DialogContext& context) const {
    // Sect ids count from 1, so a player without a sect (0) is in none of them.
    const auto* look = Customization(context);
    // A player with SectId 3 matches the enum value 2, since 3 - 1 = 2. SectId 0 gives -1, which
    // equals no enum value from 0 up.
    return look && look->SectId() - 1 == static_cast<int>(sect);
}

void SectCondition::Validate(ValidationReport&) const {}

// ---- quests, variables ----

std::string QuestCompletedDialogCondition::GetDescription() const {
    return "Проверяет, выполнен ли квест";
}

std::string QuestCompletedDialogCondition::GetDebugInfo(const DialogContext&) const {
    return Engine::Format("Quest condition: {0} ({1})", id, completed ? "True" : "False");
}

// A missing quest service and an unknown id both end as a null quest. That is false even when
// completed is false, so "not completed" holds only for a quest that was found.
bool QuestCompletedDialogCondition::IsTrue(const DialogContext& context) const {
    const auto quest = context.Services.quests ? context.Services.quests->GetQuest(id) : nullptr;
    if (!quest) {
        Engine::Debug::LogWarning("QuestCompletedDialogCondition unknown quest " + id);
        return false;
    }
    // Compares the two flags, so with completed = false the condition is true for a known quest
    // that is still unfinished.
    return quest->Completed() == completed;
}

void QuestCompletedDialogCondition::Validate(ValidationReport& result) const {
    if (id.empty()) AddError(result, "Quest ID is empty");
}

std::string VariableDialogCondition::GetDescription() const {
    return "Проверяет переменную на значение";
}

// Shows the current value beside the expected one. An unset variable or an absent dialog manager
// prints as 0, in line with how IsTrue treats them.
std::string VariableDialogCondition::GetDebugInfo(const DialogContext& context) const {
    std::optional<int> current;
    if (context.Services.dialogManager)
        current = context.Services.dialogManager->TryGetVariable(context.LocationId, isGlobal, id);
    return Engine::Format("Variable condition: {0} ({1} = {2})", id, current.value_or(0), value);
}

bool VariableDialogCondition::IsTrue(const DialogContext& context) const {
    // Without a dialog manager the variable is taken as 0: a condition expecting 0 is true and one
    // expecting 1 is false.
    if (!context.Services.dialogManager) return value == 0;
    // LocationId goes along with isGlobal, so the dialog manager can tell a location's variable
    // from a global one with the same id.
    return context.Services.dialogManager->CompareVariable(context.LocationId, isGlobal, id, value);
}

void VariableDialogCondition::Validate(ValidationReport& result) const {
    if (id.empty()) AddError(result, "VariableDialogCondition Variable ID is empty");
}

}  // namespace Gameplay::Location::Dialog
