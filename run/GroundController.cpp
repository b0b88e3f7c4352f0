/*
 * Lays the track under the run. A level run, or a run with levelFile set, gets one level block,
 * placed in Awake between the first ground and the end block. An endless run grows from LateUpdate
 * instead: MapInitialization draws a text of block ids, NextBlockIndex walks through it and
 * LayBlock copies the chosen template to the end of the strip. lastX and lastLenght carry the
 * centre and length of the last block to the next one, so they must change together.
 */
#include "run/GroundController.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Camera.h"
#include "run/EndlessMapText.h"
#include "run/LevelLoader.h"
#include "run/WorldStreamer.h"

void GroundController::Serialize(vp::Fields& f) {
  f("endGround", endGround)("firstGround", firstGround)("parentGroundLevel", parentGroundLevel)(
      "groundLengthLevel", groundLengthLevel)("parentGroundEnless", parentGroundEnless)(
      "groundLength", groundLength)("maps", maps)("blockLevel", blockLevel)(
      "maxDrawAttempts", maxDrawAttempts)("player", player)("levelPath", levelPath)("levelFile", levelFile)(
      "endlessBlocks", endlessBlocks);
}

std::string GroundController::MapInitialization(int level) {
  return MapInitialization(maps, blockLevel, level, maxDrawAttempts);
}

// A pick must pass three rules: a "b" block at most once and never first, not the previous pick
// at this position, and not already in the map text. Candidate lists that cannot satisfy their
// count would make the plain "draw again" loop forever, so after maxDrawAttempts random draws the
// candidates are tried in order, and when none passes the rest of that position's count is
// dropped (logged once per map). The map comes out shorter, never stuck.
std::string GroundController::MapInitialization(const std::vector<std::string>& maps,
                                                const std::vector<std::string>& blockLevel, int level,
                                                int maxDrawAttempts) {
  if (level < 0 || level >= static_cast<int>(maps.size())) return "";
  std::string text;
  bool haveB = false;
  bool warned = false;
  // A count belongs to the blockLevel entry at the same position: "2;0;1" draws two blocks from
  // the first list, skips the second and draws one from the third.
  std::vector<std::string> counts = EndlessMapText::Split(maps[static_cast<size_t>(level)]);
  for (size_t pos = 0; pos < counts.size(); ++pos) {
    int n = 0;
    if (!EndlessMapText::ParseInt(counts[pos], n) || n <= 0) continue;
    std::vector<std::string> cands;
    if (pos < blockLevel.size())
      for (auto& c : EndlessMapText::Split(blockLevel[pos]))
        if (!c.empty()) cands.push_back(c);
    if (cands.empty()) {
      vp::Log::Error("GroundController: map ", level, " position ", pos, " has no candidates in blockLevel");
      continue;
    }
    std::string previous;
    bool hasPrevious = false;
    auto passes = [&](const std::string& c) {
      bool isB = c.find('b') != std::string::npos;
      if (isB && (haveB || text.empty())) return false;
      if (hasPrevious && c == previous) return false;
      if (text.find(c) != std::string::npos) return false;
      return true;
    };
    for (int k = 0; k < n; ++k) {
      // Points into cands, which is not changed after this, so the pointer stays valid through
      // both searches below.
      const std::string* pick = nullptr;
      for (int a = 0; a < maxDrawAttempts && !pick; ++a) {
        const std::string& c =
            cands[static_cast<size_t>(vp::Random::Range(0, static_cast<int>(cands.size())))];
        if (passes(c)) pick = &c;
      }
      for (size_t c = 0; c < cands.size() && !pick; ++c)
        if (passes(cands[c])) pick = &cands[c];
      if (!pick) {
        if (!warned)
          vp::Log::Error("GroundController: map ", level, " position ", pos, " wants ", n,
                         " blocks but its candidates run out; the map is cut short there");
        warned = true;
        break;
      }
      if (pick->find('b') != std::string::npos) haveB = true;
      text += EndlessMapText::WithoutMarkers(*pick) + ";";
      previous = *pick;
      hasPrevious = true;
    }
  }
  return text;
}

