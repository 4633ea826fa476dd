#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Network/ClientEnums/SoundId.h"

namespace Engine {
class JsonNode;
}
namespace Utils::Extensions {
struct ValidationReport;
}

namespace Gameplay::Location::Dialog {

class DialogGraph;
class DialogGroup;

// One dialog of a group and its graph.
class DialogData {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    // The graph's data file, relative to the module configuration's folder.
    const std::string& DialogGraphRef() const { return _dialogGraphRef; }
    void SetDialogGraphRef(std::string ref) { _dialogGraphRef = std::move(ref); }
    // The graph read with the configuration; nullptr before.
    const std::shared_ptr<const DialogGraph>& Graph() const { return _graph; }
    void SetGraph(std::shared_ptr<const DialogGraph> graph) { _graph = std::move(graph); }

    void Initialize(const DialogGroup* group) { _dialogGroup = group; }
    const DialogGroup* Group() const { return _dialogGroup; }
    // The group's variable ids; empty without a group.
    std::vector<std::string> VariableIds() const;
    // group id + "." + dialog id.
    std::string Path() const;
    void Validate(Utils::Extensions::ValidationReport& result) const;

private:
    std::string _id;
    std::string _dialogGraphRef;
    std::shared_ptr<const DialogGraph> _graph;
    const DialogGroup* _dialogGroup = nullptr;
};

// A variable name offered to authors; the run time stores and compares any id.
class DialogVariable {
public:
    DialogVariable() = default;
    explicit DialogVariable(std::string id) : _id(std::move(id)) {}
    const std::string& Id() const { return _id; }
    void Initialize(const DialogGroup* group) { _dialogGroup = group; }
    // group id + "." + variable id.
    std::string Path() const;
    void Validate(Utils::Extensions::ValidationReport& result) const;

private:
    std::string _id;
    const DialogGroup* _dialogGroup = nullptr;
};

class DialogGroup {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    const std::vector<DialogData>& Dialogs() const { return _dialogs; }
    std::vector<DialogData>& MutableDialogs() { return _dialogs; }
    const std::vector<DialogVariable>& Variables() const { return _variables; }
    std::vector<DialogVariable>& MutableVariables() { return _variables; }
    std::vector<std::string> VariableIds() const;

    // The first dialog of that id (ordinal comparison); nullptr without one.
    const DialogData* DialogDataById(const std::string& id) const;
    // Sets the back reference of every dialog and variable.
    void Initialize();
    // Stops at the first failing rule of the group's own list, then checks the dialogs and variables.
    void Validate(Utils::Extensions::ValidationReport& result) const;

private:
    std::string _id;
    std::vector<DialogData> _dialogs;
    std::vector<DialogVariable> _variables;
};

// The group's asset.
class DialogGroupSO {
public:
    DialogGroup& Group() { return _dialogGroup; }
    const DialogGroup& Group() const { return _dialogGroup; }
    const DialogData* DialogDataById(const std::string& dialogId) const {
        return _dialogGroup.DialogDataById(dialogId);
    }
    void Validate(Utils::Extensions::ValidationReport& result) const { _dialogGroup.Validate(result); }

private:
    DialogGroup _dialogGroup;
};

// A speaking actor.
class DialogActorData {
public:
    static constexpr const char* NamePrefix = "location/";

    std::string _id;
    // Localization key of the displayed name, "location/..."
    std::string _name;
    bool _useVisual = false;
    // The portrait visual's asset id.
    std::string _visual;
    std::string _avatarId;
    Core::Media::SoundId _showSound = Core::Media::SoundId::None;
    Core::Media::SoundId _speechSound = Core::Media::SoundId::None;
    Core::Media::SoundId _hideSound = Core::Media::SoundId::None;

    const std::string& id() const { return _id; }
    const std::string& name() const { return _name; }
    bool useVisual() const { return _useVisual; }
    const std::string& visual() const { return _visual; }
    const std::string& AvatarId() const { return _avatarId; }
    Core::Media::SoundId showSound() const { return _showSound; }
    Core::Media::SoundId speechSound() const { return _speechSound; }
    Core::Media::SoundId hideSound() const { return _hideSound; }

    void Validate(Utils::Extensions::ValidationReport& result) const;
};

// Seconds, except the characters per second.
struct DialogsViewOptions {
    float _blockSkipAnimationTime = 0.5f;
    float _charsPerSecond = 45.0f;
    float _pauseAfterPunctuation = 0.15f;
    float _answersDelayBeforeShow = 1.0f;
    float _answersFadeInDuration = 0.5f;

    float BlockSkipAnimationTime() const { return _blockSkipAnimationTime; }
    float CharsPerSecond() const { return _charsPerSecond; }
    float PauseAfterPunctuation() const { return _pauseAfterPunctuation; }
    float AnswersDelayBeforeShow() const { return _answersDelayBeforeShow; }
    float AnswersFadeInDuration() const { return _answersFadeInDuration; }
};

// The dialog module: actors and dialog groups with their graphs, read from "DialogModuleConfig" data
// (reached through GlobalConfig::GetConfigOfType).
class DialogModuleConfig final : public Core::Data::GlobalConfig::ModuleConfig {
public:
    static constexpr const char* LocationPrefix = "location/";

    std::vector<DialogActorData> _dialogActorsData;
    std::vector<std::shared_ptr<DialogGroupSO>> _dialogGroups;
    DialogsViewOptions _dialogsViewOptions;

    // The first actor of that id; nullptr without one.
    const DialogActorData* DialogActorDataById(const std::string& id) const;
    // The first group whose id is groupId; nullptr without one.
    std::shared_ptr<const DialogGroupSO> DialogGroupById(const std::string& groupId) const;
    // The graph of that dialog of that group; nullptr when either is unknown.
    std::shared_ptr<const DialogGraph> FindGraph(const std::string& groupId,
                                                 const std::string& dialogId) const;

    // The base checks, actors, then each group (unique id, its own rules, unique variable ids across the
    // groups), then every graph.
    void Validate(Utils::Extensions::ValidationReport& result) const override;

    // Reads the module and the graph files it names (relative to its own file), validates the whole and
    // fails with Engine::DataFileError listing the validation errors.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);
};

}  // namespace Gameplay::Location::Dialog
