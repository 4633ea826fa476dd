#pragma once

// The skip flag, the inspected object and the field checks that actions use in OnValidate, shared by the
// generic actions and the interaction actions. Every check answers valid (with an empty message, logging
// nothing) for a skipped action. The console forms log a failed check as
// "[<inspected object>] <action class>: <message>" at error level.

#include <string>
#include <string_view>

#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/PersistentEvent.h"
#include "Engine/Ref.h"
#include "Utils/Validation/FieldValidator.h"

namespace Core::Gameplay::Actions {

class ActionValidation {
public:
    // Authored: the action is switched off.
    bool m_skip = false;
    // The object last passed to Validate; context of validation messages only.
    Engine::Ref<Engine::GameObject> InspectedGameObject;

    virtual ~ActionValidation() = default;

    virtual bool Skip() const = 0;
    // Tells an editor to hide the fields of a skipped action.
    bool IsDrawProperties() const { return !Skip(); }

protected:
    bool ValidateString(std::string_view value, std::string& errorMessage, bool allowEmpty = false,
                        bool allowWhiteSpace = false) const;
    bool ValidateStringForConsole(std::string_view value, bool allowEmpty = false,
                                  bool allowWhiteSpace = false) const;
    bool ValidateInt(int value, std::string& errorMessage, bool allowZero = false) const;
    bool ValidateIntForConsole(int value, bool allowZero = false) const;
    bool ValidateFloat(float value, std::string& errorMessage, bool allowZero = false) const;
    bool ValidateFloatForConsole(float value, bool allowZero = false) const;

    // A missing array is nullptr.
    template <Utils::Extensions::ReadOnlyIndexedList L>
    bool ValidateArray(const L* array, std::string& errorMessage, bool allowEmpty = false) const {
        if (Skip()) return Valid(errorMessage);
        return Utils::Validation::FieldValidator::ValidateArrayField(array, errorMessage, allowEmpty);
    }
    template <Utils::Extensions::ReadOnlyIndexedList L>
    bool ValidateArrayForConsole(const L* array, bool allowEmpty = false) const {
        if (Skip()) return true;
        std::string error;
        const bool valid = ValidateArray(array, error, allowEmpty);
        return LogValidationResult(valid, error);
    }

    // Any reference that may be missing (an interface-typed field, a settings object): compared with null.
    template <class P>
    bool ValidateReference(const P& value, std::string& errorMessage, bool allowNull = false) const {
        if (Skip() || allowNull || value != nullptr) return Valid(errorMessage);
        errorMessage = std::string(Utils::Validation::ValidationMessages::ValueIsRequired);
        return false;
    }
    template <class P>
    bool ValidateReferenceForConsole(const P& value, bool allowNull = false) const {
        if (Skip()) return true;
        std::string error;
        const bool valid = ValidateReference(value, error, allowNull);
        return LogValidationResult(valid, error);
    }

    // A scene object or a component on one, checked against InspectedGameObject.
    bool ValidateSceneObject(const Engine::Object* value, std::string& errorMessage,
                             bool checkBasePrefab = false, bool allowMainObject = true,
                             bool allowOutsideObject = false, bool allowNull = false) const;
    bool ValidateSceneObjectForConsole(const Engine::Object* value, bool checkBasePrefab = false,
                                       bool allowMainObject = true, bool allowOutsideObject = false,
                                       bool allowNull = false) const;
    template <class M>
    bool ValidateSceneObject(const Engine::Ref<M>& value, std::string& errorMessage,
                             bool checkBasePrefab = false, bool allowMainObject = true,
                             bool allowOutsideObject = false, bool allowNull = false) const {
        return ValidateSceneObject(static_cast<const Engine::Object*>(value.Get()), errorMessage,
                                   checkBasePrefab, allowMainObject, allowOutsideObject, allowNull);
    }
    template <class M>
    bool ValidateSceneObjectForConsole(const Engine::Ref<M>& value, bool checkBasePrefab = false,
                                       bool allowMainObject = true, bool allowOutsideObject = false,
                                       bool allowNull = false) const {
        return ValidateSceneObjectForConsole(static_cast<const Engine::Object*>(value.Get()), checkBasePrefab,
                                             allowMainObject, allowOutsideObject, allowNull);
    }

    bool ValidateEditorEvent(const Engine::PersistentEventBase& value, std::string& errorMessage,
                             bool checkBasePrefab = false, bool allowEmpty = false) const;
    bool ValidateEditorEventForConsole(const Engine::PersistentEventBase& value, bool checkBasePrefab = false,
                                       bool allowEmpty = false) const;

    // Logs a failed check (see above); returns isValid unchanged.
    bool LogValidationResult(bool isValid, std::string_view errorMessage) const;

private:
    static bool Valid(std::string& errorMessage) {
        errorMessage.clear();
        return true;
    }
};

}  // namespace Core::Gameplay::Actions
