/*
 * Plans who acts, in which order and on whom, by cutting a strategy round into steps where each
 * fighter with a skill at the step's index acts once. BuildStep is the core: it collects the uses
 * of both teams, picks targets, sorts them and only then hands out consecutive numbers.
 * CalculateTurn finds one use by its number, while the preview methods lay out whole rounds ahead
 * from the fighters' present state. The numbering relies on the sum of the fighters' skill counts
 * matching the uses that the steps of one round yield. Two scratch lists keep their storage
 * between calls, so CalculateTurn and FillPreviewStrategyTurns change the object.
 */
#include "Gameplay/NewBattle/Core/BattleTurnCalculator.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Format.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"

namespace Gameplay::NewBattle::Core {

using Battle::Skills::SkillTargetType;
using Strategies::BattleStrategyRoundTurnsData;

std::string TurnData::ToString() const {
    // Without a skill the text is the name followed by a single space.
    return SkillUser->Name() + " " + (Skill ? Skill->Data->Id().ToString() : std::string());
}

int TurnData::CompareTo(const TurnData& other) const {
    // Ranks by speed plus skill priority, unlike TurnDataComparer, which looks at mana cost;
    // SortStep uses the comparer, not this. The 64-bit sum keeps a large priority from
    // overflowing.
    auto key = [](const TurnData& t) {
        return static_cast<std::int64_t>(t.SkillUser->BattleCharacter().Speed) +
               (t.Skill ? t.Skill->Data->Priority() : 0u);
    };
    const auto a = key(*this), b = key(other);
    return a > b ? -1 : (a < b ? 1 : 0);
}

// A use that costs mana gets a bonus of 1000000 less its cost, so it normally comes before the
// free ones whatever their speed. Speed 120 with cost 30 gives 1000090 and beats a free skill at
// speed 200, whose key stays 200.
std::int32_t TurnDataComparer::Key(const TurnData& turn) {
    std::int32_t key = turn.SkillUser->BattleCharacter().Speed;
    if (turn.Skill) {
        const auto manaCost = turn.Skill->Data->ManaCost();
        // The sum is done unsigned because signed overflow would be undefined behaviour.
        if (manaCost != 0)
            key = static_cast<std::int32_t>(static_cast<std::uint32_t>(key) + 1000000u - manaCost);
    }
    return key;
}

// The larger key comes first, so -1 means x acts before y. A null entry sorts ahead of a real one,
// and the same pointer on both sides is equal, two nulls included.
int TurnDataComparer::Compare(const TurnData* x, const TurnData* y) const {
    if (x == y) return 0;
    if (!y) return 1;
    if (!x) return -1;
    const auto a = Key(*x), b = Key(*y);
    if (a > b) return -1;
    if (a < b) return 1;
    return 0;
}

BattleTurnCalculator::BattleTurnCalculator(TeamView playerTeam, TeamView enemyTeam)
    : _playerTeam(playerTeam), _enemyTeam(enemyTeam) {
    // One empty team is accepted; only two empty ones are refused.
    if (playerTeam.empty() && enemyTeam.empty())
        throw std::invalid_argument("BattleTurnCalculator: no fighters, so no largest strategy length");
    for (auto team : {playerTeam, enemyTeam})
        for (auto* actor : team) {
            // The longest strategy sets how many steps a round has; fighters with shorter ones sit
            // out the later steps.
            _maxStrategySize =
                std::max(_maxStrategySize, static_cast<int>(actor->BattleStrategy().Skills.size()));
            _totalSkills += static_cast<std::uint32_t>(actor->BattleSkills().size());
        }
    // Room for the largest step (every fighter acts), each use with room for a whole team of targets: the
    // lists are rebuilt for every use and preview without growing.
    for (auto* scratch : {&_scratch, &_previewScratch}) {
        scratch->resize(playerTeam.size() + enemyTeam.size());
        for (auto& turn : *scratch) turn.Targets.reserve(MaxTeamSize());
    }
}

std::uint32_t BattleTurnCalculator::StepCount(int index) const {
    std::uint32_t count = 0;
    // Must apply the same test as BuildStep, since CalculateTurn skips whole steps by this count
    // without building them.
    for (auto team : {_playerTeam, _enemyTeam})
        for (auto* actor : team)
            if (actor->BattleStrategy().GetSkill(static_cast<std::size_t>(index))) ++count;
    return count;
}

void BattleTurnCalculator::GetTargets(const Battle::Skills::ISkillData& skill, TeamView team,
                                      std::vector<IBattleActor*>& out) const {
    switch (skill.TargetType()) {
        case SkillTargetType::Single:
            // A single target is the first living fighter in team order. The assign calls replace
            // the old targets but keep the list's storage.
            out.assign(1, team[Utils::BattleUtils::GetIndexOfFirstAlive(team)]);
            return;
        case SkillTargetType::Multiple:
            // Takes the whole team without checking who is alive.
            out.assign(team.begin(), team.end());
            return;
    }
    throw std::out_of_range("Unexpected skill target type " +
                            std::to_string(static_cast<int>(skill.TargetType())));
}

std::vector<IBattleActor*> BattleTurnCalculator::GetTargets(const Battle::Skills::ISkillData& skill,
                                                            TeamView team) const {
    std::vector<IBattleActor*> targets;
    GetTargets(skill, team, targets);
    return targets;
}

void BattleTurnCalculator::BuildStep(int index, std::uint32_t& skillCounter, std::vector<TurnData>& turns,
                                     std::size_t& count) const {
    // The list is not cleared: entries from count onwards are leftovers of an earlier step and
    // must not be read.
    count = 0;
    auto add = [&](IBattleActor* actor, TeamView own, TeamView other) {
        const auto* skill = actor->BattleStrategy().GetSkill(static_cast<std::size_t>(index));
        if (!skill) return;
        // Grows only when the list has no entry left to reuse, as with the empty one from
        // GetStrategyTurns. The reference below is taken after this, because growth would
        // invalidate it.
        if (count == turns.size()) turns.emplace_back().Targets.reserve(MaxTeamSize());
        auto& turn = turns[count++];
        turn.SkillUser = actor;
        turn.SkillUserTeam = own;
        GetTargets(*(*skill)->Data, other, turn.Targets);
        turn.SkillTargetTeam = other;
        turn.Skill = *skill;
        turn.IsEquipmentTurn = false;
    };
    // Players are added before enemies, and this order is what the sort starts from when keys are
    // equal.
    for (auto* actor : _playerTeam) add(actor, _playerTeam, _enemyTeam);
    for (auto* actor : _enemyTeam) add(actor, _enemyTeam, _playerTeam);
    SortStep(turns, count);
    // Numbering follows the sort, so numbers rise in acting order. The caller's counter ends one
    // past the last number, ready for the next step.
    for (std::size_t i = 0; i < count; ++i) turns[i].SkillCounter = skillCounter++;
}

// The platform list sort for the sizes a step has: a compare-and-swap for two and three entries, insertion
// for four to sixteen; equal keys keep the order these leave.
void BattleTurnCalculator::SortStep(std::vector<TurnData>& turns, std::size_t count) const {
    auto swapIfGreater = [&](std::size_t i, std::size_t j) {
        if (_comparer.Compare(&turns[i], &turns[j]) > 0) std::swap(turns[i], turns[j]);
    };
    if (count < 2) return;
    if (count == 2) {
        swapIfGreater(0, 1);
        return;
    }
    // Three entries can change the order of equal keys: 5, 5, 9 becomes 9, 5, 5 with the two fives
    // exchanged. Replacing this with a stable sort would alter who acts first.
    if (count == 3) {
        swapIfGreater(0, 1);
        swapIfGreater(0, 2);
        swapIfGreater(1, 2);
        return;
    }
    if (count <= 16) {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            // Moving carries each target list's storage along, so the reserved room survives the
            // sort.
            TurnData t = std::move(turns[i + 1]);
            std::size_t j = i + 1;
            // The strict comparison stops at an equal key, which keeps tied uses in the order they
            // were added.
            while (j > 0 && _comparer.Compare(&t, &turns[j - 1]) < 0) {
                turns[j] = std::move(turns[j - 1]);
                --j;
            }
            turns[j] = std::move(t);
        }
        return;
    }
    std::stable_sort(turns.begin(), turns.begin() + static_cast<std::ptrdiff_t>(count),
                     [&](const TurnData& a, const TurnData& b) { return _comparer.Compare(&a, &b) < 0; });
}

