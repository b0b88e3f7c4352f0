#pragma once
// The ride upgrade tile: its description shows the ride's seconds at the current level.
#include "core/Enums.h"
#include "shop/BoxUpgrade.h"

class BoxUpgrade_O : public BoxUpgrade {
 public:
  TYPE_OBJECT_UPGRADE type = TYPE_OBJECT_UPGRADE::Rhino;

  void Serialize(vp::Fields& f) override;
  Shop_Upgrade_Object* shop_Upgarade_Object() const;

 protected:
  Record record() const override;
  int DescNumber() const override;
  void SaveLevel() const override;
  std::string TypeName() const override;
  void NotifyTab() const override;
};