Direction GroundController::DetectSide(float nx, float ny) {
  float len = std::sqrt(nx * nx + ny * ny);
  if (len <= 0) return Direction::NONE;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  float cosv = std::clamp(nx / len, -1.0f, 1.0f);
  float angle = std::acos(cosv) * 57.29578f;
  // Only normals along an axis get a side: (1, 0) is 0 degrees and LEFT, (-1, 0) is 180 and RIGHT,
  // (0, 1) is 90 and DOWN. A slope such as (1, 1) comes to 45 and gives NONE.
  if (vp::Mathf::Approximately(angle, 0)) return Direction::LEFT;
  if (vp::Mathf::Approximately(angle, 180)) return Direction::RIGHT;
  if (vp::Mathf::Approximately(angle, 90)) return Direction::DOWN;
  return Direction::NONE;
}

Direction GroundController::DetectSide(const vp::Collision2D& contact) {
  if (contact.contacts.empty()) return Direction::NONE;
  return DetectSide(contact.contacts[0].normal.x, contact.contacts[0].normal.y);
}

void GroundController::Awake() {
  // A controller that does not get the slot builds no track.
  if (!Instance.Claim(this)) return;
  if (!player) player = vp::Handle<vp::GameObject>(vp::Engine::Get().FindWithTag("Player"));
  if (parentGroundLevel) parentGroundLevel->SetActive(false);
  if (parentGroundEnless) parentGroundEnless->SetActive(false);
  if (!Modules::runEndless || !levelFile.empty()) {
    CreateMapLevel();
    return;
  }
  if (parentGroundLevel) vp::Engine::Get().Destroy(parentGroundLevel.Get());
  // No level end in an endless run.
  if (endGround) endGround->SetActive(false);
  if (parentGroundEnless) {
    vp::Transform& holder = parentGroundEnless->transform();
    // Blocks already under the holder come first: with 3 children and 5 names, only entries 3 and
    // 4 are loaded. LayBlock uses one index for both the children and groundLength, so their order
    // must match.
    for (size_t i = static_cast<size_t>(holder.childCount()); i < endlessBlocks.size(); ++i) {
      float len = 0;
      LevelLoader::Load("Levels/Endless/" + endlessBlocks[i], &holder, &len);
      if (i >= groundLength.size()) groundLength.push_back(len);
    }
  }
  // levelRun counts from 1 and maps from 0. An index outside maps gives an empty text, which
  // SetMap ignores.
  SetMap(MapInitialization(Modules::levelRun - 1));
}

void GroundController::OnDestroy() {
  Instance.Release(this);
}

void GroundController::SetMap(const std::string& text) {
  if (text.empty()) return;
  map = EndlessMapText::Split(text);
  current = 0;
}

void GroundController::CreateMapLevel() {
  int i = Modules::levelRun - 1;
  bool fixed = !levelFile.empty();
  if (parentGroundLevel && (fixed || (i >= 0 && i < static_cast<int>(groundLengthLevel.size())))) {
    vp::Transform& holder = parentGroundLevel->transform();
    vp::Transform* ground = nullptr;
    float L = 0;
    if (fixed) {
      vp::GameObject* go = LevelLoader::Load(levelFile, &holder, &L);
      ground = go ? &go->transform() : nullptr;
    } else {
      L = groundLengthLevel[static_cast<size_t>(i)];
      // A level already under the holder is used as it is; its file is loaded only when there is
      // no child at that index.
      ground = holder.childCount() > i ? holder.GetChild(i) : nullptr;
      if (!ground) {
        float len = 0;
        vp::GameObject* go = LevelLoader::Load(levelPath + std::to_string(Modules::levelRun), &holder, &len);
        ground = go ? &go->transform() : nullptr;
        if (go && len > 0 && std::fabs(len - L) > 0.01f)
          vp::Log::Error("GroundController: level ", Modules::levelRun, " is ", len,
                         " long in its file but groundLengthLevel says ", L);
      }
    }
    if (ground) {
      // Positions are block centres. With a first ground of 10 centred on 0 and L = 100, the level
      // sits at 55 and spans 5 to 105; an end block of 10 then goes to 55 + 55 = 110 and starts
      // right at 105.
      float x = (lenghtFirstGr + L) / 2;
      ground->gameObject()->SetActive(true);
      // Must leave the holder before the holder is destroyed below, or the level would go with it.
      ground->SetParent(&transform(), false);
      ground->SetLocalPosition({x, 0});
      if (endGround) endGround->transform().SetLocalPosition({x + (L + lenghEndGr) / 2, 0});
      if (auto* streamer = GetComponent<WorldStreamer>()) streamer->Track(ground->gameObject());
    }
  }
  if (parentGroundLevel) vp::Engine::Get().Destroy(parentGroundLevel.Get());
  if (parentGroundEnless) vp::Engine::Get().Destroy(parentGroundEnless.Get());
}

