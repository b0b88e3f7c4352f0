/*
 * Turns shared enum values into their text names. An EnumName overload holds the names in
 * declaration order and passes them to Pick, which uses the value's integer as the index. The
 * compiler does not check a table against its enum, so a new enumerator needs its name at the same
 * position here and a larger array size. The tables are constant and nothing is remembered between
 * calls, so no call order matters.
 */
#include "core/Enums.h"

#include <array>

namespace {
// N comes from the table, so the bound check follows the array's declared size and not the enum. A
// size larger than the list of names would leave null pointers at the end, and building a
// std::string from one is undefined behaviour; keep the size and the names equal.
template <size_t N, class E>
std::string Pick(const std::array<const char*, N>& names, E v) {
  // A cast enum value can be negative, hence a signed index that is checked at both ends.
  const int i = static_cast<int>(v);
  // With the four TypeItemBuy names, 3 gives "Reborn", while 4 and -1 give the empty string.
  return (i >= 0 && i < static_cast<int>(N)) ? names[static_cast<size_t>(i)] : "";
}
}  // namespace

std::string EnumName(TypeItemBuy v) {
  static constexpr std::array<const char*, 4> n{"Magnet", "X2Banana", "Protect", "Reborn"};
  return Pick(n, v);
}

// Matches the TypeItemBuy table up to index 2 and parts from it at 3, "Suft" against "Reborn", so
// the two cannot share one table.
std::string EnumName(TYPE_ITEM_UPGRADE v) {
  static constexpr std::array<const char*, 4> n{"Magnet", "X2Banana", "Protect", "Suft"};
  return Pick(n, v);
}

// The order is that of TYPE_OBJECT_UPGRADE and not of OBJECT_NEW: OBJECT_NEW::Carpet is 3, which
// would come out as "Sketaboard" if cast.
std::string EnumName(TYPE_OBJECT_UPGRADE v) {
  static constexpr std::array<const char*, 7> n{"Rhino",   "Carpet", "Boar",     "Sketaboard",
                                                "Jetpack", "Pogo",   "Parachute"};
  return Pick(n, v);
}

std::string EnumName(TypeNormalPack v) {
  static constexpr std::array<const char*, 7> n{"Mini",       "Small", "Medium",   "Large",
                                                "ExtraLarge", "Huge",  "ExtraHuge"};
  return Pick(n, v);
}

std::string EnumName(TypeSpecialPack v) {
  static constexpr std::array<const char*, 6> n{"LuckyCharm", "GoldenBanana", "RemoveAds",
                                                "MegaSale",   "WaterBounce",  "AirBounce"};
  return Pick(n, v);
}

std::string EnumName(GAME_FINISH v) {
  static constexpr std::array<const char*, 4> n{"None", "Lose", "Victory", "RunEnless"};
  return Pick(n, v);
}

// These names also end the resource path built in Language.cpp: vn gives "LanguagesVersion2/vn".
// Changing a spelling changes which resource is looked up.
std::string EnumName(Languages v) {
  static constexpr std::array<const char*, 2> n{"en", "vn"};
  return Pick(n, v);
}

// SerializeMission compares level data with these strings, so changing one, even "JumpOn_Turle",
// would stop data with the old spelling from matching. The 43 entries include "None" at index 42,
// in step with kMissionTypeCount.
std::string EnumName(MISSION_TYPE v) {
  static constexpr std::array<const char*, 43> n{"CollectBanana",
                                                 "CollectBox",
                                                 "CollectBananaBunch",
                                                 "Destroy_Chestnut",
                                                 "Destroy_Rock",
                                                 "Destroy_Rock2",
                                                 "Destroy_Rock3",
                                                 "Destroy_Chong",
                                                 "Destroy_Trap",
                                                 "Destroy_StoleColum",
                                                 "Destroy_RollStone",
                                                 "Destroy_RollRock",
                                                 "Destroy_RollCoconut",
                                                 "Destroy_Fallentrees",
                                                 "Destroy_StoneDown",
                                                 "Teeter",
                                                 "JumpOn_Hippo",
                                                 "JumpOn_Pad",
                                                 "JumpOn_Turle",
                                                 "JumpOn_Mushroom",
                                                 "SlowBy_Bush",
                                                 "SlowBy_WoodBox",
                                                 "SlowBy_Spiderweb",
                                                 "SlowBy_Swamp",
                                                 "SlowBy_Mushroom",
                                                 "SlowBy_Buigai",
                                                 "SlowBy_Buirom",
                                                 "SlowBy_Lakhoai",
                                                 "SlowBy_BuiNamv2",
                                                 "Kill_Spider",
                                                 "Kill_Mole",
                                                 "Kill_TreeMonster",
                                                 "Kill_Native",
                                                 "Kill_Koong",
                                                 "Kill_Frog",
                                                 "Kill_wolf",
                                                 "Use_X2Banana",
                                                 "Use_Magnet",
                                                 "Use_Protect",
                                                 "Use_Surf",
                                                 "Doublejump",
                                                 "Kill_Fish",
                                                 "None"};
  return Pick(n, v);
}

// The 23 names run from "CollectStar" at 0 to "UpgradeProtect" at 22. This enum has no count
// constant, so the size is kept by hand.
std::string EnumName(TypeTask v) {
  static constexpr std::array<const char*, 23> n{
      "CollectStar",  "PassLevel",       "CollectMagnet",     "CollectProtect",    "Collect2XBanana",
      "RunMarathon",  "CollectFlying",   "RunFlying",         "CollectSkateboard", "RunSkateboard",
      "CollectRhino", "RunRhino",        "CollectStupidBird", "RunStupidBird",     "CollectBanana",
      "CostBanana",   "FirstRechage",    "Buy1Pack",          "PlayGameTime",      "ViewAds",
      "UpgradeMaget", "UpgradeX2Banana", "UpgradeProtect"};
  return Pick(n, v);
}
