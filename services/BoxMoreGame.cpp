/*
 * Fetches a text list of games, turns each usable row into an icon button and loads each picture
 * in a routine of its own. CallStart starts ListRequest, which waits for the text and hands it to
 * ShowReply; ShowReply builds the buttons and starts the IconDownload routines. The number in
 * `generation_` ties them together: CallStart and ButConfirmClick raise it, and a routine that
 * wakes with an older number leaves without touching the screen. Only the list routine is held in
 * `request_`, so the downloads rely on that number alone.
 */
#include "services/BoxMoreGame.h"

#include "core/Modules.h"
#include "menus/PageMenu.h"
#include "menus/PageSetting.h"
#include "menus/SoundController.h"
#include "menus/TemplateList.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Trace.h"
#include "platform/net/WebRequest.h"
#include "platform/services/PictureSprite.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/ui/Image.h"
#include "services/ButtonIconGame.h"
#include "services/FacebookController.h"
#include "services/ServiceLinks.h"

namespace {
bool WebAddress(const std::string& s) {
  return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0;
}
}  // namespace

void BoxMoreGame::Serialize(vp::Fields& f) {
  f("containIcon", containIcon)("loading", loading)("btnConfirm", btnConfirm)("iconStep", iconStep)(
      "localList", localList);
}

void BoxMoreGame::Awake() {
  Listen("CallStart", [this](const vp::MessageArg&) { CallStart(); });
  if (UIButton* b = btnConfirm.Get()) b->SetUpEvent([this] { ButConfirmClick(); });
}

void BoxMoreGame::OnDestroy() {
  request_.Stop();
}

// The panel that is shown and hidden is the parent of `containIcon`, so moving the container in
// the scene changes what disappears with it.
vp::GameObject* BoxMoreGame::ListPanel() const {
  vp::GameObject* c = containIcon.Get();
  vp::Transform* p = c ? c->transform().parent() : nullptr;
  return p ? p->gameObject() : nullptr;
}

bool BoxMoreGame::listShown() const {
  vp::GameObject* p = ListPanel();
  return p && p->activeSelf();
}

size_t BoxMoreGame::iconCount() const {
  vp::GameObject* c = containIcon.Get();
  return c ? static_cast<size_t>(c->transform().childCount()) : 0;
}

void BoxMoreGame::CallStart() {
  if (vp::GameObject* p = ListPanel()) p->SetActive(false);
  if (loading) loading->SetActive(true);
  request_.Stop();
  // The raised number also disowns icon downloads of the previous round, which Stop does not
  // reach.
  request_ = vp::StartRoutine(this, ListRequest(++generation_));
}

vp::Routine BoxMoreGame::ListRequest(int generation) {
  struct Reply {
    bool done = false;
    std::string text;
  };
  // Shared with the answer callback, which may still run after this routine was stopped.
  auto reply = std::make_shared<Reply>();
  FacebookController* client = FacebookController::Instance;
  if (client && !Modules::linkGetMoreGame.empty()) {
    client->GetMoreGameText([reply](bool ok, const std::string& text) {
      reply->text = ok ? text : "";
      reply->done = true;
    });
  } else {
    auto text = vp::Resources::LoadText(localList);
    reply->text = text ? *text : "";
    reply->done = true;
  }
  float elapsed = 0;
  // Time is counted in whole steps: with a requestTime of 2 and a maxTime of 5, say, the loop
  // gives up after 6 seconds.
  while (!reply->done && elapsed < Modules::maxTime) {
    co_await vp::WaitForSeconds(Modules::requestTime);
    elapsed += Modules::requestTime;
  }
  if (generation != generation_) co_return;
  if (!reply->done) {
    vp::Log::Info("more games: no reply within ", Modules::maxTime, " s");
    co_return;
  }
  if (!ShowReply(reply->text)) vp::Log::Info("more games: the reply holds no game");
}

std::vector<std::vector<std::string>> BoxMoreGame::UsableRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  for (auto& row : FacebookController::ParseRows(text)) {
    // "Chess;Null" is kept, while "Chess;icon.png" and the empty row of a blank line are dropped.
    // The size test must come first, because row[1] is read after it.
    if (row.size() < 2 || (row[1] != "Null" && !WebAddress(row[1]))) {
      vp::Log::Error("more games: dropped a row that names no icon address");
      continue;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

bool BoxMoreGame::ShowReply(const std::string& text) {
  const auto rows = UsableRows(text);
  vp::GameObject* c = containIcon.Get();
  if (rows.empty() || !c || c->transform().childCount() == 0) return false;
  // Nothing is altered above this point, so a false return leaves the icons of an earlier reply in
  // place.
  iconMoreGame.clear();
  vp::GameObject* templ = c->transform().GetChild(0)->gameObject();
  TemplateList::RemoveFrom(c->transform(), 1);
  const std::string link = ServiceLinks::Get(ServiceLinks::kFeaturedGameStorePage);
  for (size_t i = 0; i < rows.size(); ++i) {
    vp::GameObject* button = i == 0 ? templ : TemplateList::Copy(templ, static_cast<int>(i), {iconStep, 0});
    // The slot has to exist before its download starts, since IconDownload stores the sprite by
    // index.
    iconMoreGame.emplace_back();
    auto* icon = button->GetComponent<ButtonIconGame>();
    if (!icon) icon = button->AddComponent<ButtonIconGame>();
    icon->linkClick = link;
    icon->Awake();
    // The address is passed by value because `rows` is gone once ShowReply returns, long before
    // the picture arrives.
    vp::StartRoutine(this, IconDownload(rows[i][1], vp::Handle<vp::GameObject>(button), i, generation_));
  }
  if (vp::GameObject* p = ListPanel()) p->SetActive(true);
  if (loading) loading->SetActive(false);
  vp::Trace::Event("more_games", {{"icons", static_cast<int>(rows.size())}});
  return true;
}

vp::Routine BoxMoreGame::IconDownload(std::string address, vp::Handle<vp::GameObject> button, size_t slot,
                                      int generation) {
  if (address == "Null") co_return;
  struct Arrival {
    bool done = false;
    std::optional<vp::ImageData> picture;
  };
  auto arrival = std::make_shared<Arrival>();
  vp::WebRequest::GetImage(address, [arrival, slot](const vp::WebResult& r, const vp::ImageData* p) {
    if (p)
      arrival->picture = *p;
    else
      vp::Log::Info("more games: icon ", slot, " not shown (", r.error.empty() ? "no picture" : r.error, ")");
    arrival->done = true;
  });
  while (!arrival->done) co_await vp::WaitForSeconds(0.1f);
  if (generation != generation_ || !arrival->picture) co_return;
  vp::GameObject* b = button.Get();
  auto* image = b ? b->GetComponent<vp::Image>() : nullptr;
  if (!image) co_return;
  auto sprite = vp::PictureSprite(*arrival->picture, address, 128);
  if (!sprite) co_return;
  // ShowReply may have run again in the meantime and left fewer slots, hence the range test.
  if (slot < iconMoreGame.size()) iconMoreGame[slot] = sprite;
  image->sprite = vp::SpriteRef(sprite);
}

void BoxMoreGame::ButConfirmClick() {
  request_.Stop();
  ++generation_;  // answers still on their way change nothing
  // The object named by the settings page is preferred; without a menu, a page or a box there,
  // this component hides its own object.
  vp::GameObject* box = nullptr;
  if (PageMenu* menu = PageMenu::Instance)
    if (PageSetting* s = menu->page_Setting.Get()) box = s->boxMoreGame.Get();
  (box ? box : gameObject())->SetActive(false);
  SoundController::PlayFX("click");
}
