#pragma once
// Registers the play page, the ground strip, the camera follow and the autopilot by data name.
void RegisterPlayComponents();
