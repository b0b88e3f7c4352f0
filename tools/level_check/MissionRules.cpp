/*
 * Works out how often a ground lets the player earn a mission and compares that with what the
 * catalogue asks. The count takes one of several routes: fixed answers, banana totals, actors that
 * report the mission directly, or actors credited through their missionType. Kills and smashes
 * count only when a pick-up that allows smashing lies shortly before the actor. The same credit
 * rules serve the check of single actors, so a change to them affects both. Separate passes flag
 * empty banana bunches and rides placed before their introduction.
 */
#include "tools/level_check/MissionRules.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "core/MissonOnGameModel.h"
#include "world/Enemy.h"
#include "world/Obstacle.h"

namespace vp::tools {
namespace {

// Indexed by the numeric value of ItemType, so the order must follow the enum; a value outside the
// table prints as "?".
constexpr std::array<const char*, 18> kItemNames{
    "Skateboard",  "FlyingCarpet", "Rhino", "Bird",     "Apple",   "Magnet", "Revival",   "Protect", "Banana",
    "BananaBunch", "Key",          "BOX",   "X2Banana", "Jetpack", "Boar",   "Parachute", "Pogo",    "None"};
// The same holds here for MISSION_REWARD.
constexpr std::array<const char*, 5> kRewardNames{"Banana", "X2Banana", "Magnet", "Protect", "Reborn"};

std::string Name(ItemType t) {
  auto i = static_cast<size_t>(t);
  return i < kItemNames.size() ? kItemNames[i] : "?";
}
std::string Name(MISSION_REWARD r) {
  auto i = static_cast<size_t>(r);
  return i < kRewardNames.size() ? kRewardNames[i] : "?";
}

// A mission reported directly by one kind of pick-up, obstacle or enemy (one report each). The
// enemies report it from Explode, that is only when the monkey smashes them.
struct Direct {
  // DirectSource sets exactly one of these for each mission it knows, and Available relies on that
  // to choose both the count and its description.
  std::optional<ItemType> item;
  std::optional<ObstacleType> obstacle;
  std::optional<EnemyType> enemy;
};

// Nullopt means that no single kind reports the mission, so Available falls back to the
// missionType of placed actors. Types it answers itself, such as CollectBanana, never get here.
std::optional<Direct> DirectSource(MISSION_TYPE t) {
  using M = MISSION_TYPE;
  switch (t) {
    case M::CollectBox:
      return Direct{ItemType::BOX, {}, {}};
    case M::CollectBananaBunch:
      return Direct{ItemType::BananaBunch, {}, {}};
    case M::Use_X2Banana:
      return Direct{ItemType::X2Banana, {}, {}};
    case M::Use_Magnet:
      return Direct{ItemType::Magnet, {}, {}};
    case M::Use_Protect:
      return Direct{ItemType::Protect, {}, {}};
    case M::Destroy_Chestnut:
      return Direct{{}, ObstacleType::Chestnut, {}};
    // Some missions carry another name than their obstacle, as with Teeter and Vines or
    // JumpOn_Mushroom and Springs, so the pairs must be listed by hand.
    case M::Teeter:
      return Direct{{}, ObstacleType::Vines, {}};
    case M::JumpOn_Hippo:
      return Direct{{}, ObstacleType::Hippo, {}};
    case M::JumpOn_Pad:
      return Direct{{}, ObstacleType::JumpPad, {}};
    case M::JumpOn_Turle:
      return Direct{{}, ObstacleType::Turtle, {}};
    case M::JumpOn_Mushroom:
      return Direct{{}, ObstacleType::Springs, {}};
    case M::SlowBy_WoodBox:
      return Direct{{}, ObstacleType::WoodBox, {}};
    case M::SlowBy_Spiderweb:
      return Direct{{}, ObstacleType::Spiderweb, {}};
    case M::Kill_Spider:
      return Direct{{}, {}, EnemyType::Spider};
    case M::Kill_Mole:
      return Direct{{}, {}, EnemyType::Mole};
    case M::Kill_Native:
      return Direct{{}, {}, EnemyType::Native};
    case M::Kill_Frog:
      return Direct{{}, {}, EnemyType::Frog};
    case M::Kill_Fish:
      return Direct{{}, {}, EnemyType::Fish};
    default:
      return std::nullopt;
  }
}

// How a placed actor's missionType is credited, by the game's own handlers: a bush when it slows
// the monkey, a wood box when it bursts on contact; the hard and hazardous kinds, gorillas and
// rolling stones only when the monkey smashes them (Explode); every other kind never.
enum class Credit { Never, OnContact, WhenSmashed };

Credit CreditOf(const PlacedObject& o) {
  // An object with an obstacle is settled here, as every case returns; its enemy kind is looked at
  // only when it has no obstacle.
  if (o.obstacle) switch (*o.obstacle) {
      case ObstacleType::Bush:
      case ObstacleType::WoodBox:
        return Credit::OnContact;
      case ObstacleType::Rock:
      case ObstacleType::StoneColumn:
      case ObstacleType::Cliff:
      case ObstacleType::TreeMonster:
      case ObstacleType::Trap:
        return Credit::WhenSmashed;
      default:
        return Credit::Never;
    }
  if (o.enemy && (*o.enemy == EnemyType::Gorilla || *o.enemy == EnemyType::RollingStone))
    return Credit::WhenSmashed;
  return Credit::Never;
}

// The pick-ups after which Available counts smashes. Protect is the shield, the others are rides;
// Jetpack, Parachute and Pogo do not open a smashing stretch.
bool Smashing(ItemType t) {
  return t == ItemType::Protect || t == ItemType::Skateboard || t == ItemType::FlyingCarpet ||
         t == ItemType::Rhino || t == ItemType::Boar;
}

// Nullopt means the item has no first level and may be placed anywhere.
std::optional<int> IntroductionLevel(ItemType t) {
  switch (t) {
    case ItemType::Boar:
      return 2;
    case ItemType::Jetpack:
      return 3;
    case ItemType::Skateboard:
      return 6;
    case ItemType::FlyingCarpet:
      return 10;
    case ItemType::Parachute:
      return 13;
    case ItemType::Rhino:
      return 15;
    case ItemType::Pogo:
      return 19;
    default:
      return std::nullopt;
  }
}

// Bananas one bunch spreads: three copies of its banana template, each worth what the template's
// own item gives (a banana 1, anything else 0).
int BunchBananas(const PlacedObject& bunch) {
  // Kept between calls, so a template's prefab is built once however many bunches name it. A
  // template that does not exist is remembered as 0.
  static std::map<std::string, int> perTemplate;
  if (bunch.bananaTemplate.empty()) return 0;
  auto it = perTemplate.find(bunch.bananaTemplate);
  if (it == perTemplate.end()) {
    auto t = GroundMap::PrefabObject(bunch.bananaTemplate);
    int each = t && t->item == ItemType::Banana ? 1 : 0;
    it = perTemplate.emplace(bunch.bananaTemplate, each).first;
  }
  return 3 * it->second;
}

std::string Rewards(const std::vector<MissionReward>& r) {
  std::string s;
  for (const auto& x : r) s += (s.empty() ? "" : ", ") + Name(x.TYPE) + " x" + std::to_string(x.number);
  return s.empty() ? "none" : s;
}

// Order counts: the same rewards in another order are not equal.
bool SameRewards(const std::vector<MissionReward>& a, const std::vector<MissionReward>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].TYPE != b[i].TYPE || a[i].number != b[i].number) return false;
  return true;
}

}  // namespace

