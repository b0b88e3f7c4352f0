/*
 * Gives code one spelling for each product id as a compile-time string, usable without an object.
 * Each id is its member's name in lower case.
 */
#pragma once
// The store product ids.
class IAP_PRODUCT {
 public:
  static constexpr const char* BUY_1_MiniPack = "buy_1_minipack";
  static constexpr const char* BUY_2_SmallPack = "buy_2_smallpack";
  static constexpr const char* BUY_5_MediumPack = "buy_5_mediumpack";
  static constexpr const char* BUY_10_LargePack = "buy_10_largepack";
  // ProductCatalogue::ById compares ids character by character, so "extralarg" must stay as it is
  // wherever this product is listed.
  static constexpr const char* BUY_20_ExtraLargPack = "buy_20_extralargpack";
  static constexpr const char* BUY_50_HugePack = "buy_50_hugepack";
  static constexpr const char* BUY_100_ExtraHugePack = "buy_100_extrahugepack";
  static constexpr const char* BUY_5_LuckyCharm = "buy_5_luckycharm";
  static constexpr const char* BUY_10_GoldenBanana = "buy_10_goldenbanana";
  static constexpr const char* BUY_1_RemoveAds = "buy_1_removeads";
  static constexpr const char* BUY_10_MegaSale = "buy_10_megasale";
  static constexpr const char* BUY_5_WaterBounce = "buy_5_waterbounce";
  static constexpr const char* BUY_10_AirBounce = "buy_10_airbounce";
};
