/*
 * Replaces the achievements' shared icon list with its own when it wakes. The list is static, so
 * of several such components the last to wake with icons wins.
 */
#include "menus/ListIconTask.h"

#include "menus/Achievements.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void ListIconTask::Serialize(vp::Fields& f) {
  f("listIcon", listIcon);
}

void ListIconTask::Awake() {
  // An empty list keeps the catalogue's icons.
  if (!listIcon.empty()) Achievements::listIcon = listIcon;
}
