/*
 * Adds a click handler to the button of its own object in Start; the link is read at press time,
 * and an empty one does nothing.
 */
#include "services/ButOpenNativeAd.h"

#include "platform/core/Application.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void ButOpenNativeAd::Serialize(vp::Fields& f) {
  f("urlLink", urlLink);
}

void ButOpenNativeAd::Start() {
  if (auto* b = gameObject()->GetComponent<vp::Button>()) b->AddListener([this] { ButLinkClick(); });
}

void ButOpenNativeAd::ButLinkClick() {
  if (!urlLink.empty()) vp::Application::OpenURL(urlLink);
}
