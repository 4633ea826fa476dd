/*
 * Resolves a skill visual's icon and checks the visual's fields for the editor. Both get the
 * sprite from the application's assets manager. Validate runs each check even after one has
 * failed, so one pass reports the faults of all four fields.
 */
#include <exception>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Utils/Extensions/ValidationReportExtensions.h"
#include "Utils/Validation/FieldValidator.h"

namespace Gameplay::NewBattle {

Engine::Addressables::Sprite* BattleSkillVisual::Icon() const {
    // A visual without an icon has none (the checked-in looks name no icons).
    if (iconName.empty()) return nullptr;
    return Core::App::RequireAssetsManager()->GetSprite(iconName);
}

namespace {

// A name that the assets manager cannot give a sprite for fails with the manager's own error.
bool ValidateExistingSprite(const std::string& name, std::string& errorMessage) {
    // The name check writes its own message, and a name it rejects never reaches the assets
    // manager.
    if (!::Utils::Validation::FieldValidator::ValidateNamedSprite(name, errorMessage)) return false;
    try {
        // The sprite is discarded, as only a throw matters. A missing assets manager throws inside
        // the try as well, so it becomes a reported failure.
        Core::App::RequireAssetsManager()->GetSprite(name);
    } catch (const std::exception& error) {
        errorMessage = error.what();
        return false;
    }
    return true;
}

}  // namespace

void BattleSkillVisual::Validate(::Utils::Extensions::ValidationReport& result) const {
    using ::Utils::Validation::FieldValidator;
    // Shared by all checks and captured by reference, so add has to run right after the check that
    // failed, before another overwrites the text.
    std::string error;
    auto add = [&](const char* field) {
        result.items.push_back({"BattleSkillVisual [" + id + "] " + field + ": " + error,
                                ::Utils::Extensions::ValidationResultType::Error, id});
    };
    if (!FieldValidator::ValidateStringField(id, error, false, true)) add("id");
    if (!FieldValidator::ValidateStringField(nameLocalizationKey, error, false, true))
        add("nameLocalizationKey");
    if (!FieldValidator::ValidateStringField(narrativeDescriptionLocalizationKey, error, false, true))
        add("narrativeDescriptionLocalizationKey");
    if (!ValidateExistingSprite(iconName, error)) add("iconName");
}

}  // namespace Gameplay::NewBattle
