/*
 * Fills a list of rows from the scores of the game services. The message CallStart or a direct
 * call to Show opens the screen; Show reads the board once and writes one row per entry, so the
 * rows stay as they are until the next Show. Closing only hides the object.
 */
#include "services/BoxGameLeaderboard.h"

#include "menus/SoundController.h"
#include "menus/TemplateList.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/services/GameServices.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Text.h"
#include "services/GoogleID.h"
#include "services/GoogleSeviceManager.h"

namespace {
// A row without such a child, or a child without a text component, is left alone, so a template
// may omit a column.
void SetChildText(vp::GameObject* row, const char* name, const std::string& s) {
  if (vp::Transform* t = row->transform().Find(name))
    if (auto* text = t->gameObject()->GetComponent<vp::Text>()) text->text = s;
}
}  // namespace

void BoxGameLeaderboard::Serialize(vp::Fields& f) {
  f("rows", rows)("emptyNote", emptyNote)("btnClose", btnClose)("rowStep", rowStep);
}

void BoxGameLeaderboard::Awake() {
  Listen("CallStart", [this](const vp::MessageArg&) { Show(); });
  if (UIButton* b = btnClose.Get()) b->SetUpEvent([this] { ButCloseClick(); });
}

void BoxGameLeaderboard::Show(const std::string& leaderboardId) {
  gameObject()->SetActive(true);
  const std::string id =
      leaderboardId.empty() ? GoogleSeviceManager::Id(GoogleID::Leaderbroad_distance) : leaderboardId;
  const auto list = vp::GameServices::Get().Leaderboard(id);
  if (emptyNote) emptyNote->SetActive(list.empty());
  vp::GameObject* templ =
      rows && rows->transform().childCount() > 0 ? rows->transform().GetChild(0)->gameObject() : nullptr;
  if (templ) {
    TemplateList::RemoveFrom(rows->transform(), 1);
    templ->SetActive(!list.empty());
    for (size_t i = 0; i < list.size(); ++i) {
      // The first entry goes into the template itself and the others into copies: three scores
      // need two copies, with indexes 1 and 2.
      vp::GameObject* row = i == 0 ? templ : TemplateList::Copy(templ, static_cast<int>(i), {0, rowStep});
      SetChildText(row, "Rank", std::to_string(i + 1));
      SetChildText(row, "Name", list[i].player);
      SetChildText(row, "Score", vp::FormatThousands(list[i].score) + "m");
    }
  }
  vp::Trace::Event("popup", {{"box", gameObject()->name()}});
}

void BoxGameLeaderboard::ButCloseClick() {
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}
