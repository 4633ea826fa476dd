/*
 * Checks single field values and reports the first rule they break. Every path ends in Fail or
 * Succeed, so the message is rewritten on each call and an old error cannot linger. The object and
 * event checks first reduce a reference to its GameObject through SceneObjectOf, then compare its
 * place in the hierarchy with that of the inspected object. IsBaseTemplate relaxes the rules on
 * missing values for base templates when the caller asks for it.
 */
#include "Utils/Validation/FieldValidator.h"

#include "Engine/Transform.h"
#include "Utils/Extensions/SceneObjectExtensions.h"

namespace Utils::Validation {

bool FieldValidator::ValidateStringField(std::string_view value, std::string& errorMessage, bool allowEmpty,
                                         bool allowWhiteSpace, std::string_view prefix) {
    // Emptiness is tested first, so a missing text is reported as required and not as lacking its
    // prefix.
    if (value.empty() && !allowEmpty) return Fail(errorMessage, ValidationMessages::ValueIsRequired);
    if (!allowWhiteSpace && value.find(' ') != std::string_view::npos) {
        return Fail(errorMessage, ValidationMessages::WhiteSpacesNotAllowed);
    }
    // An empty value that got this far was allowed, so the prefix is not demanded of it. With
    // prefix "ui_", the value "icon" fails with: Must start with 'ui_'.
    if (!prefix.empty() && !value.empty() && !value.starts_with(prefix)) {
        return Fail(errorMessage,
                    std::string(ValidationMessages::MustStartWith) + " '" + std::string(prefix) + "'");
    }
    return Succeed(errorMessage);
}

bool FieldValidator::ValidateFloatField(float value, std::string& errorMessage, bool allowZero) {
    // An exact comparison: -0.0 counts as zero, while 0.0001 and negative numbers pass.
    if (value == 0.0f && !allowZero) return Fail(errorMessage, ValidationMessages::MustNotBeZero);
    return Succeed(errorMessage);
}

bool FieldValidator::ValidateIntField(int value, std::string& errorMessage, bool allowZero) {
    if (value == 0 && !allowZero) return Fail(errorMessage, ValidationMessages::MustNotBeZero);
    return Succeed(errorMessage);
}

// Checks only that a name is given; whether such a sprite exists is not looked up here.
bool FieldValidator::ValidateNamedSprite(std::string_view value, std::string& errorMessage, bool allowEmpty) {
    if (value.empty() && !allowEmpty) return Fail(errorMessage, ValidationMessages::ValueIsRequired);
    return Succeed(errorMessage);
}

// Lets callers treat a GameObject and any component on it alike, so two references to the same
// object compare equal.
const Engine::GameObject* FieldValidator::SceneObjectOf(const Engine::Object* object) {
    if (object == nullptr) return nullptr;
    if (const auto* gameObject = dynamic_cast<const Engine::GameObject*>(object)) return gameObject;
    if (const auto* component = dynamic_cast<const Engine::Component*>(object))
        return component->GetGameObject();
    return nullptr;
}

bool FieldValidator::IsBaseTemplate(const Engine::Object* object) {
    const Engine::GameObject* sceneObject = SceneObjectOf(object);
    return sceneObject != nullptr && Extensions::SceneObjectExtensions::IsBasePrafab(sceneObject);
}

bool FieldValidator::ValidateObjectField(const Engine::Object* value, const Engine::Object* inspected,
                                         std::string& errorMessage, bool checkBasePrefab,
                                         bool allowMainObject, bool allowOutsideObject, bool allowNull) {
    const Engine::GameObject* sceneObject = SceneObjectOf(value);
    // An object that is neither a GameObject nor a component also lands here, so allowNull accepts
    // it too.
    if (sceneObject == nullptr) {
        if (allowNull || (checkBasePrefab && IsBaseTemplate(inspected))) return Succeed(errorMessage);
        return Fail(errorMessage, ValidationMessages::ValueIsRequired);
    }
    const Engine::GameObject* main = SceneObjectOf(inspected);
    if (!allowOutsideObject) {
        // The null test on main must come first, as its transform is read right after.
        if (main == nullptr || !sceneObject->GetTransform()->IsChildOf(main->GetTransform())) {
            return Fail(errorMessage, ValidationMessages::MustNotBeOutside);
        }
    }
    // With outside objects allowed and nothing inspected, main is null and cannot equal
    // sceneObject, so the check passes.
    if (!allowMainObject && sceneObject == main)
        return Fail(errorMessage, ValidationMessages::MustNotBeMainObject);
    return Succeed(errorMessage);
}

bool FieldValidator::ValidateAssetReference(const Core::Data::AssetsManager::AssetReference* value,
                                            std::string& errorMessage) {
    if (value == nullptr) return Fail(errorMessage, ValidationMessages::ValueIsRequired);
    if (!value->RuntimeKeyIsValid()) return Fail(errorMessage, ValidationMessages::ReferenceKeyNotValid);
    return Succeed(errorMessage);
}

bool FieldValidator::ValidateEventField(const Engine::PersistentEventBase* value,
                                        const Engine::Object* inspected, std::string& errorMessage,
                                        bool checkBasePrefab, bool allowEmpty) {
    const bool baseTemplate = checkBasePrefab && IsBaseTemplate(inspected);
    // The null test guards the count call, and the loop below relies on value being set.
    if (value == nullptr || value->GetPersistentEventCount() == 0) {
        if (allowEmpty || baseTemplate) return Succeed(errorMessage);
        return Fail(errorMessage, ValidationMessages::EventMustHaveListeners);
    }
    // On a base template unassigned entries are allowed, but a bound target must still lie inside it.
    const bool strict = !baseTemplate;
    const Engine::GameObject* main = SceneObjectOf(inspected);
    for (std::size_t i = 0; i < value->GetPersistentEventCount(); ++i) {
        const Engine::Object* target = value->GetPersistentTarget(i);
        if (target == nullptr || value->GetPersistentMethodName(i).empty()) {
            // Skips the whole entry, so a target without a method name is not checked for its
            // place in the hierarchy either.
            if (!strict) continue;
            return Fail(errorMessage, ValidationMessages::EventHasNullListener);
        }
        const Engine::GameObject* sceneObject = SceneObjectOf(target);
        // Reached when the target is set but is not part of a scene object; this holds on base
        // templates too.
        if (sceneObject == nullptr) return Fail(errorMessage, ValidationMessages::ValueIsRequired);
        if (main == nullptr || !sceneObject->GetTransform()->IsChildOf(main->GetTransform())) {
            return Fail(errorMessage, ValidationMessages::MustNotBeOutside);
        }
    }
    // A base template whose listeners are all unassigned also ends up here and succeeds.
    return Succeed(errorMessage);
}

}  // namespace Utils::Validation
