/*
 * Holds the choices of a test battle's setup and keeps them between runs as a JSON text in the
 * player preferences. The constructor lists the enemies and loads the saved record; the Select
 * methods and OnNeedToSaveStrategies change one part, refresh, and write the whole record again.
 * Choices are held as indices into Strategies and EnemyIds, and MakeStartData turns them into
 * strategies and enemy ids when a battle starts. The strategy editor works on the same strategy
 * objects but on its own list, which comes back through OnNeedToSaveStrategies.
 */
#include "Gameplay/TestBattle/TestBattleStartPopupViewModel.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "Engine/PlayerPrefs.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/TestBattle/TestBattleStrategyPopupViewModel.h"
#include "Gameplay/TestBattle/UI/TestBattleStrategyPopup.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::TestBattle {

using Json = nlohmann::ordered_json;
using GameShared::Config::DeckType;
using NewBattle::Core::Strategies::BattleStrategyData;

// The member names have to match those FromJson reads. ordered_json keeps them in the order they
// are inserted, where plain nlohmann::json would sort them by name.
std::string TestBattleSaveData::ToJson() const {
    Json strategies = Json::array();
    for (const auto& strategy : Strategies) {
        Json skills = Json::array();
        for (const auto& id : strategy.Skills)
            skills.push_back(Json{{"StaticId", id.StaticId}, {"Level", id.Level}});
        strategies.push_back(
            Json{{"Name", strategy.Name}, {"DeckType", strategy.DeckType}, {"Skills", skills}});
    }
    Json record{{"PlayerSelectedStrategies", PlayerSelectedStrategies},
                {"EnemySelectedStrategies", EnemySelectedStrategies},
                {"EnemyStaticIds", EnemyStaticIds},
                {"Strategies", strategies}};
    return record.dump();
}

// The three index arrays are required: at() throws when one is absent, and the catch turns the
// JSON library's errors into std::invalid_argument. A missing or null Strategies is accepted and
// leaves the list empty, which CreateStrategies answers with the default strategy.
TestBattleSaveData TestBattleSaveData::FromJson(const std::string& text) {
    try {
        const auto json = Json::parse(text);
        TestBattleSaveData record;
        json.at("PlayerSelectedStrategies").get_to(record.PlayerSelectedStrategies);
        json.at("EnemySelectedStrategies").get_to(record.EnemySelectedStrategies);
        json.at("EnemyStaticIds").get_to(record.EnemyStaticIds);
        if (const auto it = json.find("Strategies"); it != json.end() && !it->is_null())
            for (const auto& saved : *it) {
                BattleStrategySaveData strategy;
                saved.at("Name").get_to(strategy.Name);
                saved.at("DeckType").get_to(strategy.DeckType);
                if (const auto skills = saved.find("Skills"); skills != saved.end() && !skills->is_null())
                    for (const auto& id : *skills)
                        strategy.Skills.emplace_back(id.at("StaticId").get<std::string>(),
                                                     id.at("Level").get<std::int32_t>());
                record.Strategies.push_back(std::move(strategy));
            }
        return record;
    } catch (const Json::exception& e) {
        throw std::invalid_argument(std::string("TestBattleSaveData: not a saved test battle record: ") +
                                    e.what());
    }
}

TestBattleStartPopupViewModel::TestBattleStartPopupViewModel(
    std::shared_ptr<const GameShared::Static::Statics> statics, StartCallback onBattleStartClicked,
    std::shared_ptr<::UI::uGUIManager::UIManager> uiManager)
    : BasePopupViewModel(nullptr),
      _statics(std::move(statics)),
      _onBattleStartClicked(std::move(onBattleStartClicked)),
      _uiManager(std::move(uiManager)) {
    if (!_statics) throw std::invalid_argument("TestBattleStartPopupViewModel needs the static data");
    // The empty id takes index 0, so choosing 0 means an empty slot, and the enemy at position n
    // of the static data, counted from 0, has index n + 1.
    EnemyIds.emplace_back();
    for (const auto& enemy : _statics->GetAll<GameShared::Static::Location::EnemyStatic>())
        EnemyIds.push_back(enemy->StaticId);
    LoadSavedData();
}

