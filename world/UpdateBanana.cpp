#include "world/UpdateBanana.h"

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Text.h"

void UpdateBanana::Serialize(vp::Fields& f) {
  f("textValue", textValue);
}

void UpdateBanana::Awake() {
  if (!textValue)
    if (auto* t = gameObject()->GetComponent<vp::Text>()) textValue = t;
}

void UpdateBanana::FixedUpdate() {
  if (Modules::totalCoin <= 0) {
    // Only a negative total changes anything; a zero total is not written again every step.
    bool repair = Modules::totalCoin < 0;
    Modules::totalCoin = 0;
    if (repair) SaveLoad::SaveTotalCoin();
  }
  if (vp::Text* t = textValue.Get()) t->text = vp::FormatThousands(Modules::totalCoin);
}