// Ids in the map count from 1 and the result from 0, so "3;1" yields 2 and then 0. Reading the
// last entry draws the next map at once, so the following call finds it ready. An entry that is
// not a number gives -1, which LayBlock refuses.
int GroundController::NextBlockIndex() {
  // A negative current means random blocks, and this branch leaves it negative, so the random mode
  // lasts until SetMap gets a text.
  if (current < 0)
    return groundLength.empty() ? -1 : vp::Random::Range(0, static_cast<int>(groundLength.size()));
  int b = -1;
  if (current < static_cast<int>(map.size())) {
    int id = 0;
    b = EndlessMapText::ParseInt(map[static_cast<size_t>(current)], id) ? id - 1 : -1;
  }
  ++current;
  if (current >= static_cast<int>(map.size())) {
    endLessLevel = std::min(endLessLevel + 1, std::max(0, static_cast<int>(groundLength.size()) - 1));
    std::string next = MapInitialization(endLessLevel);
    map = EndlessMapText::Split(next);
    // An empty next map falls back to random blocks rather than stalling.
    current = map.empty() ? -1 : 0;
  }
  return b;
}

// Returns false without moving the strip when the index has no template or no length. The map has
// already advanced by then, so the next try takes the next entry.
bool GroundController::LayBlock() {
  int b = NextBlockIndex();
  if (!parentGroundEnless || b < 0 || b >= parentGroundEnless->transform().childCount() ||
      b >= static_cast<int>(groundLength.size()))
    return false;
  vp::GameObject* tmpl = parentGroundEnless->transform().GetChild(b)->gameObject();
  vp::GameObject* copy = vp::Instantiate(tmpl, &transform());
  if (!copy) return false;
  copy->SetActive(true);
  float l = groundLength[static_cast<size_t>(b)];
  // The distance between two centres is half of each length: after a block of 10 at 0, a block of
  // 20 goes to 15 and spans 5 to 25.
  lastX += (l + lastLenght) / 2;
  copy->transform().SetLocalPosition({lastX, 0});
  lastLenght = l;
  // A destroy lands at the end of the frame; children already asked to go no longer count.
  std::erase_if(removing_, [](const vp::Handle<vp::GameObject>& h) { return !h; });
  std::vector<vp::GameObject*> alive;
  for (vp::Transform* c : transform().children()) {
    vp::GameObject* child = c->gameObject();
    bool going = child->isDestroying() || std::any_of(removing_.begin(), removing_.end(),
                                                      [child](auto& h) { return h.Get() == child; });
    if (!going) alive.push_back(child);
  }
  // One child goes for one block laid once more than three are left. Its handle stays in removing_
  // so that it is not counted or picked again before the destroy takes effect.
  if (alive.size() > 3) {
    removing_.emplace_back(alive.front());
    vp::Engine::Get().Destroy(alive.front());
  }
  return true;
}

void GroundController::LateUpdate() {
  if (!Modules::runEndless || !levelFile.empty()) return;
  if (!player) {
    player = vp::Handle<vp::GameObject>(vp::Engine::Get().FindWithTag("Player"));
    if (!player) return;
  }
  vp::Camera* cam = vp::Camera::main();
  float size = cam ? cam->orthographicSize : 5;
  // With a size of 5 and the last centre at 50, the next block is laid once the monkey is past 45.
  // At most one block is added per frame.
  if (lastX - player->transform().position().x >= size) return;
  LayBlock();
}
