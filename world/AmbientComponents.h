#pragma once
// Registers the ambient actors, pass-through platforms, contact helpers and the pool by the type
// names scene and prefab data use.
void RegisterAmbientComponents();