std::vector<TurnData> BattleTurnCalculator::GetStrategyTurns(int index, std::uint32_t& skillCounter) const {
    std::vector<TurnData> turns;
    std::size_t count = 0;
    BuildStep(index, skillCounter, turns, count);
    turns.resize(count);
    return turns;
}

std::vector<TurnData> BattleTurnCalculator::GetAllStrategyTurns(std::uint32_t startSkillIndex) const {
    std::vector<TurnData> all;
    std::uint32_t counter = startSkillIndex;
    // The local counter runs through all steps, so numbers continue from one step to the next and
    // the caller's value stays unchanged.
    for (int index = 0; index < _maxStrategySize; ++index)
        for (auto& turn : GetStrategyTurns(index, counter)) all.push_back(std::move(turn));
    return all;
}

// Only the step that holds the number is built: the numbers of the earlier steps follow from their counts.
const TurnData& BattleTurnCalculator::CalculateTurn(std::uint32_t skillCounter) {
    if (_totalSkills != 0) {
        // Rounds down to the first number of the strategy round. With 6 skills in total, number 14
        // gives start 12 and offset 2; if step 0 holds 2 uses, offset becomes 0 and first 14, so
        // step 1 is built from 14 and its first entry is returned.
        const std::uint32_t start = _totalSkills * (skillCounter / _totalSkills);
        std::uint32_t offset = skillCounter - start;
        std::uint32_t first = start;
        for (int index = 0; index < _maxStrategySize; ++index) {
            const auto count = StepCount(index);
            if (offset < count) {
                std::size_t built = 0;
                BuildStep(index, first, _scratch, built);
                // The offset works as an index because BuildStep numbers the sorted entries
                // consecutively from first.
                return _scratch[offset];
            }
            offset -= count;
            first += count;
        }
    }
    // Reached when there are no skills at all, or when the steps hold fewer uses than the total
    // promises.
    throw std::runtime_error(Engine::Format("Failed to find turn [{0}]", skillCounter));
}

