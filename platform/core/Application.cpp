/*
 * Answers the platform questions from compile-time macros and the rest from process-wide
 * variables, so a value given to a setter holds for the whole process and outlives any one engine.
 * OpenURL checks the scheme, records the link and hands it to the installed opener; Quit passes
 * the wish on to the engine, or does nothing when there is none.
 */
#include "platform/core/Application.h"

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
  // The first variable that is set and names a real locale wins, cut to its language part:
  // LANG=vi_VN.UTF-8 gives "vi".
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
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    Log::Error("refusing to open a non-web link: ", url);
    return false;
  }
  gLastUrl = url;
  Log::Info("open link: ", url);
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
