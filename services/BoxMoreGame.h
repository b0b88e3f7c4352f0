#pragma once
// The more-games box of the settings page: it asks the score server for the list of other games
// and shows one icon button per game, its icon downloaded from the address the server gives.
// Without a score-server client (no link set, no social controller) the list comes from the
// content file `localList` in the same row format. A row is "name;iconAddress;platform,..."; a
// row whose icon address is neither "Null" nor a web address is dropped with a log line, and a
// reply with no usable row counts as no reply: the waiting indicator stays.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Routine.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
struct Sprite;
}
class UIButton;

class BoxMoreGame : public vp::Component {
 public:
  vp::Handle<vp::GameObject> containIcon;  // child 0: the icon button template
  vp::Handle<vp::GameObject> loading;
  vp::Handle<UIButton> btnConfirm;
  float iconStep = 220;  // canvas units from one icon to the next
  std::string localList = "Config/MoreGamesList";

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;
  void CallStart();
  void ButConfirmClick();

  // Keeps the rows of a reply that can be shown (tests).
  static std::vector<std::vector<std::string>> UsableRows(const std::string& text);
  // Builds the icons from a reply; false (nothing changed) when it has no usable row.
  bool ShowReply(const std::string& text);
  bool listShown() const;
  size_t iconCount() const;

 private:
  vp::GameObject* ListPanel() const;
  vp::Routine ListRequest(int generation);
  vp::Routine IconDownload(std::string address, vp::Handle<vp::GameObject> button, size_t slot,
                           int generation);
  std::vector<std::shared_ptr<const vp::Sprite>> iconMoreGame;
  int generation_ = 0;
  vp::RoutineHandle request_;
};
