/*
 * Answers what an interact button looks and sounds like by reading an interaction template. Each
 * accessor takes the same path: SetOf picks the template set, the subclass's GetTemplateIndex
 * names the template, and Find fetches it or throws.
 */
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

using TemplateSet = ::Gameplay::Location::TemplateInteractions;

// The given set, else the item storages' one; the accessors hold it while they read a template of it.
std::shared_ptr<const TemplateSet> SetOf(const std::shared_ptr<const TemplateSet>& given) {
    std::shared_ptr<const TemplateSet> set = given;
    if (!set) {
        // The storages, or the set in them, may still be absent; both cases end in the throw
        // below.
        const auto storages = App::ItemStorages();
        if (storages) set = storages->TemplateInteractions();
    }
    if (!set) throw std::logic_error("TemplateInteractions are not loaded");
    return set;
}

const Template& Find(const TemplateSet& set, std::int32_t id) {
    // Callers get a reference into the set, so they must keep the set alive while they use it.
    const Template* found = set.GetTemplate(id);
    if (!found) throw std::out_of_range("TemplateInteractions has no template " + std::to_string(id));
    return *found;
}

}  // namespace

std::int32_t TemplateVisualBase::Id() const {
    // The local shared_ptr owns the set until the return value has been read from the template.
    const auto set = SetOf(templates);
    return Find(*set, GetTemplateIndex()).Id();
}

Engine::Addressables::Sprite* TemplateVisualBase::Icon() const {
    const auto set = SetOf(templates);
    return Find(*set, GetTemplateIndex()).Icon().get();
}

std::string TemplateVisualBase::ButtonPrefabId() const {
    const auto set = SetOf(templates);
    return Find(*set, GetTemplateIndex()).ButtonPrefabId();
}

Core::Media::SoundId TemplateVisualBase::Sound() const {
    const auto set = SetOf(templates);
    return Find(*set, GetTemplateIndex()).Sound();
}

std::int32_t InteractionPriceTemplateVisual::GetTemplateIndex() const {
    if (!m_actor) throw std::logic_error("InteractionPriceTemplateVisual has no actor");
    std::shared_ptr<::Gameplay::Configuration::Actors::ActorInteractionPriceConfigContainer> price;
    // No price record is a normal case and means the default button; only a missing actor is an
    // error.
    if (!m_actor->ConfigContainer().TryGetConfigContainer(price) || !price) return m_defaultTemplate;
    // The order decides: a record with both a price and a skill shows the blood-price button.
    if (price->PriceConfig) return m_bloodPriceTemplate;
    if (price->SkillId) return m_skillPriceTemplate;
    return m_defaultTemplate;
}

}  // namespace Core::Gameplay::InteractionSystem
