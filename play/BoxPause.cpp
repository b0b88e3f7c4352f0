/*
 * Handles the pause box's buttons, which arrive as messages bound in Awake. Resuming is done here
 * and passed on to the page, while leaving goes through RunExit, whose destination depends on
 * tutorial, endless or level play.
 */
#include "play/BoxPause.h"

#include "core/Modules.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "core/SencesName.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "play/PagePlay.h"
#include "play/RunExit.h"

namespace {
// Either sign is enough: the page's own flag or the active scene's name.
bool OnTutorialPage() {
  PagePlay* page = PagePlay::Instance;
  vp::Scene* s = vp::Engine::Get().activeScene();
  return (page && page->TutorialSence) || (s && s->name() == SencesName::Tutorial);
}
}  // namespace

void BoxPause::Awake() {
  Listen("ButResumeClick", [this](const vp::MessageArg&) { ButResumeClick(); });
  Listen("ButQuitClick", [this](const vp::MessageArg&) { ButQuitClick(); });
  Listen("ButReplaySaveClick", [this](const vp::MessageArg&) { ButReplaySaveClick(); });
}

// Shows one button group and hides the other. On the tutorial page both stay as they are.
void BoxPause::CallStart() {
  if (OnTutorialPage()) return;
  vp::Transform& t = transform();
  bool endless = Modules::runEndless;
  if (t.childCount() > 0) t.GetChild(0)->gameObject()->SetActive(!endless);
  if (t.childCount() > 1) t.GetChild(1)->gameObject()->SetActive(endless);
}

void BoxPause::ButResumeClick() {
  vp::Time::SetTimeScale(1);
  if (vp::Camera* cam = vp::Camera::main())
    if (auto* l = cam->GetComponent<vp::AudioListener>()) l->SetEnabled(true);
  // The box is hidden before the page resumes, with normal time already restored.
  gameObject()->SetActive(false);
  if (PagePlay* page = PagePlay::Instance) page->Resume();
}

void BoxPause::ButQuitClick() {
  if (Modules::runEndless)
    RunExit::ToMenu();
  else
    RunExit::ToChapter();
}

void BoxPause::ButReplaySaveClick() {
  if (OnTutorialPage()) {
    RunExit::ToScene(SencesName::Tutorial);
    return;
  }
  if (!Modules::runEndless) {
    RunExit::Replay();
    return;
  }
  // The next endless run counts on from here.
  int metres = PagePlay::Instance ? PagePlay::Instance->numMetter : 0;
  SaveLoad::SaveInt(SaveID::EndlessMetter, metres);
  ButQuitClick();
}