namespace {

// Writes one preview entry over a reused one; the skill is only reassigned when it changed.
void SetTurn(std::vector<Strategies::BattleStrategyTurnData>& turns, std::size_t i,
             const std::shared_ptr<const Battle::Skills::ISkillData>& skill, IBattleActor* user,
             std::uint32_t counter) {
    // Callers fill positions in rising order from 0, so i is at most the current size and one
    // append is enough.
    if (i == turns.size()) {
        turns.emplace_back(skill, user, counter, false);
        return;
    }
    auto& entry = turns[i];
    if (entry.Skill != skill) entry.Skill = skill;
    entry.SkillUser = user;
    // In a single entry RoundIndex holds the number of the use; the round's own number sits in the
    // enclosing round data.
    entry.RoundIndex = counter;
    entry.IsEquipment = false;
}

}  // namespace

void BattleTurnCalculator::FillRound(std::uint32_t strategyRound, std::uint32_t& skillIndex,
                                     BattleStrategyRoundTurnsData& out) {
    out.RoundIndex = strategyRound;
    std::size_t filled = 0;
    for (int step = 0; step < _maxStrategySize; ++step) {
        std::size_t count = 0;
        // Uses its own scratch list, so a preview leaves the turn returned by CalculateTurn
        // untouched.
        BuildStep(step, skillIndex, _previewScratch, count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& turn = _previewScratch[i];
            SetTurn(out.Turns, filled++, turn.Skill ? turn.Skill->Data : nullptr, turn.SkillUser,
                    turn.SkillCounter);
        }
    }
    // Cuts off what a longer earlier preview left behind.
    out.Turns.erase(out.Turns.begin() + static_cast<std::ptrdiff_t>(filled), out.Turns.end());
}

