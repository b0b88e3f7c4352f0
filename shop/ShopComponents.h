#pragma once
// Registers the shop's components by their type names.
void RegisterShopComponents();
