/*
 * Puts the skip rule and error logging around the field checks of FieldValidator. A console form
 * calls its message form with a local string, the message form asks FieldValidator, and
 * LogValidationResult reports a failure and hands the result back. Scene object and event checks
 * also depend on InspectedGameObject, which has to be set before they run.
 */
#include "Core/Gameplay/Actions/ActionValidation.h"

#include "Engine/Debug.h"
#include "Engine/TypeName.h"

namespace Core::Gameplay::Actions {

using Utils::Validation::FieldValidator;

bool ActionValidation::ValidateString(std::string_view value, std::string& errorMessage, bool allowEmpty,
                                      bool allowWhiteSpace) const {
    // Valid also clears errorMessage, so text left from an earlier check does not survive in a
    // string the caller reuses.
    if (Skip()) return Valid(errorMessage);
    return FieldValidator::ValidateStringField(value, errorMessage, allowEmpty, allowWhiteSpace);
}

bool ActionValidation::ValidateStringForConsole(std::string_view value, bool allowEmpty,
                                                bool allowWhiteSpace) const {
    // Returning here saves the detour through the message form, which would give a skipped action
    // the same answer.
    if (Skip()) return true;
    std::string error;
    const bool valid = ValidateString(value, error, allowEmpty, allowWhiteSpace);
    return LogValidationResult(valid, error);
}

bool ActionValidation::ValidateInt(int value, std::string& errorMessage, bool allowZero) const {
    // Skipping wins over the value: a skipped action passes with 0 even when allowZero is false.
    if (Skip()) return Valid(errorMessage);
    return FieldValidator::ValidateIntField(value, errorMessage, allowZero);
}

bool ActionValidation::ValidateIntForConsole(int value, bool allowZero) const {
    if (Skip()) return true;
    std::string error;
    const bool valid = ValidateInt(value, error, allowZero);
    return LogValidationResult(valid, error);
}

bool ActionValidation::ValidateFloat(float value, std::string& errorMessage, bool allowZero) const {
    if (Skip()) return Valid(errorMessage);
    return FieldValidator::ValidateFloatField(value, errorMessage, allowZero);
}

bool ActionValidation::ValidateFloatForConsole(float value, bool allowZero) const {
    if (Skip()) return true;
    std::string error;
    const bool valid = ValidateFloat(value, error, allowZero);
    return LogValidationResult(valid, error);
}

bool ActionValidation::ValidateSceneObject(const Engine::Object* value, std::string& errorMessage,
                                           bool checkBasePrefab, bool allowMainObject,
                                           bool allowOutsideObject, bool allowNull) const {
    if (Skip()) return Valid(errorMessage);
    // The inspected object is passed as Get() returns it, with no null test here.
    return FieldValidator::ValidateObjectField(value, InspectedGameObject.Get(), errorMessage,
                                               checkBasePrefab, allowMainObject, allowOutsideObject,
                                               allowNull);
}

bool ActionValidation::ValidateSceneObjectForConsole(const Engine::Object* value, bool checkBasePrefab,
                                                     bool allowMainObject, bool allowOutsideObject,
                                                     bool allowNull) const {
    if (Skip()) return true;
    std::string error;
    // The four flags are all bool, so swapping two of them still compiles; keep them in the order
    // of the declaration.
    const bool valid =
        ValidateSceneObject(value, error, checkBasePrefab, allowMainObject, allowOutsideObject, allowNull);
    return LogValidationResult(valid, error);
}

bool ActionValidation::ValidateEditorEvent(const Engine::PersistentEventBase& value,
                                           std::string& errorMessage, bool checkBasePrefab,
                                           bool allowEmpty) const {
    if (Skip()) return Valid(errorMessage);
    // Takes the event by reference, so unlike the scene object check it has no allowNull;
    // allowEmpty is handed on instead.
    return FieldValidator::ValidateEventField(value, InspectedGameObject.Get(), errorMessage, checkBasePrefab,
                                              allowEmpty);
}

bool ActionValidation::ValidateEditorEventForConsole(const Engine::PersistentEventBase& value,
                                                     bool checkBasePrefab, bool allowEmpty) const {
    if (Skip()) return true;
    std::string error;
    const bool valid = ValidateEditorEvent(value, error, checkBasePrefab, allowEmpty);
    return LogValidationResult(valid, error);
}

// Returning isValid lets a console form log and answer in one statement. A valid result leaves
// errorMessage unread.
bool ActionValidation::LogValidationResult(bool isValid, std::string_view errorMessage) const {
    if (!isValid) {
        const Engine::GameObject* inspected = InspectedGameObject.Get();
        std::string line = "[";
        // Without an inspected object the line starts with "[null] ", so a check made before
        // Validate can still be logged.
        line += inspected ? inspected->Name() : std::string("null");
        line += "] ";
        // typeid on *this gives the dynamic type, so the line names the concrete action rather
        // than this base class.
        line += Engine::TypeName(typeid(*this));
        line += ": ";
        line += errorMessage;
        Engine::Debug::LogError(line);
    }
    return isValid;
}

}  // namespace Core::Gameplay::Actions
