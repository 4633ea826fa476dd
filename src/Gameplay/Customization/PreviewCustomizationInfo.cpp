/*
 * Wraps a look and answers some questions differently, forwarding the rest to it. A notice from
 * the wrapped look runs the callback its wrapper gave at construction: the try-on rebuilds its
 * equipment list and then raises its own event, the fixed level raises its event directly. The
 * try-on keeps a ready list, while the fixed level works out its equipment on every call.
 */
#include "Gameplay/Customization/PreviewCustomizationInfo.h"

#include <stdexcept>
#include <utility>

#include "Engine/Format.h"
#include "Gameplay/Customization/CustomizationController.h"

namespace Gameplay::Customization {

using GameShared::Config::IdLevel;

namespace {

// Gives the mode a name for the error text; the last return covers a value outside the
// enumerators.
const char* ModeName(FixedLevelCustomizationInfo::EquipmentMode mode) {
    switch (mode) {
        case FixedLevelCustomizationInfo::EquipmentMode::Default:
            return "Default";
        case FixedLevelCustomizationInfo::EquipmentMode::Clan:
            return "Clan";
        case FixedLevelCustomizationInfo::EquipmentMode::Sect:
            return "Sect";
        case FixedLevelCustomizationInfo::EquipmentMode::Preview:
            return "Preview";
    }
    return "Unknown";
}

}  // namespace

WrappedCustomizationInfo::WrappedCustomizationInfo(
    std::shared_ptr<Player::ICustomizationInfo> customizationInfo, std::function<void()> onWrappedChange)
    : _customizationInfo(std::move(customizationInfo)) {
    // The wrapped look must not be null, but it may have no change event, in which case nothing is
    // relayed.
    if (auto* changed = _customizationInfo->OnCustomizationChanged())
        _relay = changed->Subscribe(std::move(onWrappedChange));
}

// ---- the try-on ----

EquipmentPreviewCustomizationInfo::EquipmentPreviewCustomizationInfo(
    std::shared_ptr<Player::ICustomizationInfo> customizationInfo, SlotOf slotOf)
    : WrappedCustomizationInfo(std::move(customizationInfo), [this] { RefreshEquipment(); }),
      _slotOf(std::move(slotOf)) {
    // Nothing is tried on yet, so the worn pieces are copied as they are and no notice is raised.
    _equipments = _customizationInfo->LookEquipment();
}

void EquipmentPreviewCustomizationInfo::SetPreviewEquipment(std::optional<IdLevel> equipment) {
    _previewEquipment = std::move(equipment);
    RefreshEquipment();
}

void EquipmentPreviewCustomizationInfo::RefreshEquipment() {
    std::vector<IdLevel> shown;
    bool replaced = false;
    const std::string previewSlot =
        _previewEquipment && _slotOf ? _slotOf(*_previewEquipment) : std::string();
    for (const auto& piece : _customizationInfo->LookEquipment()) {
        // With A (head), B (hand) and C (hand) worn, trying D (hand) shows A, D, C: the replaced
        // flag leaves C alone. Without a slot function nothing matches and D goes to the end.
        if (_previewEquipment && !replaced && _slotOf && _slotOf(piece) == previewSlot) {
            shown.push_back(*_previewEquipment);
            replaced = true;
        } else {
            shown.push_back(piece);
        }
    }
    if (_previewEquipment && !replaced) shown.push_back(*_previewEquipment);
    _equipments = std::move(shown);
    _changed.Invoke();
}

void EquipmentPreviewCustomizationInfo::SetPreviewEmote(std::optional<PreviewEmoteLook> config) {
    _previewEmote = std::move(config);
    if (_previewEmote) {
        // The entity id picks the sound. With three sounds, ids 0 to 2 choose one and -1 or 3
        // gives None; a look that has no entity id counts as 0. The sound is set before the id and
        // the notice, so whoever reacts to either reads the matching sound.
        const auto* observed = _customizationInfo->Observed().entityId;
        const int entityId = observed ? observed->Value() : 0;
        const auto& sounds = _previewEmote->previewSounds;
        _emoteSound = entityId >= 0 && entityId < static_cast<int>(sounds.size())
                          ? sounds[static_cast<std::size_t>(entityId)]
                          : ::Core::Media::SoundId::None;
        _emoteId.SetValue(_previewEmote->animation);
    } else {
        _emoteSound = ::Core::Media::SoundId::None;
        _emoteId.SetValue(0);
    }
    _changed.Invoke();
}

Player::ICustomizationInfo::ObservedValues EquipmentPreviewCustomizationInfo::Observed() {
    auto observed = _customizationInfo->Observed();
    // Points at this object's own member, so the returned values must not be used after this
    // object is gone.
    observed.emoteId = &_emoteId;
    return observed;
}

// ---- the fixed level ----

FixedLevelCustomizationInfo::FixedLevelCustomizationInfo(
    std::shared_ptr<Player::ICustomizationInfo> customizationInfo, int level, EquipmentMode equipment,
    ClanEquipmentOf clanEquipment)
    : WrappedCustomizationInfo(std::move(customizationInfo), [this] { _changed.Invoke(); }),
      Level("Level", level),
      _equipment(equipment),
      _clanEquipment(std::move(clanEquipment)) {}

std::vector<IdLevel> FixedLevelCustomizationInfo::GetEquipment() const {
    switch (_equipment) {
        case EquipmentMode::Default:
            return _customizationInfo->LookEquipment();
        case EquipmentMode::Clan:
        case EquipmentMode::Sect: {
            // Read on each call, so a changed clan id shows at the next one; a look without a clan
            // id asks for table 0.
            const auto* clan = _customizationInfo->Observed().clanId;
            const auto& table = _clanEquipment(clan ? clan->Value() : 0);
            return _equipment == EquipmentMode::Clan ? table.ClanStage : table.SectStage;
        }
        default:
            throw std::out_of_range(Engine::Format("Unknown equipment type: {0}", ModeName(_equipment)));
    }
}

Player::ICustomizationInfo::ObservedValues FixedLevelCustomizationInfo::Observed() {
    auto observed = _customizationInfo->Observed();
    // The same observable backs LookLevel, so both ways of reading the level agree.
    observed.level = &Level;
    return observed;
}

}  // namespace Gameplay::Customization
