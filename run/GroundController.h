#pragma once
// The ground strip: a fixed first/level/end block row in level mode; in endless mode blocks are
// laid ahead of the monkey from templates, following maps drawn from per-position candidate lists.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Object.h"

namespace vp {
struct Collision2D;
}

class GroundController : public vp::Component {
 public:
  static inline vp::InstanceSlot<GroundController> Instance;  // one at a time (InstanceSlot.h)

  // Scene values.
  vp::Handle<vp::GameObject> endGround;
  vp::Handle<vp::GameObject> firstGround;
  vp::Handle<vp::GameObject> parentGroundLevel;
  std::vector<float> groundLengthLevel;
  vp::Handle<vp::GameObject> parentGroundEnless;
  std::vector<float> groundLength;
  std::vector<std::string> maps;
  std::vector<std::string> blockLevel;
  // The monkey (found by the tag "Player" when not set).
  vp::Handle<vp::GameObject> player;
  // Content files: level grounds "Levels/Level<N>" and endless blocks "Levels/Endless/<name>",
  // loaded into the holders when the holders do not already carry them.
  std::string levelPath = "Levels/Level";
  // A fixed ground (e.g. "Levels/Gauntlet") played instead of the level's own, whatever the
  // level or mode; its length comes from the file.
  std::string levelFile;
  std::vector<std::string> endlessBlocks;
  // How many redraws one pick may take before the draw gives up on that position (see cpp).
  int maxDrawAttempts = 200;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // One endless map, ids followed by ";" ("3;7;12;"); empty when `level` has no entry in `maps`.
  std::string MapInitialization(int level);
  // Same draw over explicit lists (tests, the level checker); draws through vp::Random.
  static std::string MapInitialization(const std::vector<std::string>& maps,
                                       const std::vector<std::string>& blockLevel, int level,
                                       int maxDrawAttempts = 200);

  // Side of the monkey a solid contact came from, by its first contact normal.
  static Direction DetectSide(const vp::Collision2D& contact);
  static Direction DetectSide(float normalX, float normalY);

  void CreateMapLevel();
  // Lays one endless block now (ignores the distance check); returns false when nothing was laid.
  bool LayBlock();

  float lastXValue() const { return lastX; }
  float lastLenghtValue() const { return lastLenght; }
  int currentIndex() const { return current; }
  int endLessLevelValue() const { return endLessLevel; }
  const std::vector<std::string>& currentMap() const { return map; }

 private:
  int NextBlockIndex();
  void SetMap(const std::string& text);

  float lenghtFirstGr = 28;
  float lenghEndGr = 22;
  float lastLenght = 28;
  float lastX = 0;
  std::vector<std::string> map;
  int current = -1;
  int endLessLevel = 0;
  std::vector<vp::Handle<vp::GameObject>> removing_;
};
