/*
 * Declares a small tree of boolean tests that dialog nodes hold as shared pointers to one base
 * class. Callers use IsTrue with a context, or AllTrue for a whole list, while Validate collects
 * configuration errors in a report. Fields are public because the graph reader creates a condition
 * first and fills it in afterwards, then calls SetParent on the outermost conditions. Two of the
 * types contain further conditions and forward calls to them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvGender.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"

namespace Utils::Extensions {
struct ValidationReport;
}

namespace Gameplay::Location::Dialog {

class Node;
struct DialogContext;

// May a speech be entered, is an answer shown, is it unlocked.
class DialogCondition {
public:
    virtual ~DialogCondition() = default;

    // Null until SetParent has been called.
    Node* Parent() const { return _parent; }
    // Virtual because a group must also pass the node to its members. A new condition type that
    // holds others needs its own override, or its members keep a null parent.
    virtual void SetParent(Node* node) { _parent = node; }

    // Editor help text.
    virtual std::string GetDescription() const = 0;
    virtual std::string GetDebugInfo(const DialogContext& context) const = 0;
    virtual bool IsTrue(const DialogContext& context) const = 0;
    // Appends to the report and returns nothing, so a caller has to look through the items to
    // learn whether there were errors.
    virtual void Validate(Utils::Extensions::ValidationReport& result) const = 0;

    // All true, evaluated in order up to the first false; an empty list is true.
    static bool AllTrue(const std::vector<std::shared_ptr<DialogCondition>>& conditions,
                        const DialogContext& context);

private:
    // Not owned. The graph reader points it at the node that holds the condition, so it is valid
    // only as long as that node exists.
    Node* _parent = nullptr;
};

// True when no member is false, so an empty group is true, though Validate reports it as an error.
class AndDialogCondition final : public DialogCondition {
public:
    std::vector<std::shared_ptr<DialogCondition>> conditions;

    void SetParent(Node* node) override;
    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    bool IsTrue(const DialogContext& context) const override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

// True as soon as one member is true, so an empty group is false.
class OrDialogCondition final : public DialogCondition {
public:
    std::vector<std::shared_ptr<DialogCondition>> conditions;

    void SetParent(Node* node) override;
    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    bool IsTrue(const DialogContext& context) const override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

// False when the player's look is not available, as are the gender and sect conditions.
class ClanCondition final : public DialogCondition {
public:
    GameShared::User::Data::RivuruvClan clan{};

    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    bool IsTrue(const DialogContext& context) const override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

class GenderCondition final : public DialogCondition {
public:
    GameShared::User::Data::RivuruvGender gender{};

    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    bool IsTrue(const DialogContext& context) const override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

class SectCondition final : public DialogCondition {
public:
    // Counts from 0, while the player's sect id counts from 1, so the two must not be compared
    // without the shift made in IsTrue.
    GameShared::User::Data::RivuruvSect sect{};

    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    bool IsTrue(const DialogContext& context) const override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

// A quest the quest service does not know is false, with a log line.
class QuestCompletedDialogCondition final : public DialogCondition {
public:
    std::string id;
    // The state the quest must be in, not a record of its progress: false asks for a quest that is
    // not completed.
    bool completed = false;

    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    bool IsTrue(const DialogContext& context) const override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

// A variable never set counts as 0.
class VariableDialogCondition final : public DialogCondition {
public:
    // Selects between a global variable and one kept for the context's location.
    bool isGlobal = false;
    std::string id;
    // Compared for equality. The default of 0 therefore matches a variable that was never set.
    int value = 0;

    std::string GetDescription() const override;
    std::string GetDebugInfo(const DialogContext& context) const override;
    bool IsTrue(const DialogContext& context) const override;
    void Validate(Utils::Extensions::ValidationReport& result) const override;
};

}  // namespace Gameplay::Location::Dialog
