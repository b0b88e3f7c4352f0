/*
 * Serves canned HTTP replies to the tests over real loopback sockets. The constructor opens the
 * listening socket and starts AcceptLoop, which hands each connection to a thread running Serve;
 * that reads one request, passes it to handler_, writes the reply and closes. The handler
 * therefore runs on worker threads, possibly several at once, and must cope with that.
 */
#include "TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>

namespace vp::test {
namespace {

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    default:
      return "Status";
  }
}

}  // namespace

TestHttpServer::TestHttpServer(Handler handler) : handler_(std::move(handler)) {
  listen_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname then reads back which one. If any step
  // fails, port_ stays 0 and no thread starts.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listen_ < 0 || bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listen_, 16) != 0 || getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    if (listen_ >= 0) close(listen_);
    listen_ = -1;
    return;
  }
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
  stop_ = true;
  // The acceptor is joined first so that no worker can be added while the list is being joined.
  if (acceptor_.joinable()) acceptor_.join();
  std::lock_guard lock(mutex_);
  for (auto& t : workers_) t.join();
  if (listen_ >= 0) close(listen_);
}

std::string TestHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpServer::AcceptLoop() {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!stop_ && std::chrono::steady_clock::now() < end) {
    pollfd p{listen_, POLLIN, 0};
    // The 20 ms timeout lets the loop notice stop_ even when nobody connects.
    if (poll(&p, 1, 20) <= 0) continue;
    int fd = accept(listen_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    workers_.emplace_back([this, fd] { Serve(fd); });
  }
}

void TestHttpServer::Serve(int fd) {
  timeval tv{5, 0};
  // A client that goes silent makes recv fail after 5 seconds, so the thread can still be joined.
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  std::string in;
  char buf[4096];
  size_t headerEnd = std::string::npos;
  // The header may arrive in pieces, so the whole buffer is searched again after each read.
  while ((headerEnd = in.find("\r\n\r\n")) == std::string::npos && in.size() < 65536) {
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    in.append(buf, static_cast<size_t>(n));
  }
  if (headerEnd == std::string::npos) {
    close(fd);
    return;
  }
  Request req;
  std::istringstream head(in.substr(0, headerEnd));
  std::string line;
  std::getline(head, line);
  std::istringstream first(line);
  first >> req.method >> req.path;
  while (std::getline(head, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    // Lower-case names let handlers look headers up however the client spelled them.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    req.headers[name] = value;
  }
  size_t want = 0;
  if (auto it = req.headers.find("content-length"); it != req.headers.end())
    want = std::min<size_t>(std::stoul(it->second), 1 << 20);
  // The last read may already hold the start of the body, just past the 4-byte blank-line marker;
  // the loop below fetches the rest.
  req.body = in.substr(headerEnd + 4);
  while (req.body.size() < want) {
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    req.body.append(buf, static_cast<size_t>(n));
  }
  ++requests_;
  Reply reply = handler_(req);
  // Sleeping in 10 ms slices keeps a long delay from holding up the destructor.
  for (int waited = 0; waited < reply.delayMs && !stop_; waited += 10)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
  for (const auto& [k, v] : reply.headers) out += k + ": " + v + "\r\n";
  out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
  out += reply.body;
  // send may take only part of the data. MSG_NOSIGNAL turns a client that hung up into an error
  // return instead of a SIGPIPE that would end the process.
  for (size_t sent = 0; sent < out.size();) {
    ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  close(fd);
}

}  // namespace vp::test
