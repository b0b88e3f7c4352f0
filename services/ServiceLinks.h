#pragma once
// The build's web addresses (Config/Links): the game's store page and the featured game's.
#include <string>

class ServiceLinks {
 public:
  static constexpr const char* kAppStorePage = "appStorePage";
  static constexpr const char* kFeaturedGameStorePage = "featuredGameStorePage";
  // The address of that name; "" (logged) when the setting lacks it.
  static std::string Get(const std::string& name);
};
