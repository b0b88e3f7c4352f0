#pragma once
// The game-services identifiers by their names in the game. Each constant names an entry of the
// per-title setting Config/GameServices, where the service's id for this title is kept:
//   GoogleSeviceManager::Id(GoogleID::Achivement_Upgrade)
class GoogleID {
 public:
  static constexpr const char* Leaderbroad_distance = "Leaderbroad_distance";
  static constexpr const char* Achivement_Upgrade = "Achivement_Upgrade";
  static constexpr const char* Achivement_Newbie_CompleteLv1 = "Achivement_Newbie_CompleteLv1";
  static constexpr const char* Achivement_Adventure_PassLv20 = "Achivement_Adventure_PassLv20";
  static constexpr const char* Achivement_Marathon_Run2000m = "Achivement_Marathon_Run2000m";
  static constexpr const char* Achivement_MonkeyRich_Buy1PackInIAP = "Achivement_MonkeyRich_Buy1PackInIAP";
  static constexpr const char* Achivement_Gamer_PlayGame30m = "Achivement_Gamer_PlayGame30m";
  static constexpr const char* Achivement_iCostBanana_Use5000coins = "Achivement_iCostBanana_Use5000coins";
  static constexpr const char* Achivement_iCollectBanana_1000Ingame = "Achivement_iCollectBanana_1000Ingame";
  static constexpr const char* Achivement_iCollecStarInGame_30 = "Achivement_iCollecStarInGame_30";
  static constexpr const char* Achivement_iShoping_Buy5item = "Achivement_iShoping_Buy5item";
};
