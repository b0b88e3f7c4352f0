/*
 * Advances a counter kept in Modules as the object wakes and shows the picture it points to. The
 * counter outlives this object, which is how the next visit continues the cycle.
 */
#include "world/background/LoadingSetMap.h"

#include "core/Modules.h"
#include "platform/core/Assert.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

void LoadingSetMap::Serialize(vp::Fields& f) {
  f("ListBG", ListBG)("imgBG", imgBG);
}

void LoadingSetMap::Awake() {
  ChoosePicture();
}

int LoadingSetMap::ChoosePicture() {
  if (ListBG.empty()) {
    VP_FAIL("LoadingSetMap on \"", gameObject()->name(), "\": no loading pictures");
    return -1;
  }
  int n = static_cast<int>(ListBG.size());
  int next = Modules::NumberPageLoading + 1;
  // Three pictures go 0, 1, 2, 0; a counter left too high for a shorter list also restarts at 0.
  Modules::NumberPageLoading = (next >= n || next < 0) ? 0 : next;
  vp::Image* img = imgBG ? imgBG.Get() : GetComponent<vp::Image>();
  if (img)
    img->sprite = ListBG[Modules::NumberPageLoading];
  else
    VP_FAIL("LoadingSetMap on \"", gameObject()->name(), "\": no picture to show it on");
  return Modules::NumberPageLoading;
}
