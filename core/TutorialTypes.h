#pragma once
// The tutorial's steps, the state of the step running and the role of a trigger area.
#include "platform/core/Fields.h"

enum class TUTORIAL_TYPE { None, Jump, JumpDouble, Down, Suft, UseProtect, UseMagnet, UseX2Banana, Complete };
VP_ENUM_NAMES(TUTORIAL_TYPE, "None", "Jump", "JumpDouble", "Down", "Suft", "UseProtect", "UseMagnet",
              "UseX2Banana", "Complete")

enum class TUTORIAL_STATE { None, Running, Complete };
VP_ENUM_NAMES(TUTORIAL_STATE, "None", "Running", "Complete")

enum class GROUND_TUT_TYPE { None, Start, Running, End, Complete };
VP_ENUM_NAMES(GROUND_TUT_TYPE, "None", "Start", "Running", "End", "Complete")
