#pragma once
// Registers the run's components (the monkey, its input and the animation player) by the type
// names scene data uses.
void RegisterRunComponents();
