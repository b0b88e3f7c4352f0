/*
 * Answers HTTP requests through libmicrohttpd's callbacks. The library calls OnRequest several
 * times for one request: the first call creates an Exchange, later ones feed body chunks through
 * the form decoder to OnField, and the last one sends the reply. OnCompleted then frees the
 * Exchange. The callbacks run on the library's threads and share the MhdServer, whose inFlight
 * count lets Stop wait for requests that are still being answered.
 */
#include "server/MhdServer.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "server/ServerLog.h"

namespace scores {
namespace {

// One request's state across the library's calls: headers, body chunks, then the end.
struct Exchange {
  MhdServer* server = nullptr;
  HttpRequest request;
  // Null when the request carries no form that the library can decode.
  MHD_PostProcessor* post = nullptr;
  std::size_t bodyBytes = 0;
  int refuse = 0;  // status to refuse with, 0 while the request is fine
  std::string why;
  ~Exchange() {
    if (post) MHD_destroy_post_processor(post);
  }
};

MHD_Result Send(MHD_Connection* conn, const HttpReply& reply) {
  // The library must copy the body, because the reply is often a temporary that is gone before the
  // bytes are sent.
  MHD_Response* r = MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()),
                                                    MHD_RESPMEM_MUST_COPY);
  if (!r) return MHD_NO;
  MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
  MHD_Result ok = MHD_queue_response(conn, static_cast<unsigned>(reply.status), r);
  // Drops only this function's reference; a queued response is kept by the library until it is
  // sent.
  MHD_destroy_response(r);
  return ok;
}

// The library's form decoder hands values in pieces (off > 0 continues the last field).
MHD_Result OnField(void* cls, MHD_ValueKind, const char* key, const char*, const char*, const char*,
                   const char* data, uint64_t off, size_t size) {
  auto* x = static_cast<Exchange*>(cls);
  auto& fields = x->request.fields;
  const Limits& lim = x->server->handler().limits();
  // A value "abcdef" may come as "abc" with off 0 and "def" with off 3: the first call adds the
  // field, the second appends to it. A repeated name starts again at off 0 and so becomes a second
  // field, which ReadForm can then refuse.
  if (off == 0 || fields.empty() || fields.back().first != key) {
    // Checked only when a field is added, so further pieces of the last permitted field still get
    // through.
    if (fields.size() >= lim.maxFields) {
      x->refuse = 400;
      x->why = "too many fields";
      return MHD_NO;
    }
    fields.emplace_back(key, std::string());
  }
  fields.back().second.append(data ? data : "", size);
  return MHD_YES;
}

std::string Peer(MHD_Connection* conn) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(conn, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr) return "-";
  // Large enough for both address families; the "-" stays for any other family.
  char buf[INET6_ADDRSTRLEN] = "-";
  const sockaddr* sa = info->client_addr;
  if (sa->sa_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(sa)->sin_addr, buf, sizeof buf);
  else if (sa->sa_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr, buf, sizeof buf);
  return buf;
}

