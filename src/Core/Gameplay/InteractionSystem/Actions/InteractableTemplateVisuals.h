#pragma once

// The interact buttons drawn from the interaction templates of the item storages. The template is looked up
// on every read (nothing is cached); an id that no template has throws std::out_of_range naming it.

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Gameplay/InteractionSystem/IInteractableVisual.h"

namespace Gameplay::Location {
class TemplateInteractions;
}
namespace Core::Gameplay::ActorSystem {
class IActor;
}

namespace Core::Gameplay::InteractionSystem {

// Reads one template of a set; the item storages' set unless a test gives one.
class TemplateVisualBase : public IInteractableVisual {
public:
    std::int32_t Id() const override;
    Engine::Addressables::Sprite* Icon() const override;
    std::string ButtonPrefabId() const override;
    Core::Media::SoundId Sound() const override;

    std::shared_ptr<const ::Gameplay::Location::TemplateInteractions> templates;

protected:
    virtual std::int32_t GetTemplateIndex() const = 0;
};

// The button of one template.
class InteractableTemplateVisual final : public TemplateVisualBase {
public:
    std::int32_t m_template = 0;

protected:
    std::int32_t GetTemplateIndex() const override { return m_template; }
};

// The button of an actor whose interaction has a price: the blood-price template when its price record has
// a price, else the skill-price template when it names a skill, else (also without a price record) the
// default template.
class InteractionPriceTemplateVisual final : public TemplateVisualBase {
public:
    std::int32_t m_defaultTemplate = 0;
    std::int32_t m_skillPriceTemplate = 0;
    std::int32_t m_bloodPriceTemplate = 0;
    ActorSystem::IActor* m_actor = nullptr;

protected:
    std::int32_t GetTemplateIndex() const override;
};

}  // namespace Core::Gameplay::InteractionSystem
