// One thread prepares the queued files in the order given, so that decoding
// overlaps the opening of the window while the game's own thread keeps a
// processor of its own.
#include "platform/backend.h"

#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/settings.h"

namespace platform {
namespace {

enum class FileKind { Image, Sound };

struct PreparedFile {
  std::optional<Loaded<Sprite>> sprite;
  std::uint32_t colorKey = 0;  // the sprite's
  std::optional<Loaded<PreparedSound>> sound;
};

using Key = std::pair<std::string, FileKind>;

// Touched by the game's thread only.
std::map<Key, std::future<PreparedFile>> ready;

// Shared with the preparing thread.
std::mutex queueLock;
std::deque<std::packaged_task<PreparedFile()>> queue;
bool working = false;
std::future<void> worker;

void Work() {
  for (;;) {
    std::packaged_task<PreparedFile()> job;
    {
      const std::lock_guard guard(queueLock);
      if (queue.empty()) {
        working = false;
        return;
      }
      job = std::move(queue.front());
      queue.pop_front();
    }
    job();
  }
}

void Queue(const char* path, FileKind kind) {
  std::string name(path);
  // The key in force now is, in all likelihood, the one at the load.
  std::packaged_task<PreparedFile()> job([name, kind, key = settings.colorKey] {
    return kind == FileKind::Image ? PreparedFile{PrepareSprite(name, key), key, std::nullopt}
                                   : PreparedFile{std::nullopt, key, PrepareSound(name)};
  });
  ready.insert_or_assign(Key{std::move(name), kind}, job.get_future());
  const std::lock_guard guard(queueLock);
  queue.push_back(std::move(job));
  if (working) return;
  working = true;
  // A thread that ran dry has left its loop already, so this waits only for
  // it to end.
  worker = std::async(std::launch::async, Work);
}

std::optional<PreparedFile> Take(const char* path, FileKind kind) {
  const auto found = ready.find(Key{path, kind});
  if (found == ready.end()) return std::nullopt;
  PreparedFile file = found->second.get();
  ready.erase(found);
  return file;
}

}  // namespace

Loaded<Sprite> TakeSprite(const char* path, std::uint32_t colorKey) {
  auto file = Take(path, FileKind::Image);
  if (file && file->colorKey == colorKey) return std::move(*file->sprite);
  return PrepareSprite(path, colorKey);
}

Loaded<PreparedSound> TakeSound(const char* path) {
  if (auto file = Take(path, FileKind::Sound)) return std::move(*file->sound);
  return PrepareSound(path);
}

void DropPreloads() {
  {
    const std::lock_guard guard(queueLock);
    queue.clear();
  }
  if (worker.valid()) worker.get();
  ready.clear();
}

}  // namespace platform

int PreloadImageFile(const char* path) {
  if (path == nullptr) return -1;
  platform::Queue(path, platform::FileKind::Image);
  return 0;
}

int PreloadSoundFile(const char* path) {
  if (path == nullptr) return -1;
  platform::Queue(path, platform::FileKind::Sound);
  return 0;
}
