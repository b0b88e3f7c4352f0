#pragma once
// Registers the enemies' components by the type names scene and prefab data use.
void RegisterEnemyComponents();
