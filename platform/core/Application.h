#pragma once
// What the game asks of the device: platform, system language, network reachability, opening
// a link, quitting.
#include <functional>
#include <string>

namespace vp {

enum class RuntimePlatform { Linux, Android, IPhonePlayer, Windows, OSX };

class Application {
 public:
  static RuntimePlatform platform();
  static bool isMobile();
  // Two-letter language of the user's locale ("en", "vi"); "en" when unknown.
  static std::string systemLanguage();
  static void SetSystemLanguage(const std::string& lang);  // tests, --lang
  // Whether the device has a network. The local build answers from a setting (--offline).
  static bool internetReachable();
  static void SetInternetReachable(bool reachable);
  // Opens an http(s) link in the user's browser; other schemes are refused and logged.
  static bool OpenURL(const std::string& url);
  // Last link asked for (tests and headless runs open nothing).
  static const std::string& lastOpenedURL();
  static void Quit();
  // The presentation layer installs how links are opened on a desktop.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

}  // namespace vp
