#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Storages/ItemStorages.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Location/TemplateInteractions.h"

namespace Core::Gameplay::InteractionSystem {

namespace {

using Template = ::Gameplay::Location::TemplateInteractions::InteractionTemplate;

// A copy, so that nothing refers into a set that may be unloaded.
Template Lookup(const std::shared_ptr<const ::Gameplay::Location::TemplateInteractions>& given,
                std::int32_t id) {
    std::shared_ptr<const ::Gameplay::Location::TemplateInteractions> set = given;
    if (!set) {
        const auto storages = App::ItemStorages();
        if (storages) set = storages->TemplateInteractions();
    }
    if (!set) throw std::logic_error("TemplateInteractions are not loaded");
    const Template* found = set->GetTemplate(id);
    if (!found) throw std::out_of_range("TemplateInteractions has no template " + std::to_string(id));
    return *found;
}

}  // namespace

std::int32_t TemplateVisualBase::Id() const {
    return Lookup(templates, GetTemplateIndex()).Id();
}

Engine::Addressables::Sprite* TemplateVisualBase::Icon() const {
    return Lookup(templates, GetTemplateIndex()).Icon().get();
}

std::string TemplateVisualBase::ButtonPrefabId() const {
    return Lookup(templates, GetTemplateIndex()).ButtonPrefabId();
}

Core::Media::SoundId TemplateVisualBase::Sound() const {
    return Lookup(templates, GetTemplateIndex()).Sound();
}

std::int32_t InteractionPriceTemplateVisual::GetTemplateIndex() const {
    if (!m_actor) throw std::logic_error("InteractionPriceTemplateVisual has no actor");
    std::shared_ptr<::Gameplay::Configuration::Actors::ActorInteractionPriceConfigContainer> price;
    if (!m_actor->ConfigContainer().TryGetConfigContainer(price) || !price) return m_defaultTemplate;
    if (price->PriceConfig) return m_bloodPriceTemplate;
    if (price->SkillId) return m_skillPriceTemplate;
    return m_defaultTemplate;
}

}  // namespace Core::Gameplay::InteractionSystem
