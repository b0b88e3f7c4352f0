#include "app/ScreenReport.h"

#include "platform/core/Engine.h"
#include "platform/input/InputScriptPlayer.h"

namespace vp {

void ScreenReport::AddTo(Json& report) {
  if (!Engine::Exists()) return;
  Engine& engine = Engine::Get();
  if (const InputScriptPlayer* player = engine.FindSystem<InputScriptPlayer>(); player && player->loaded())
    report["input_errors"] = player->errors();
}

}  // namespace vp
