/*
 * Answers the game's questions about the device and passes its requests on. The platform is fixed
 * at compile time, while language, reachability and the link opener are process-wide variables
 * that setters replace, so tests can steer the answers. A link has to pass a strict filter before
 * it is recorded, logged and given to the opener, and quitting goes to the current engine.
 */
#include "platform/core/Application.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace vp {
namespace {
std::string gLang;
bool gReachable = true;
std::string gLastUrl;
std::function<bool(const std::string&)> gOpener;
}  // namespace

RuntimePlatform Application::platform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__)
  return RuntimePlatform::OSX;
#elif defined(_WIN32)
  return RuntimePlatform::Windows;
#else
  return RuntimePlatform::Linux;
#endif
}

bool Application::isMobile() {
  auto p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

std::string Application::systemLanguage() {
  if (!gLang.empty()) return gLang;
  // Tried in this order; a variable that is unset, empty, "C" or "POSIX" falls through to the
  // next. A value such as "vi_VN.UTF-8" is cut to "vi".
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") {
      std::string s(v);
      return s.substr(0, std::min<size_t>(2, s.size()));
    }
  }
  return "en";
}

void Application::SetSystemLanguage(const std::string& lang) {
  gLang = lang;
}
bool Application::internetReachable() {
  return gReachable;
}
void Application::SetInternetReachable(bool reachable) {
  gReachable = reachable;
}

bool Application::OpenURL(const std::string& url) {
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  // Index just past "://", so 7 for http and 8 for https.
  const size_t host = web ? url.find("://") + 3 : 0;
  // Printable, no spaces or quotes, and a host: what a browser is handed is one plain address.
  const bool plain =
      web && host < url.size() && url[host] != '/' && url.size() <= 2048 &&
      std::all_of(url.begin(), url.end(), [](unsigned char c) {
        return c > 0x20 && c < 0x7f && c != '"' && c != '\'' && c != '`' && c != '<' && c != '>';
      });
  if (!plain) {
    Log::Error("refusing to open a link that is not a plain web address (", url.size(), " bytes)");
    return false;
  }
  gLastUrl = url;
  Log::Info("open link: ", url);
  // With no opener installed the call still reports success, and the address can be read back from
  // lastOpenedURL().
  return gOpener ? gOpener(url) : true;
}

const std::string& Application::lastOpenedURL() {
  return gLastUrl;
}

void Application::Quit() {
  if (Engine::Exists()) Engine::Get().RequestQuit();
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  gOpener = std::move(opener);
}

}  // namespace vp