int MissionRules::Bananas(const GroundMap& ground) {
  int n = 0;
  for (const auto& o : ground.objects) {
    // Four loose bananas and two bunches of a banana template give 4 + 2 * 3 = 10.
    if (o.item == ItemType::Banana) n += 1;
    if (o.item == ItemType::BananaBunch) n += BunchBananas(o);
  }
  return n;
}

// Returns how many times the ground can credit the mission, or -1 when there is no limit. `how`
// may be null; otherwise it receives the wording that explains the count in a finding.
int MissionRules::Available(MISSION_TYPE type, const GroundMap& ground, int bananasPerSurf,
                            std::string* how) {
  auto say = [&](const std::string& s) {
    if (how) *how = s;
  };
  if (type == MISSION_TYPE::Doublejump) {
    say("a double jump is always possible");
    return -1;
  }
  if (type == MISSION_TYPE::None) {
    say("None is never counted");
    return 0;
  }
  if (type == MISSION_TYPE::CollectBanana) {
    say("bananas, bunches included");
    return Bananas(ground);
  }
  if (type == MISSION_TYPE::Use_Surf) {
    say("surfs (one per " + std::to_string(bananasPerSurf) + " bananas)");
    // Whole surfs only: 23 bananas at 5 each give 4. A cost of 0 or less gives none and avoids a
    // division by zero.
    return bananasPerSurf > 0 ? Bananas(ground) / bananasPerSurf : 0;
  }
  // The x positions where smashing can begin, gathered once because `reachable` is asked for many
  // actors.
  std::vector<float> smashers;
  for (const auto& o : ground.objects)
    if (o.item && Smashing(*o.item)) smashers.push_back(o.position.x);
  // The stretch runs forward only and includes both ends: an actor before the pick-up, or further
  // than kSmashReach behind it, does not count.
  auto reachable = [&](const PlacedObject& o) {
    return std::any_of(smashers.begin(), smashers.end(),
                       [&](float x) { return x <= o.position.x && o.position.x <= x + kSmashReach; });
  };
  const std::string reach = "within " + std::to_string(static_cast<int>(kSmashReach)) +
                            " m after a shield or smashing ride pick-up";
  if (auto d = DirectSource(type)) {
    // Items and obstacles count wherever they lie, but an enemy counts only in a smashing stretch.
    int n = 0;
    for (const auto& o : ground.objects)
      if ((d->item && o.item == d->item) || (d->obstacle && o.obstacle == d->obstacle) ||
          (d->enemy && o.enemy == d->enemy && reachable(o)))
        ++n;
    if (d->item) say(Name(*d->item) + " pick-ups");
    if (d->obstacle) say(std::string(vpEnumName(*d->obstacle)) + " obstacles");
    if (d->enemy) say(std::string(vpEnumName(*d->enemy)) + " enemies " + reach + ": only a smash kills one");
    return n;
  }
  // Credited through placed actors' missionType.
  int n = 0;
  for (const auto& o : ground.objects) {
    if (o.missionType != type) continue;
    // Carrying the right missionType is not enough; the kind of actor decides whether and when the
    // game credits it.
    Credit c = CreditOf(o);
    if (c == Credit::OnContact || (c == Credit::WhenSmashed && reachable(o))) ++n;
  }
  say("actors with missionType " + EnumName(type) + "; those counted only when smashed must lie " + reach);
  return n;
}