void TestBattleStartPopupViewModel::SelectPlayerStrategy(std::vector<int> selected) {
    PlayerSelectedStrategies = std::move(selected);
    Refresh();
    SaveData();
}

void TestBattleStartPopupViewModel::SelectEnemyStrategy(std::vector<int> selected) {
    EnemySelectedStrategies = std::move(selected);
    Refresh();
    SaveData();
}

void TestBattleStartPopupViewModel::SelectEnemyStaticId(std::vector<int> selected) {
    EnemyStaticIds = std::move(selected);
    Refresh();
    SaveData();
}

TestBattleStartData TestBattleStartPopupViewModel::MakeStartData(bool autoBattle, int autoBattleCount) const {
    auto at = [](const auto& list, int index, const char* what) -> const auto& {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw std::out_of_range(std::string("TestBattleStartPopupViewModel: no ") + what + " at index " +
                                    std::to_string(index));
        return list[static_cast<std::size_t>(index)];
    };
    TestBattleStartData data;
    // Shared pointers are copied here, not strategies, so the start data refers to the same
    // objects the popup holds.
    for (int index : PlayerSelectedStrategies)
        data.PlayerStrategies.push_back(at(Strategies, index, "strategy"));
    // The choice {1, 0, 0} gives the first enemy's id followed by two empty strings.
    for (int index : EnemyStaticIds) data.EnemyStaticIds.push_back(at(EnemyIds, index, "enemy"));
    for (int index : EnemySelectedStrategies)
        data.EnemyStrategies.push_back(at(Strategies, index, "strategy"));
    data.AutoBattle = autoBattle;
    data.AutoBattleCount = autoBattleCount;
    return data;
}

void TestBattleStartPopupViewModel::ProcessClickStartBattle(bool autoBattle, int autoBattleCount) {
    // Has to stay ahead of the close: MakeStartData can throw, and the popup is then still open
    // with its choices.
    auto data = MakeStartData(autoBattle, autoBattleCount);
    ProcessClickClose();
    if (_onBattleStartClicked) _onBattleStartClicked(data);
}

void TestBattleStartPopupViewModel::ProcessClickStartBattle(bool autoBattle,
                                                            const std::string& autoBattleCountText) {
    const char* first = autoBattleCountText.data();
    const char* last = first + autoBattleCountText.size();
    // from_chars takes no leading plus, so one is skipped here. "+12" gives 12, while a lone "+"
    // leaves nothing to read and is refused below.
    if (first != last && *first == '+') ++first;
    int count = 0;
    const auto [end, error] = std::from_chars(first, last, count);
    // The test of end refuses text after the number, as in "12x". A number too large for int sets
    // error and is refused as well.
    if (first == last || error != std::errc() || end != last)
        throw std::invalid_argument("TestBattleStartPopupViewModel: the battle count \"" +
                                    autoBattleCountText + "\" is not a decimal integer");
    ProcessClickStartBattle(autoBattle, count);
}

// The popup has to be owned by a shared_ptr. Otherwise weak_from_this gives an empty pointer and
// the editor's list is dropped when it comes back.
void TestBattleStartPopupViewModel::ProcessClickOpenStrategies() {
    if (!_uiManager)
        throw std::logic_error("TestBattleStartPopupViewModel: no screen manager to show the editor");
    std::vector<TestBattleStrategyPopupViewModel::SkillPtr> skills;
    for (const auto& skill : _statics->GetAll<GameShared::Static::Core::SkillStatic>())
        skills.push_back(std::make_shared<Battle::Skills::StaticSkillData>(skill));
    const std::vector<std::uint32_t> earnRatioLimits{0, 1, 2, 3, 4};
    // The editor hands its list back to this popup when it closes, if the popup is still there.
    std::weak_ptr<TestBattleStartPopupViewModel> weak = weak_from_this();
    // The editor gets a copy of the list, but the strategy objects in it are shared. A skill added
    // there is in this popup's strategy at once, while strategies added or removed there arrive
    // only through the callback. The values 100, 100 and 5 are the mana limit, the speed limit and
    // the slot count, and the same earn ratio limits serve both deck types.
    auto editor = std::make_shared<TestBattleStrategyPopupViewModel>(
        std::move(skills), Strategies, 100, 100, 5, earnRatioLimits, earnRatioLimits,
        [weak](std::vector<StrategyPtr> strategies) {
            if (auto live = weak.lock()) live->OnNeedToSaveStrategies(std::move(strategies));
        });
    _uiManager->ViewShow<TestBattleStrategyPopupView, TestBattleStrategyPopupViewModel>(
        TestBattleStrategyPopupViewModel::ViewId, std::move(editor));
}

