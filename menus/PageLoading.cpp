/*
 * Start settles which scene to load, begins the load in the background with activation held back,
 * and fills the progress bar with a timed tween. The bar doesn't follow the real progress of the
 * load; it only decides when Allow lifts the hold. The scene can appear once the load is finished
 * and the bar is full, its tween has ended, or there is no bar at all.
 */
#include "menus/PageLoading.h"

#include "core/DataManager.h"
#include "core/SencesName.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void PageLoading::Serialize(vp::Fields& f) {
  f("sliderProcess", sliderProcess)("NameSecene", NameSecene)("txtloading", txtloading)(
      "fillSeconds", fillSeconds)("fillTarget", fillTarget);
}

void PageLoading::Start() {
  if (DataManager::Instance && DataManager::Instance->loadSeceneTutorial) {
    NameSecene = SencesName::Tutorial;
    // The flag asks for one tutorial load; a later run from the menu is a normal one again.
    DataManager::Instance->loadSeceneTutorial = false;
  }
  if (!vp::Resources::Exists("Scenes/" + NameSecene)) {
    vp::Log::Error("loading screen: scene \"", NameSecene, "\" is not in this build; loading \"",
                   SencesName::Menu, "\" instead");
    NameSecene = SencesName::Menu;
  }
  if (txtloading) {
    vp::Handle<vp::Text> h = txtloading;
    vp::Tweens::TypeText(
        [h](const std::string& s) {
          if (vp::Text* label = h.Get()) label->text = s;
        },
        "...", 0.2f)
        .SetLoops(-1)
        .SetTarget(this);
  }
  asyncLoad = vp::Engine::Get().LoadSceneAsync(NameSecene);
  // Set right after the request, so that a quick load can't switch scenes while the bar is still
  // filling.
  asyncLoad->allowSceneActivation = false;
  vp::Slider* slider = sliderProcess.Get();
  if (!slider) {
    vp::Log::Error("loading screen: no progress bar; the scene shows when loaded");
    Allow();
    return;
  }
  vp::Handle<vp::Slider> h = sliderProcess;
  // Allow is reached in two ways: the bar touches maxValue, or the tween completes. The second
  // covers a bar destroyed midway and a fillTarget below maxValue, which would otherwise hold the
  // scene back for good.
  vp::Tweens::To([h] { return h ? h->value() : 0.0f; },
                 [this, h](float v) {
                   if (!h) return;
                   h->SetValue(v);
                   if (h->value() >= h->maxValue) Allow();
                 },
                 fillTarget, fillSeconds)
      .OnComplete([this] { Allow(); })
      .SetTarget(this);
}

void PageLoading::Allow() {
  if (asyncLoad) asyncLoad->allowSceneActivation = true;
}

void PageLoading::OnDestroy() {
  // The tweens point at this page; they end with it.
  vp::Tweens::Kill(this);
}