MHD_Result OnRequest(void* cls, MHD_Connection* conn, const char* url, const char* method, const char*,
                     const char* upload, size_t* uploadSize, void** state) {
  auto* server = static_cast<MhdServer*>(cls);
  auto* x = static_cast<Exchange*>(*state);
  // The first call comes with the headers only. It sets up the state and returns without a reply,
  // which asks the library to go on with the body.
  if (!x) {
    x = new Exchange;
    *state = x;
    // Paired with the decrement in OnCompleted, which runs for this request however it ends.
    ++server->inFlight;
    x->server = server;
    x->request.method = method ? method : "";
    x->request.path = url ? url : "";
    x->request.peer = Peer(conn);
    const char* length = MHD_lookup_connection_value(conn, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    // With a limit of 4096, a declared length of 5000 is refused here. A chunked body declares no
    // length and is caught by the running count below.
    if (length && std::strtoull(length, nullptr, 10) > server->options().maxBodyBytes) {
      // Refused before the body is read; the library closes the connection after the reply.
      return Send(conn, RequestHandler::Refuse(413, x->request, "request too large"));
    }
    // A POST without a content type gets no decoder: with an empty body it still reaches the
    // handler, with a body it is refused as 415.
    if (x->request.method == "POST" &&
        MHD_lookup_connection_value(conn, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE)) {
      x->post = MHD_create_post_processor(conn, 1024, &OnField, x);
      // The library returns null for a content type that is not a form encoding.
      if (!x->post) {
        x->refuse = 415;
        x->why = "not a form";
      }
    }
    return MHD_YES;
  }
  if (*uploadSize > 0) {
    // Counts what really arrives: with a limit of 4096, chunks of 1500 give 1500, 3000, then 4500,
    // and the third is refused.
    x->bodyBytes += *uploadSize;
    if (x->bodyBytes > server->options().maxBodyBytes) {
      x->refuse = 413;
      x->why = "request too large";
    } else if (!x->refuse) {
      if (!x->post) {
        x->refuse = 415;
        x->why = "not a form";
      } else if (MHD_post_process(x->post, upload, *uploadSize) != MHD_YES && !x->refuse) {
        // Reached only if OnField has not already set a reason, so "too many fields" is not
        // overwritten by this more general one.
        x->refuse = 400;
        x->why = "malformed form";
      }
    }
    *uploadSize = 0;
    // The zeroed size marks the chunk as consumed. A refused body is still read to its end this
    // way, undecoded, and the refusal goes out on the final call.
    return MHD_YES;
  }
  if (x->refuse) return Send(conn, RequestHandler::Refuse(x->refuse, x->request, x->why));
  return Send(conn, server->handler().Handle(x->request));
}

void OnCompleted(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
  // The state is null when the connection ended before OnRequest ran for it.
  auto* x = static_cast<Exchange*>(*state);
  if (x) --x->server->inFlight;
  delete x;
  *state = nullptr;
}

void OnLibraryLog(void*, const char* fmt, va_list ap) {
  char line[512];
  // Cuts messages longer than 511 characters.
  std::vsnprintf(line, sizeof line, fmt, ap);
  std::size_t n = std::strlen(line);
  while (n && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
  ServerLog::Debug("microhttpd: ", line);
}

}  // namespace

MhdServer::MhdServer(const RequestHandler& handler, FrontendOptions options)
    : handler_(handler), options_(std::move(options)) {}

MhdServer::~MhdServer() {
  Stop();
}

void MhdServer::Start() {
  sockaddr_storage addr{};
  // MHD_USE_ITC gives the threads a channel to be woken through, which quiescing in Stop relies
  // on.
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC | MHD_USE_ERROR_LOG;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&addr);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&addr);
  // Both views share the zeroed addr. Only numeric addresses parse, so a host name such as
  // "localhost" ends in the throw below.
  if (inet_pton(AF_INET, options_.address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<uint16_t>(options_.port));
  } else if (inet_pton(AF_INET6, options_.address.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<uint16_t>(options_.port));
    flags |= MHD_USE_IPv6;
  } else {
    throw std::runtime_error("listen address " + options_.address + " is not an IPv4 or IPv6 address");
  }
  // MHD_OPTION_SOCK_ADDR decides the address and port that are bound; the port argument is
  // overridden by it.
  daemon_ =
      MHD_start_daemon(flags, static_cast<uint16_t>(options_.port), nullptr, nullptr, &OnRequest, this,
                       MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&addr), MHD_OPTION_THREAD_POOL_SIZE,
                       static_cast<unsigned>(options_.threads), MHD_OPTION_CONNECTION_LIMIT,
                       static_cast<unsigned>(options_.maxConnections), MHD_OPTION_CONNECTION_TIMEOUT,
                       static_cast<unsigned>(options_.idleTimeoutSeconds), MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                       static_cast<size_t>(64 * 1024), MHD_OPTION_NOTIFY_COMPLETED, &OnCompleted, nullptr,
                       MHD_OPTION_EXTERNAL_LOGGER, &OnLibraryLog, nullptr, MHD_OPTION_END);
  if (!daemon_)
    throw std::runtime_error("cannot listen on " + options_.address + ":" + std::to_string(options_.port));
  // With port 0 the system picks the port, so the real one has to be asked for.
  const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
  port_ = info ? info->port : options_.port;
}

void MhdServer::Stop() {
  if (!daemon_) return;
  // No new connections; the requests being answered finish (idle keep-alive ones are just closed).
  MHD_quiesce_daemon(daemon_);
  // Waits five seconds at most, so one stuck request cannot hold up the shutdown for ever.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (inFlight > 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Closes what is left and joins the library's threads, so no callback uses this object
  // afterwards.
  MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
}

}  // namespace scores
