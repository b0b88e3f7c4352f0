/*
 * Defines the fixed sets of values that game code exchanges, with count constants beside some of
 * them for loops and range checks. The enums are scoped, so using one as a number takes a cast,
 * while EnumName gives the text used in labels, resource paths and mission names. Several enums
 * list similar things in different orders, so convert between them by name and not by casting.
 */
#pragma once
// The enumerations every subsystem shares. Values count from 0 in the order written; they are
// stored in saved data and used as list indices, so never reorder or insert in the middle.
#include <string>

enum class PlayerStates { Idle, Run, Jump, Parachute, Fall, Down, Surf, Dead };

enum class Direction { NONE, UP, DOWN, LEFT, RIGHT };

enum class ItemType {
  Skateboard,
  FlyingCarpet,
  Rhino,
  Bird,
  Apple,
  Magnet,
  Revival,
  Protect,
  Banana,
  BananaBunch,
  Key,
  BOX,
  X2Banana,
  Jetpack,
  Boar,
  Parachute,
  Pogo,
  None
};

enum class ObstacleType {
  Forceground,
  Springs,
  Vines,
  WoodBox,
  Bush,
  Rock,
  StoneColumn,
  River,
  Cliff,
  BridgeCollapsed,
  Fire,
  Spiderweb,
  Switch,
  Door,
  Chestnut,
  Hippo,
  TreeMonster,
  Turtle,
  Trap,
  JumpPad
};

enum class EnemyType { Spider, Native, Wave, Mole, Gorilla, RollingStone, GorillaBack, Fish, Frog, Bird };

enum class GAME_FINISH { None, Lose, Victory, RunEnless };

// None is a real value at the end, number 42, so a mission inserted before it would change what a
// stored 42 means.
enum class MISSION_TYPE {
  CollectBanana,
  CollectBox,
  CollectBananaBunch,
  Destroy_Chestnut,
  Destroy_Rock,
  Destroy_Rock2,
  Destroy_Rock3,
  Destroy_Chong,
  Destroy_Trap,
  Destroy_StoleColum,
  Destroy_RollStone,
  Destroy_RollRock,
  Destroy_RollCoconut,
  Destroy_Fallentrees,
  Destroy_StoneDown,
  Teeter,
  JumpOn_Hippo,
  JumpOn_Pad,
  JumpOn_Turle,
  JumpOn_Mushroom,
  SlowBy_Bush,
  SlowBy_WoodBox,
  SlowBy_Spiderweb,
  SlowBy_Swamp,
  SlowBy_Mushroom,
  SlowBy_Buigai,
  SlowBy_Buirom,
  SlowBy_Lakhoai,
  SlowBy_BuiNamv2,
  Kill_Spider,
  Kill_Mole,
  Kill_TreeMonster,
  Kill_Native,
  Kill_Koong,
  Kill_Frog,
  Kill_wolf,
  Use_X2Banana,
  Use_Magnet,
  Use_Protect,
  Use_Surf,
  Doublejump,
  Kill_Fish,
  None
};
// One more than the highest value. InfoFromJson rejects numbers from 43 up and SerializeMission
// searches below 43, so a stale count would shut new missions out of both.
inline constexpr int kMissionTypeCount = 43;

// InfoFromJson has the count 3 written in, so a fourth state would make loading throw until that
// is raised.
enum class MISSON_STATE { Running, Reward, Rewarded };

// RewardFromJson has the count 5 written in and must follow any addition. The order differs from
// TypeRewardLevel: Magnet is 2 here and 0 there.
enum class MISSION_REWARD { Banana, X2Banana, Magnet, Protect, Reborn };

enum class TypeTask {
  CollectStar,
  PassLevel,
  CollectMagnet,
  CollectProtect,
  Collect2XBanana,
  RunMarathon,
  CollectFlying,
  RunFlying,
  CollectSkateboard,
  RunSkateboard,
  CollectRhino,
  RunRhino,
  CollectStupidBird,
  RunStupidBird,
  CollectBanana,
  CostBanana,
  FirstRechage,
  Buy1Pack,
  PlayGameTime,
  ViewAds,
  UpgradeMaget,
  UpgradeX2Banana,
  UpgradeProtect
};

enum class TypeRewardLevel { Magnet, Protect, X2Banana, Reborn, Banana };

// Covers the same seven objects as TYPE_OBJECT_UPGRADE in another order: Boar is 0 here and 2
// there, and just Pogo (5) and Parachute (6) agree.
enum class OBJECT_NEW { Boar, Jetpack, Skateboard, Carpet, Rhino, Pogo, Parachute };
inline constexpr int kObjectNewCount = 7;

enum class OBJECT_STATE { Locked, Unlock, Complete };

enum class TypeItemBuy { Magnet, X2Banana, Protect, Reborn };
inline constexpr int kTypeItemBuyCount = 4;

enum class TYPE_ITEM_UPGRADE { Magnet, X2Banana, Protect, Suft };
inline constexpr int kTypeItemUpgradeCount = 4;

enum class TYPE_OBJECT_UPGRADE { Rhino, Carpet, Boar, Sketaboard, Jetpack, Pogo, Parachute };
inline constexpr int kTypeObjectUpgradeCount = 7;

enum class TypeNormalPack { Mini, Small, Medium, Large, ExtraLarge, Huge, ExtraHuge };
inline constexpr int kTypeNormalPackCount = 7;

enum class TypeSpecialPack { LuckyCharm, GoldenBanana, RemoveAds, MegaSale, WaterBounce, AirBounce };
inline constexpr int kTypeSpecialPackCount = 6;

enum class type_RewardAds { None, Reborn, Goldx200, spinMenu, spinMainGame, dailyreward };

// Normal takes 0, so the packs sit one higher than in TypeSpecialPack: LuckyCharm is 1 here and 0
// there.
enum class ModificationType { Normal, LuckyCharm, GoldenBanana, RemoveAds, MegaSale, WaterBounce, AirBounce };

enum class PAGE_SHOP { Item, Upgrade_Item, Upgrade_Object, Pack, Special };

enum class SCENE_TYPE { Boot, Menu, Play, Shop, Achivement, Chapter, Loading, Tutorial };

// A new language needs a name in its EnumName table too, since that name selects its text
// resource.
enum class Languages { en, vn };

// The enumeration value's own name, as analytics labels and pack tiles spell it ("Suft",
// "Sketaboard"). An out-of-range value gives "".
std::string EnumName(TypeItemBuy v);
std::string EnumName(TYPE_ITEM_UPGRADE v);
std::string EnumName(TYPE_OBJECT_UPGRADE v);
std::string EnumName(TypeNormalPack v);
std::string EnumName(TypeSpecialPack v);
std::string EnumName(GAME_FINISH v);
std::string EnumName(Languages v);
std::string EnumName(MISSION_TYPE v);
std::string EnumName(TypeTask v);
