#pragma once
// Registers this folder's components by type name for scene data, and links the achievements
// into the start-up load.
void RegisterMenuComponents();