// Every previewed strategy round is planned from the same fighters' state, so each one repeats the first
// with its counters moved on by the uses of the rounds before it.
void BattleTurnCalculator::FillPreviewStrategyTurns(std::uint32_t strategyRound,
                                                    std::uint32_t startSkillUseIndex,
                                                    std::vector<BattleStrategyRoundTurnsData>& out) {
    // The preview starts at the beginning of the strategy round that holds the given use: with 6
    // skills, 14 becomes 12. The zero test avoids a division by zero.
    std::uint32_t skillIndex = _totalSkills == 0 ? 0 : _totalSkills * (startSkillUseIndex / _totalSkills);
    // Sized once before the reference to the first round is taken; resizing later could leave that
    // reference dangling.
    out.resize(MaxPreviewStrategies);
    const std::uint32_t firstCounter = skillIndex;
    FillRound(strategyRound, skillIndex, out[0]);
    const auto& first = out[0].Turns;
    // FillRound has advanced skillIndex, so the difference is the number of uses in one round.
    // With 6 uses, number 13 in the first round becomes 25 in the round at i = 2.
    const std::uint32_t uses = skillIndex - firstCounter;
    for (std::uint32_t i = 1; i < static_cast<std::uint32_t>(MaxPreviewStrategies); ++i) {
        auto& round = out[i];
        round.RoundIndex = strategyRound + i;
        for (std::size_t j = 0; j < first.size(); ++j)
            SetTurn(round.Turns, j, first[j].Skill, first[j].SkillUser, first[j].RoundIndex + i * uses);
        round.Turns.erase(round.Turns.begin() + static_cast<std::ptrdiff_t>(first.size()), round.Turns.end());
    }
}

std::vector<BattleStrategyRoundTurnsData> BattleTurnCalculator::GetPreviewStrategyTurns(
    std::uint32_t strategyRound, std::uint32_t startSkillUseIndex) const {
    std::vector<BattleStrategyRoundTurnsData> preview;
    // Filling writes to the scratch list, which a const method may not do, so a copy does the
    // work.
    auto copy = *this;
    copy.FillPreviewStrategyTurns(strategyRound, startSkillUseIndex, preview);
    return preview;
}

BattleStrategyRoundTurnsData BattleTurnCalculator::CalculateStrategyTurns(std::uint32_t strategyRound,
                                                                          std::uint32_t& round,
                                                                          std::uint32_t& skillIndex) const {
    BattleStrategyRoundTurnsData data;
    data.RoundIndex = strategyRound;
    for (int j = 0; j < _maxStrategySize; ++j) {
        // The round counter starts at 1 and wraps over the steps: with 3 steps and round 5 the
        // steps are 1, 2, 0 and round ends at 8. Both counters are left advanced, so a following
        // call carries on from there.
        const int step = static_cast<int>((round - 1) % static_cast<std::uint32_t>(_maxStrategySize));
        ++round;
        for (const auto& turn : GetStrategyTurns(step, skillIndex))
            data.Turns.emplace_back(turn.Skill ? turn.Skill->Data : nullptr, turn.SkillUser,
                                    turn.SkillCounter, false);
    }
    return data;
}

}  // namespace Gameplay::NewBattle::Core
