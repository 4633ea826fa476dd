/*
 * Installs or removes the process-wide translator function that localized texts call with a term.
 */
#include "Core/UI/LocalizedTexts.h"

#include <optional>
#include <string>

#include "Engine/UI/Localize.h"
#include "Services/Localization/ILocalizationService.h"

namespace Core::UI {

void UseLocalizationService(const std::shared_ptr<Services::Localization::ILocalizationService>& service) {
    if (!service) {
        Engine::Localize::SetTranslator(nullptr);
        return;
    }
    std::weak_ptr<Services::Localization::ILocalizationService> weak = service;
    Engine::Localize::SetTranslator([weak](const std::string& term) -> std::optional<std::string> {
        // The locked pointer keeps the service alive until GetTranslation returns; after its end,
        // nullopt lets callers such as SetPopupText fall back to the term.
        if (auto live = weak.lock()) return live->GetTranslation(term);
        return std::nullopt;
    });
}

}  // namespace Core::UI