void MissionRules::CheckCatalogue(const Json& catalogue, const std::string& file, int levels,
                                  const std::function<const GroundMap*(int)>& groundOf, int bananasPerSurf,
                                  Findings& out, std::vector<std::string>* margins) {
  // The catalogue is read through the game's own model, so the checks see the values the game
  // would have. If that throws, there is nothing reliable to check and the function stops.
  MissonOnGameModel model;
  try {
    model.FromJsonOverwrite(catalogue);
  } catch (const std::exception& e) {
    out.push_back({file, "catalogue", std::string("malformed: ") + e.what()});
    return;
  }
  if (!catalogue.contains("missionLevels"))
    out.push_back({file, "catalogue", "has no \"missionLevels\" list"});
  if (static_cast<int>(model.missionLevels.size()) != levels)
    out.push_back({file, "missionLevels",
                   "lists " + std::to_string(model.missionLevels.size()) + " levels, the scene has " +
                       std::to_string(levels) + " (groundLengthLevel)"});
  // The position in the list decides the level: entry 0 is level 1. The entry's own number is only
  // compared with it, and everything below uses the position.
  for (size_t i = 0; i < model.missionLevels.size(); ++i) {
    const MissionLevel& lv = model.missionLevels[i];
    const int number = static_cast<int>(i) + 1;
    const std::string at = "level " + std::to_string(number);
    if (lv.level != number)
      out.push_back({file, at,
                     "its \"level\" is " + std::to_string(lv.level) + ", entry " + std::to_string(i) +
                         " must be level " + std::to_string(number)});
    if (lv.missionInfos.size() != 3)
      out.push_back(
          {file, at, "has " + std::to_string(lv.missionInfos.size()) + " missions, a level needs three"});
    // The expected rewards are made on a copy that is first given the right number, so a wrong
    // "level" does not also cause reward findings.
    MissionLevel expected = lv;
    expected.level = number;
    expected.AddItemRewards();
    // Null for levels beyond the scene's count and for grounds that did not load; the missions are
    // then still checked for need and rewards, but not for supply.
    const GroundMap* ground = number <= levels ? groundOf(number) : nullptr;
    std::string margin;
    for (size_t m = 0; m < lv.missionInfos.size(); ++m) {
      const MissionInfo& info = lv.missionInfos[m];
      const std::string who = at + " mission " + std::to_string(m + 1) + " (" +
                              (info.TYPE == MISSION_TYPE::None ? std::string("None") : EnumName(info.TYPE)) +
                              ")";
      // Skipped before the other mission checks, which would only repeat the same mistake in other
      // words.
      if (info.TYPE == MISSION_TYPE::None) {
        out.push_back({file, who, "a None mission is never counted nor shown; every mission needs a type"});
        continue;
      }
      if (info.numberNeed <= 0)
        out.push_back({file, who, "numberNeed must be above 0, is " + std::to_string(info.numberNeed)});
      if (info.ItemRewards.size() != 2)
        out.push_back({file, who,
                       "has " + std::to_string(info.ItemRewards.size()) +
                           (info.ItemRewards.size() == 1 ? " reward" : " rewards") +
                           ", a mission needs two (the item, then the bananas)"});
      if (m < 3 && !SameRewards(info.ItemRewards, expected.missionInfos[m].ItemRewards))
        out.push_back({file, who,
                       "rewards are " + Rewards(info.ItemRewards) + "; MissionLevel::AddItemRewards gives " +
                           Rewards(expected.missionInfos[m].ItemRewards)});
      if (!ground) continue;
      std::string how;
      int have = Available(info.TYPE, *ground, bananasPerSurf, &how);
      // Builds entries such as "CollectBanana 20 of 35", or "Doublejump 3 (always)" when there is
      // no limit.
      margin += (margin.empty() ? "" : ", ") + EnumName(info.TYPE) + " " + std::to_string(info.numberNeed) +
                (have < 0 ? " (always)" : " of " + std::to_string(have));
      // Exactly enough passes: a need of 20 with 20 on offer is fine. The -1 for no limit must be
      // excluded, or it would look like a shortage.
      if (have >= 0 && have < info.numberNeed)
        out.push_back({file, who,
                       "needs " + std::to_string(info.numberNeed) + " but " + ground->shown + " offers " +
                           std::to_string(have) + " (" + how + ")"});
    }
    if (margins && ground) margins->push_back(at + ": " + margin);
  }
}

