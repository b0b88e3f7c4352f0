/*
 * Leaves the boot scene as soon as it starts, loading the scene named in its serialized field,
 * which scene data can change.
 */
#include "menus/BootScene.h"

#include "menus/LoadingSceneManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void BootScene::Serialize(vp::Fields& f) {
  f("nextScene", nextScene);
}

void BootScene::Start() {
  LoadingSceneManager::LoadByName(nextScene);
}
