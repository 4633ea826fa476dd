#include "Gameplay/Online/Interaction/UnionInteractableTemplateVisual.h"

#include <utility>

#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Location/TemplateInteractions.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/Room.h"

namespace Gameplay::Online {

// The player is held as a plain pointer and not owned: it has to outlive this visual or be cleared
// with SetNetworkPlayer.
UnionInteractableTemplateVisual::UnionInteractableTemplateVisual(
    std::int32_t unionAvailableTemplate, std::int32_t unionUnavailableTemplate,
    const NetworkPlayer* networkPlayer, IsUnionRequestAvailable isAvailable,
    std::shared_ptr<const Location::TemplateInteractions> templates)
    : m_unionAvailableTemplate(unionAvailableTemplate),
      m_unionUnavailableTemplate(unionUnavailableTemplate),
      m_networkPlayer(networkPlayer),
      _isUnionRequestAvailable(std::move(isAvailable)),
      _templates(std::move(templates)) {}

// Until the setters have run, both ids are 0 and there is no player, so template 0 is the one
// looked up.
UnionInteractableTemplateVisual::UnionInteractableTemplateVisual(
    IsUnionRequestAvailable isAvailable, std::shared_ptr<const Location::TemplateInteractions> templates)
    : UnionInteractableTemplateVisual(0, 0, nullptr, std::move(isAvailable), std::move(templates)) {}

std::int32_t UnionInteractableTemplateVisual::GetTemplateIndex() const {
    const auto* player = m_networkPlayer ? m_networkPlayer->GetRoomPlayer().get() : nullptr;
    // Without a player, his room data or a callback the request counts as unavailable, which also
    // keeps an empty std::function from being called and throwing.
    if (!player || !_isUnionRequestAvailable) return m_unionUnavailableTemplate;
    const auto* look = dynamic_cast<const Customization::CustomizationInfo*>(player->CustomizationInfo.get());
    // A look of another type, or none, is passed on as sect 0; the callback still decides.
    const int sectId = look ? look->SectId() : 0;
    return _isUnionRequestAvailable(player->RivuruvId, sectId) ? m_unionAvailableTemplate
                                                               : m_unionUnavailableTemplate;
}

namespace {

const Location::TemplateInteractions::InteractionTemplate& Chosen(
    const std::shared_ptr<const Location::TemplateInteractions>& templates, std::int32_t id) {
    // Static because a reference to it is returned; a local object would be gone by the time the
    // getter reads it.
    static const Location::TemplateInteractions::InteractionTemplate none(0, nullptr, "",
                                                                          ::Core::Media::SoundId::None);
    const auto* found = templates ? templates->GetTemplate(id) : nullptr;
    return found ? *found : none;
}

}  // namespace

std::int32_t UnionInteractableTemplateVisual::Id() const {
    return Chosen(_templates, GetTemplateIndex()).Id();
}

Engine::Addressables::Sprite* UnionInteractableTemplateVisual::Icon() const {
    // The caller gets a plain pointer without ownership, null for the empty template.
    return Chosen(_templates, GetTemplateIndex()).Icon().get();
}

std::string UnionInteractableTemplateVisual::ButtonPrefabId() const {
    return Chosen(_templates, GetTemplateIndex()).ButtonPrefabId();
}

::Core::Media::SoundId UnionInteractableTemplateVisual::Sound() const {
    return Chosen(_templates, GetTemplateIndex()).Sound();
}

}  // namespace Gameplay::Online
