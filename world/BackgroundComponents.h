#pragma once
// Registers the scrolling-background components by the type names scene and prefab data use.
void RegisterBackgroundComponents();
