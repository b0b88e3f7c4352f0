#pragma once
// Registers the pick-ups and the banana-total label by the type names scene data uses.
void RegisterItemComponents();