// The selections keep their numbers and now index the new list; MakeStartData checks their range
// when a battle starts.
void TestBattleStartPopupViewModel::OnNeedToSaveStrategies(std::vector<StrategyPtr> strategies) {
    Strategies = std::move(strategies);
    Refresh();
    SaveData();
}

void TestBattleStartPopupViewModel::LoadSavedData() {
    const auto text = Engine::PlayerPrefs::GetString(SaveStringName);
    // With nothing saved, every slot uses the one default strategy, the first enemy slot gets the
    // first enemy, and the other two stay empty.
    if (text.empty()) {
        PlayerSelectedStrategies = {0};
        EnemySelectedStrategies = {0, 0, 0};
        EnemyStaticIds = {1, 0, 0};
        Strategies = CreateDefaultStrategies();
        return;
    }
    const auto record = TestBattleSaveData::FromJson(text);
    // FromJson and CreateStrategies both finish before a field is assigned, so a throw from either
    // leaves the fields as they were.
    Strategies = CreateStrategies(record);
    PlayerSelectedStrategies = record.PlayerSelectedStrategies;
    EnemySelectedStrategies = record.EnemySelectedStrategies;
    EnemyStaticIds = record.EnemyStaticIds;
}

// Skills are saved by id alone. CreateStrategies looks the rest up in the static data, so a loaded
// strategy follows changes to that data.
void TestBattleStartPopupViewModel::SaveData() const {
    TestBattleSaveData record;
    record.PlayerSelectedStrategies = PlayerSelectedStrategies;
    record.EnemySelectedStrategies = EnemySelectedStrategies;
    record.EnemyStaticIds = EnemyStaticIds;
    for (const auto& strategy : Strategies) {
        BattleStrategySaveData saved;
        saved.Name = strategy->Name;
        saved.DeckType = static_cast<int>(strategy->DeckType);
        for (const auto& skill : strategy->Skills()) saved.Skills.push_back(skill->Id());
        record.Strategies.push_back(std::move(saved));
    }
    Engine::PlayerPrefs::SetString(SaveStringName, record.ToJson());
}

std::vector<TestBattleStartPopupViewModel::StrategyPtr>
TestBattleStartPopupViewModel::CreateDefaultStrategies() {
    return {std::make_shared<BattleStrategyData>("Strategy 1", DeckType::Pve)};
}

std::vector<TestBattleStartPopupViewModel::StrategyPtr> TestBattleStartPopupViewModel::CreateStrategies(
    const TestBattleSaveData& record) const {
    if (record.Strategies.empty()) return CreateDefaultStrategies();
    std::vector<StrategyPtr> strategies;
    for (const auto& saved : record.Strategies) {
        std::vector<BattleStrategyData::SkillPtr> skills;
        for (const auto& id : saved.Skills)
            skills.push_back(std::make_shared<Battle::Skills::StaticSkillData>(
                _statics->Get<GameShared::Static::Core::SkillStatic>(id)));
        // The deck type was saved as the enum's number and is cast straight back, so renumbering
        // DeckType would change the meaning of saved records.
        strategies.push_back(std::make_shared<BattleStrategyData>(saved.Name, std::move(skills),
                                                                  static_cast<DeckType>(saved.DeckType)));
    }
    return strategies;
}

}  // namespace Gameplay::TestBattle

#endif
