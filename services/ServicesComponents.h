#pragma once
// Registers this folder's screens and managers by type name for scene data.
void RegisterServicesComponents();
