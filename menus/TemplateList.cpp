/*
 * Clears and refills lists made of copies of a template object; a caller removes the old copies
 * before it adds new ones, since copies go under the template's own parent.
 */
#include "menus/TemplateList.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/RectTransform.h"

void TemplateList::RemoveFrom(vp::Transform& parent, int first) {
  // Backwards, because detaching a child shifts the indexes of those after it.
  for (int i = parent.childCount() - 1; i >= first; --i) {
    vp::GameObject* old = parent.GetChild(i)->gameObject();
    // Out of the list at once (the new rows are counted by position), gone at the frame's end.
    old->transform().SetParent(nullptr, false);
    vp::Engine::Get().Destroy(old);
  }
}

vp::GameObject* TemplateList::Copy(vp::GameObject* templ, int index, vp::Vec2 step) {
  vp::GameObject* go = vp::Instantiate(templ, templ->transform().parent());
  // With step {0, -150}, index 2 lands at the template's y minus 300.
  if (auto* rt = go->GetComponent<vp::RectTransform>())
    if (auto* trt = templ->GetComponent<vp::RectTransform>())
      rt->anchoredPosition = {trt->anchoredPosition.x + step.x * static_cast<float>(index),
                              trt->anchoredPosition.y + step.y * static_cast<float>(index)};
  return go;
}
