/*
 * Lists the native-ad panel's image and text handles by name, so vp::Fields can reach them.
 */
#include "services/AdModBanner.h"

#include "platform/core/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void AdModBanner::Serialize(vp::Fields& f) {
  f("ImageTextures", ImageTextures)("LogoTexture", LogoTexture)("IconTexture", IconTexture)(
      "ActionText", ActionText)("HeadlineText", HeadlineText);
}
