#include "run/PortraitNotice.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "play/PagePlay.h"

void PortraitNotice::Serialize(vp::Fields& f) {
  f("notice", notice);
}

void PortraitNotice::Start() {
  Update();
}

void PortraitNotice::Update() {
  vp::GameObject* n = notice.Get();
  if (!n) return;
  vp::Vec2 s = vp::Canvas::screenSize();
  bool portrait = IsPortrait(s.x, s.y);
  // Held paused for as long as the window stays portrait (a run started behind the notice too).
  if (portrait)
    if (PagePlay* page = PagePlay::Instance;
        page && page->phase() == RunPhase::Running && !page->AnyBoxOpen())
      page->ButPauseClick();
  if (portrait != n->activeSelf()) n->SetActive(portrait);
}
