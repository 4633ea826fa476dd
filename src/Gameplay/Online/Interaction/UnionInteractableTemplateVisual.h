#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Core/Gameplay/InteractionSystem/IInteractableVisual.h"

namespace Gameplay::Location {
class TemplateInteractions;
}

namespace Gameplay::Online {

class NetworkPlayer;

// The alliance button that a remote player of a room offers: the template for an available request when
// the unions service would let the local player ask him (same sect, alliances open, none yet), the other
// template otherwise. Decided at every read, so the button follows the unions service's answer. A template
// id the templates lack reads as an empty button (id 0, no icon, no asset). Main thread.
class UnionInteractableTemplateVisual final
    : public ::Core::Gameplay::InteractionSystem::IInteractableVisual {
public:
    // (vampire id, sect number of his look) -> whether an alliance request is available.
    using IsUnionRequestAvailable = std::function<bool(std::int64_t, int)>;

    UnionInteractableTemplateVisual(std::int32_t unionAvailableTemplate,
                                    std::int32_t unionUnavailableTemplate, const NetworkPlayer* networkPlayer,
                                    IsUnionRequestAvailable isAvailable,
                                    std::shared_ptr<const Location::TemplateInteractions> templates);

    // The world files' form: the two template ids and the player are set as fields (the player's reference
    // once the file's objects exist).
    UnionInteractableTemplateVisual(IsUnionRequestAvailable isAvailable,
                                    std::shared_ptr<const Location::TemplateInteractions> templates);
    void SetUnionAvailableTemplate(std::int32_t id) { m_unionAvailableTemplate = id; }
    void SetUnionUnavailableTemplate(std::int32_t id) { m_unionUnavailableTemplate = id; }
    void SetNetworkPlayer(const NetworkPlayer* player) { m_networkPlayer = player; }

    std::int32_t Id() const override;
    Engine::Addressables::Sprite* Icon() const override;
    std::string ButtonPrefabId() const override;
    ::Core::Media::SoundId Sound() const override;

    std::int32_t AvailableTemplate() const { return m_unionAvailableTemplate; }
    std::int32_t UnavailableTemplate() const { return m_unionUnavailableTemplate; }
    const NetworkPlayer* Player() const { return m_networkPlayer; }
    // The template id chosen now.
    std::int32_t GetTemplateIndex() const;

private:
    std::int32_t m_unionAvailableTemplate = 0;
    std::int32_t m_unionUnavailableTemplate = 0;
    const NetworkPlayer* m_networkPlayer = nullptr;
    IsUnionRequestAvailable _isUnionRequestAvailable;
    std::shared_ptr<const Location::TemplateInteractions> _templates;
};

}  // namespace Gameplay::Online
