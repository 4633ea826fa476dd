#pragma once

// Field checks of configuration assets, asset references and actions. Each check returns true on success
// and writes errorMessage: the empty text on success, else the first problem found.

#include <string>
#include <string_view>
#include <type_traits>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/PersistentEvent.h"
#include "Engine/Ref.h"
#include "Utils/Extensions/IReadOnlyListExtension.h"
#include "Utils/Validation/ValidationMessages.h"

namespace Utils::Validation {

class FieldValidator {
public:
    // A missing text is the empty text. Only the space character counts as white space. An empty prefix
    // is no prefix.
    static bool ValidateStringField(std::string_view value, std::string& errorMessage,
                                    bool allowEmpty = false, bool allowWhiteSpace = false,
                                    std::string_view prefix = {});
    static bool ValidateFloatField(float value, std::string& errorMessage, bool allowZero = true);
    static bool ValidateIntField(int value, std::string& errorMessage, bool allowZero = true);

    // A missing array is nullptr.
    template <Extensions::ReadOnlyIndexedList L>
    static bool ValidateArrayField(const L* array, std::string& errorMessage, bool allowEmpty = false) {
        if ((array == nullptr || array->size() == 0) && !allowEmpty)
            return Fail(errorMessage, ValidationMessages::ValueIsRequired);
        return Succeed(errorMessage);
    }
    template <Extensions::ReadOnlyIndexedList L>
    static bool ValidateArrayField(const L& array, std::string& errorMessage, bool allowEmpty = false) {
        return ValidateArrayField(&array, errorMessage, allowEmpty);
    }

    static bool ValidateNamedSprite(std::string_view value, std::string& errorMessage,
                                    bool allowEmpty = false);

    // The referenced object (a GameObject or a component; anything else counts as missing) must be there
    // unless allowNull, or unless checkBasePrefab and the inspected object is a base template (its name
    // ends with "_Base"); it must lie in the inspected object's hierarchy unless allowOutsideObject (with
    // no inspected object it never does); it must not be the inspected object itself unless
    // allowMainObject.
    static bool ValidateObjectField(const Engine::Object* value, const Engine::Object* inspected,
                                    std::string& errorMessage, bool checkBasePrefab = false,
                                    bool allowMainObject = true, bool allowOutsideObject = false,
                                    bool allowNull = false);
    // A destroyed object counts as missing.
    template <class M>
    static bool ValidateObjectField(const Engine::Ref<M>& value, const Engine::Object* inspected,
                                    std::string& errorMessage, bool checkBasePrefab = false,
                                    bool allowMainObject = true, bool allowOutsideObject = false,
                                    bool allowNull = false) {
        return ValidateObjectField(static_cast<const Engine::Object*>(value.Get()), inspected, errorMessage,
                                   checkBasePrefab, allowMainObject, allowOutsideObject, allowNull);
    }

    // A missing reference (nullptr) fails with "Value is required", one whose runtime key is not valid with
    // ValidationMessages::ReferenceKeyNotValid.
    static bool ValidateAssetReference(const Core::Data::AssetsManager::AssetReference* value,
                                       std::string& errorMessage);
    static bool ValidateAssetReference(const Core::Data::AssetsManager::AssetReference& value,
                                       std::string& errorMessage) {
        return ValidateAssetReference(&value, errorMessage);
    }

    // The listeners bound in the editor. None (or a missing event): succeeds when allowEmpty, or when
    // checkBasePrefab and the inspected object is a base template; else EventMustHaveListeners. Otherwise,
    // in order, each listener must have a target and a method name (EventHasNullListener; skipped instead
    // on a base template with checkBasePrefab), its target must be a scene object ("Value is required") and
    // lie in the inspected object's hierarchy ("Value must not be outside prefab"; never with no inspected
    // object).
    static bool ValidateEventField(const Engine::PersistentEventBase* value, const Engine::Object* inspected,
                                   std::string& errorMessage, bool checkBasePrefab = false,
                                   bool allowEmpty = false);
    static bool ValidateEventField(const Engine::PersistentEventBase& value, const Engine::Object* inspected,
                                   std::string& errorMessage, bool checkBasePrefab = false,
                                   bool allowEmpty = false) {
        return ValidateEventField(&value, inspected, errorMessage, checkBasePrefab, allowEmpty);
    }

    // The scene object of a GameObject or component; nullptr for anything else.
    static const Engine::GameObject* SceneObjectOf(const Engine::Object* object);
    static bool IsBaseTemplate(const Engine::Object* object);

private:
    static bool Fail(std::string& errorMessage, std::string_view message) {
        errorMessage = std::string(message);
        return false;
    }
    static bool Succeed(std::string& errorMessage) {
        errorMessage.clear();
        return true;
    }
};

}  // namespace Utils::Validation
