// The header check every picture passes before it is decoded (files and downloads).
#include <cstddef>
#include <cstdint>

#include "platform/core/ImageHeader.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vp::Log::SetSink([](vp::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool ok = vp::ImageHeader::Check(data, size, "fuzz");
  if (ok) {
    auto h = vp::ImageHeader::Read(data, size);
    if (!h || h->width <= 0 || h->height <= 0 || h->width > vp::ImageHeader::kMaxSide ||
        h->height > vp::ImageHeader::kMaxSide)
      __builtin_trap();
  }
  return 0;
}
