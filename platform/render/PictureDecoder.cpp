/*
 * A background worker turns queued textures into RGBA32 surfaces, and drawing code collects them
 * with Take. Run pops the front of the queue, decodes with the mutex released, and parks the
 * surface in the texture itself. The mutex guards the queue, the byte count, the busy pointer and
 * each texture's queued_, decoded_ and decodedOpaque_ fields; the condition variable announces new
 * work, finished work, freed room and the stop.
 */
#include "platform/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/render/Texture.h"

namespace vp {

PictureDecoder& PictureDecoder::Instance() {
  static auto* d = new PictureDecoder();  // never destroyed: see the header
  return *d;
}

void PictureDecoder::Start() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) return;
  stop_ = false;
  thread_ = std::thread([this] {
    Run();
    // SDL keeps per-thread state (its error text) that it frees itself only for threads it made.
    SDL_TLSCleanup();
  });
}

void PictureDecoder::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) return;
    stop_ = true;
  }
  // The lock is released before the join: Run needs the mutex to see stop_, so joining while
  // holding it would deadlock.
  changed_.notify_all();
  thread_.join();
  std::lock_guard lock(mutex_);
  for (Texture* t : queue_) t->queued_ = false;
  queue_.clear();
}

bool PictureDecoder::running() const {
  std::lock_guard lock(mutex_);
  return thread_.joinable() && !stop_;
}

size_t PictureDecoder::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

size_t PictureDecoder::aheadBytes() const {
  std::lock_guard lock(mutex_);
  return aheadBytes_;
}

void PictureDecoder::Enqueue(Texture* t) {
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable() || stop_ || t->queued_) return;
    t->queued_ = true;
    queue_.push_back(t);
  }
  changed_.notify_all();
}

SDL_Surface* PictureDecoder::Take(Texture* t, bool& opaque) {
  std::unique_lock lock(mutex_);
  // Blocks only while this very texture is being decoded. Afterwards the worker holds no pointer
  // to it, so Forget may be followed by the texture's destruction.
  changed_.wait(lock, [&] { return busy_ != t; });
  SDL_Surface* s = t->decoded_;
  t->decoded_ = nullptr;
  opaque = t->decodedOpaque_;
  if (s) {
    aheadBytes_ -= static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
  } else if (t->queued_) {
    queue_.erase(std::remove(queue_.begin(), queue_.end(), t), queue_.end());
  }
  t->queued_ = false;
  lock.unlock();
  changed_.notify_all();  // room ahead again
  return s;
}

void PictureDecoder::Forget(Texture* t) {
  bool dummy = false;
  if (SDL_Surface* s = Take(t, dummy)) SDL_FreeSurface(s);
}

SDL_Surface* PictureDecoder::Decode(const std::string& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (s && s->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    s = converted;
  }
  return s;
}

void PictureDecoder::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A 1024x1024 RGBA32 picture takes 4 MiB, so six unclaimed ones reach the 24 MiB limit and the
    // worker sleeps until Take subtracts some.
    changed_.wait(lock, [&] { return stop_ || (!queue_.empty() && aheadBytes_ < kAheadBytes); });
    if (stop_) return;
    Texture* t = queue_.front();
    queue_.pop_front();
    busy_ = t;
    std::string file = t->file_;
    lock.unlock();
    SDL_Surface* s = Decode(file);
    bool opaque = s && Texture::AllOpaque(s);
    lock.lock();
    busy_ = nullptr;
    t->queued_ = false;
    if (s && (s->w != t->width() || s->h != t->height())) {
      SDL_FreeSurface(s);  // the first use decodes it again and says what is wrong
      s = nullptr;
    }
    if (s) {
      t->decoded_ = s;
      t->decodedOpaque_ = opaque;
      aheadBytes_ += static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
    }
    changed_.notify_all();
  }
}

}  // namespace vp
