#pragma once
// A fixed set of database connections lent to one request at a time. A request that finds none
// free waits for one; the lease gives it back however the request ends.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace scores {

template <class Conn>
class ConnectionPool {
 public:
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Conn> conn) : pool_(pool), conn_(std::move(conn)) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { pool_.Return(std::move(conn_)); }
    Conn& operator*() { return *conn_; }
    Conn* operator->() { return conn_.get(); }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<Conn> conn_;
  };

  void Add(std::unique_ptr<Conn> conn) {
    std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(std::move(conn));
    ready_.notify_one();
  }
  Lease Take() {
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.wait(lock, [this] { return !free_.empty(); });
    std::unique_ptr<Conn> conn = std::move(free_.back());
    free_.pop_back();
    return Lease(*this, std::move(conn));
  }
  // Only when no lease is out (shutdown).
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    free_.clear();
  }

 private:
  void Return(std::unique_ptr<Conn> conn) {
    if (!conn) return;
    std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(std::move(conn));
    ready_.notify_one();
  }
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::unique_ptr<Conn>> free_;
};

}  // namespace scores
