#pragma once
// Decodes picture files ahead of their first draw on one background thread, so a window's
// first frames do not wait for every atlas a scene names and a scene never holds all of them
// decoded at once: at most kAheadBytes of decoded pixels wait to be uploaded. A picture asked
// for before its turn is decoded by the asking thread instead.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

struct SDL_Surface;

namespace vp {

class Texture;

class PictureDecoder {
 public:
  // The one decoder; it lives as long as the process (textures in static caches outlive
  // everything else), its thread only between Start and Stop.
  static PictureDecoder& Instance();

  void Start();
  // Joins the thread; what was queued stays undecoded (decoded on first use instead).
  void Stop();
  bool running() const;

  // Queues `t` (its file and size must not change while queued). No-op when not running.
  void Enqueue(Texture* t);
  // `t`'s decoded pixels (RGBA32), waiting if they are being decoded right now; null when they
  // were not decoded yet (the texture is taken off the queue: the caller decodes).
  SDL_Surface* Take(Texture* t, bool& opaque);
  // A texture going away: off the queue, its decoded pixels freed.
  void Forget(Texture* t);

  // IMG_Load of the file, in RGBA32; null when it cannot be read.
  static SDL_Surface* Decode(const std::string& file);
  static constexpr size_t kAheadBytes = 24u << 20;
  size_t queued() const;
  // Decoded pixels waiting for their texture's first use.
  size_t aheadBytes() const;

 private:
  PictureDecoder() = default;
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Texture*> queue_;
  Texture* busy_ = nullptr;
  size_t aheadBytes_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace vp
