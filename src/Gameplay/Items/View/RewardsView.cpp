/*
 * Sorts a list of rewards into skill, equipment and other items and shows each group in its own
 * part of the view. Each pair first passes through the clan substitution, so sorting and counts
 * work on what the player's clan gets. The skill and equipment parts remember what they show, and
 * the info buttons read that to open a tooltip. Hiding a part forgets its subject, after which its
 * button does nothing.
 */
#include "Gameplay/Items/View/RewardsView.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Items/IRewardController.h"
#include "Gameplay/Items/View/ItemTooltip.h"

namespace Gameplay::Items::View {

namespace {

using ::Gameplay::GameplayFlow::TryGameplayService;

// The pair of the player's clan for a clan-specific reward: the first of its clan's rewards, its count
// multiplied by the pair's (saturated, not wrapped); the pair itself otherwise.
InventoryItemPair Substitute(const IRewardController* rewards, const InventoryItemPair& pair) {
    // Without a reward controller nothing can be resolved, so the pair is shown as given.
    if (rewards == nullptr) return pair;
    const auto found = rewards->TryGetSpecificReward(pair);
    // Two cases end here: an item that isn't clan-specific (no value) and a clan without an entry
    // (an empty list). The second check also protects front() below.
    if (!found || found->empty()) return pair;
    const auto& specific = *found;
    // Multiplied in 64 bits so that the product can't overflow before it is clamped: 5 per reward
    // times 3 gives 15, while 2,000,000 times 2,000 gives 4,000,000,000 and is cut to
    // 2,147,483,647.
    const auto product = static_cast<std::int64_t>(specific.front().Count()) * pair.Count();
    const auto count = std::clamp<std::int64_t>(product, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max());
    return {specific.front().Id(), static_cast<std::int32_t>(count)};
}

}  // namespace

void RewardsView::RewardViewPair::SetActive(bool active) const {
    if (auto* object = _rewardObject.Get()) object->SetActive(active);
    for (const auto& additional : _additionalObjects)
        if (auto* object = additional.Get()) object->SetActive(active);
}

// The count goes through _countFormat, so the layout decides what surrounds the number.
void RewardsView::RewardViewPair::SetCount(std::int32_t count) const {
    if (auto* text = _count.Get()) text->SetText(Engine::Format(_countFormat, count));
}

// Needs a non-null skill, since its visual and rarity are read without a check; ShowRewards calls
// it only with one.
void RewardsView::SkillRewardViewPair::Show(std::shared_ptr<const Battle::Skills::ISkillData> skill,
                                            std::int32_t count) {
    SetActive(true);
    _shownSkill = std::move(skill);
    if (auto* drawer = _skillDrawer.Get()) drawer->Bind(_shownSkill);
    if (auto* icon = _icon.Get()) {
        const auto* sprite = _shownSkill->Visual().Icon();
        // A skill without a sprite yields an empty name, and NamedSprite turns that into nullptr,
        // so the icon is bound to nothing instead of keeping the previous picture.
        icon->Bind(NamedSprite(sprite ? sprite->Name() : std::string()));
    }
    if (auto* handler = _colorsPresetHandler.Get()) {
        auto config = Core::App::GlobalConfig();
        auto skills = config ? config->GetConfigOfType<Battle::Skills::SkillsModuleConfig>() : nullptr;
        const auto* rarity = skills ? skills->GetSkillRarity(_shownSkill->Rarity()) : nullptr;
        // Without a config, a skills module or a matching rarity the handler isn't called, and the
        // colours stay as they were.
        if (rarity != nullptr) handler->ApplyValues(rarity->colorsPreset);
    }
    SetCount(count);
}

void RewardsView::SkillRewardViewPair::Hide() {
    SetActive(false);
    // Dropping the skill is also what disarms the info button, as ShowSkillInfo tests this field.
    _shownSkill = nullptr;
    if (auto* drawer = _skillDrawer.Get()) drawer->Clear();
}

// Needs a non-null equipment, as its icon is read without a check. Unlike a skill, it supplies its
// icon directly as a name, and no rarity colours are applied.
void RewardsView::EquipmentRewardViewPair::Show(std::shared_ptr<const Equipment::EquipmentData> equipment,
                                                std::int32_t count) {
    SetActive(true);
    _shownEquipment = std::move(equipment);
    if (auto* drawer = _equipmentDrawer.Get()) drawer->Bind(_shownEquipment);
    if (auto* icon = _icon.Get()) icon->Bind(NamedSprite(_shownEquipment->Icon()));
    SetCount(count);
}

void RewardsView::EquipmentRewardViewPair::Hide() {
    SetActive(false);
    _shownEquipment = nullptr;
    if (auto* drawer = _equipmentDrawer.Get()) drawer->Clear();
}

// Replaces whatever was shown before. For 5 of a currency, 2 of a skill and 1 of another currency,
// the list holds the two currencies, the first-item drawer shows the 5, the skill part shows 2 and
// the equipment part is hidden.
void RewardsView::ShowRewards(const std::vector<InventoryItemPair>& items) {
    // The list is a member refilled in place; without this the items of the previous call would
    // appear again.
    _currencyItems->clear();
    const auto rewards = TryGameplayService<IRewardController>();
    const auto skills = TryGameplayService<Lobby::Skills::ISkillsManager>();
    const auto equipments = TryGameplayService<Equipment::IEquipmentManager>();

    std::shared_ptr<const Battle::Skills::ISkillData> skillReward;
    std::int32_t skillCount = 0;
    std::shared_ptr<const Equipment::EquipmentData> equipmentReward;
    std::int32_t equipmentCount = 0;
    for (const auto& item : items) {
        const InventoryItemPair pair = Substitute(rewards.get(), item);
        auto skill = skills ? skills->TryGetSkillFromItem(pair) : nullptr;
        // Equipment is asked for only when the pair is no skill, so a skill takes precedence. A
        // missing manager counts as no match, and the pair then ends up among the other items.
        std::shared_ptr<const Equipment::EquipmentData> equipment =
            !skill && equipments ? equipments->TryGetEquipmentFromItem(pair.Id()) : nullptr;
        if (skill) {
            // There is one place for a skill and one for equipment: a later match replaces an
            // earlier one together with its count, and counts aren't added up.
            skillReward = std::move(skill);
            skillCount = pair.Count();
        } else if (equipment) {
            equipmentReward = std::move(equipment);
            equipmentCount = pair.Count();
        } else {
            _currencyItems->push_back(std::make_shared<InventoryItemPair>(pair));
        }
    }

    if (auto* collection = _itemsCollection.Get()) {
        collection->Clear();
        collection->Bind(_currencyItems);
    }
    if (auto* group = _firstItemGroup.Get()) group->SetActive(!_currencyItems->empty());
    if (auto* drawer = _firstItemDrawer.Get()) {
        // The front element exists only in a non-empty list, so an empty one clears the drawer
        // instead.
        if (_currencyItems->empty()) {
            drawer->Clear();
        } else {
            drawer->Bind(_currencyItems->front());
        }
    }
    if (skillReward) {
        _skillRewardView.Show(std::move(skillReward), skillCount);
    } else {
        _skillRewardView.Hide();
    }
    if (equipmentReward) {
        _equipmentRewardViewPair.Show(std::move(equipmentReward), equipmentCount);
    } else {
        _equipmentRewardViewPair.Hide();
    }
}

// Empties the screen parts but leaves _currencyItems filled; the next ShowRewards clears it.
void RewardsView::HideRewards() {
    if (auto* group = _firstItemGroup.Get()) group->SetActive(false);
    if (auto* drawer = _firstItemDrawer.Get()) drawer->Clear();
    if (auto* collection = _itemsCollection.Get()) collection->Clear();
    _skillRewardView.Hide();
    _equipmentRewardViewPair.Hide();
}

void RewardsView::OnEnable() {
    // The actions are stored in members so that OnDisable can remove the very listeners added
    // here. They look up the shown skill or equipment at the click, so rewards may change while
    // the view is enabled.
    _onSkillInfo = Engine::Action<>([this] { ShowSkillInfo(); });
    _onEquipmentInfo = Engine::Action<>([this] { ShowEquipmentInfo(); });
    if (auto* button = _skillRewardView._rewardInfoButton.Get()) button->OnClick().AddListener(_onSkillInfo);
    if (auto* button = _equipmentRewardViewPair._rewardInfoButton.Get())
        button->OnClick().AddListener(_onEquipmentInfo);
}

void RewardsView::OnDisable() {
    if (auto* button = _skillRewardView._rewardInfoButton.Get())
        button->OnClick().RemoveListener(_onSkillInfo);
    if (auto* button = _equipmentRewardViewPair._rewardInfoButton.Get())
        button->OnClick().RemoveListener(_onEquipmentInfo);
}

void RewardsView::ShowSkillInfo() const {
    // The button may be visible with nothing shown behind it, so the subject is tested before a
    // tooltip is opened.
    if (_skillRewardView._shownSkill)
        ShowInfoTooltip(_skillRewardView._rewardInfoButton.Get(), _skillRewardView._shownSkill);
}

void RewardsView::ShowEquipmentInfo() const {
    if (_equipmentRewardViewPair._shownEquipment)
        ShowInfoTooltip(_equipmentRewardViewPair._rewardInfoButton.Get(),
                        _equipmentRewardViewPair._shownEquipment);
}

}  // namespace Gameplay::Items::View
