#pragma once
// Registers the obstacle component by the type name scene and prefab data use.
void RegisterObstacleComponents();
