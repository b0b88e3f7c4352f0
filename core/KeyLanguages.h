#pragma once

// Keys of the keyed texts that code asks for by name.
class KeyLanguages {
 public:
  static constexpr const char* SHOP_TITLE_SHOP = "SHOP_TITLE_SHOP";
  static constexpr const char* SHOP_TITLE_ITEM = "SHOP_TITLE_ITEM";
  static constexpr const char* SHOP_TITLE_UPGRADE = "SHOP_TITLE_UPGRADE";
  static constexpr const char* SHOP_TITLE_SPECIAL = "SHOP_TITLE_SPECIAL";
  static constexpr const char* UNLOCK_OBJECT_TIP = "UNLOCK_OBJECT_TIP";
  // A text used as a key, trailing space included.
  static constexpr const char* SHOP_UPGRADE_DESC = "Each level increases the duration ";
  static constexpr const char* SHOP_UPGRADE_DESC_MAX = "SHOP_UPGRADE_DESC_MAX";
};