void MissionRules::CheckActors(const GroundMap& ground, Findings& out) {
  for (const auto& o : ground.objects) {
    // Only a missionType set on the object itself is reported; one inherited from the prefab is
    // let pass. Reach plays no part here, so a rock far from any shield is not flagged.
    if (o.missionFromObject && o.missionType != MISSION_TYPE::None && CreditOf(o) == Credit::Never) {
      std::string kind = o.obstacle ? std::string(vpEnumName(*o.obstacle))
                         : o.enemy  ? std::string(vpEnumName(*o.enemy))
                                    : "?";
      out.push_back(
          {ground.shown, o.label,
           "missionType " + EnumName(o.missionType) + " is never credited by a " + kind +
               " (only bushes, wood boxes, smashed rocks, stone columns, cliffs, tree monsters, traps, "
               "gorillas and rolling stones credit theirs)"});
    }
    // Catches an empty template name, a prefab that does not exist and one whose item is not a
    // banana, since each of them counts as 0.
    if (o.item == ItemType::BananaBunch && BunchBananas(o) == 0)
      out.push_back({ground.shown, o.label,
                     "a banana bunch whose banana template (\"" + o.bananaTemplate + "\") gives no bananas"});
  }
}

void MissionRules::CheckRides(const GroundMap& ground, int level, Findings& out) {
  for (const auto& o : ground.objects) {
    if (!o.item) continue;
    auto intro = IntroductionLevel(*o.item);
    // The introduction level itself is allowed: a Jetpack on level 2 is reported, on level 3 it is
    // not.
    if (intro && level < *intro)
      out.push_back({ground.shown, o.label,
                     Name(*o.item) + " pick-up on level " + std::to_string(level) +
                         ", before its introduction on level " + std::to_string(*intro)});
  }
}

}  // namespace vp::tools
