#pragma once
// The power-up upgrade tile: its description shows 12 + 2 per level seconds.
#include "core/Enums.h"
#include "shop/BoxUpgrade.h"

class BoxUpgrade_I : public BoxUpgrade {
 public:
  TYPE_ITEM_UPGRADE type = TYPE_ITEM_UPGRADE::Magnet;

  void Serialize(vp::Fields& f) override;
  Shop_Upgrade_Items* shop_Upgrade_Items() const;

 protected:
  Record record() const override;
  int DescNumber() const override;
  void SaveLevel() const override;
  std::string TypeName() const override;
  void NotifyTab() const override;
};
