#pragma once
// What the two upgrade tiles share (power-ups and rides): level pips, the price or "Max", the
// description with the number in force, the affordable badge, and the atomic upgrade.
#include <string>
#include <vector>

#include "core/ShopModel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Image;
class Text;
}  // namespace vp
class UIButton;

class BoxUpgrade : public vp::Component {
 public:
  vp::Handle<vp::Image> imgItemUpgrade;
  vp::Handle<vp::GameObject> Process;  // pip i stands for level i + 1
  vp::Handle<vp::Text> txtDesc, txtPrice, txtTitle;
  vp::Handle<UIButton> btnUpgrade;
  vp::Handle<vp::GameObject> imgNotif;  // the badge of an affordable upgrade

  void Serialize(vp::Fields& f) override;
  void CallStart();
  void SetText();
  void CheckNotif();
  bool CanUpgrade() const;
  void UpgradeAction();

  int level() const;

 protected:
  // The catalogue record's parts, null when the catalogue has no such record.
  struct Record {
    int* levelCurent = nullptr;
    const std::vector<Level_Upgrade>* levels = nullptr;
    const std::string* name = nullptr;
    const std::string* desc = nullptr;
    const std::string* sprItem = nullptr;
  };
  virtual Record record() const = 0;
  // The number a description below the maximum shows.
  virtual int DescNumber() const = 0;
  virtual void SaveLevel() const = 0;
  virtual std::string TypeName() const = 0;
  virtual void NotifyTab() const = 0;

  int CostAt(int level) const;
  int EffectAt(int level) const;
};
