#pragma once
// Start-up of the managers that live for the whole run of the app.

// Creates the persistent manager object ("PersistentManagers") with the data manager and the
// analytics recorder, kept across scene loads. Call once after the engine exists; a second call
// returns the existing object's data manager. Other persistent managers join the same object.
class DataManager;
DataManager* InstallPersistentManagers();

// Registers this folder's components by type name for scene data.
void RegisterCoreComponents();
