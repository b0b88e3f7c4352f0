/*
 * Runs a cpp-httplib server on a background thread and turns its requests into HttpRequest values
 * for the RequestHandler. Start configures and binds on the caller's thread, then listens on
 * thread_. Stop ends the listening, joins the thread and drops the server, so a second call
 * returns at once.
 */
#include "server/HttplibServer.h"

#include <httplib.h>

#include <stdexcept>

namespace scores {

HttplibServer::HttplibServer(const RequestHandler& handler, FrontendOptions options)
    : handler_(handler), options_(std::move(options)) {}

HttplibServer::~HttplibServer() {
  Stop();
}

void HttplibServer::Start() {
  server_ = std::make_unique<httplib::Server>();
  int threads = options_.threads;
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  server_->set_payload_max_length(options_.maxBodyBytes);
  server_->set_keep_alive_max_count(100000);
  server_->set_keep_alive_timeout(options_.idleTimeoutSeconds);
  auto serve = [this](const httplib::Request& req, httplib::Response& res) {
    HttpRequest r;
    r.method = req.method;
    r.path = req.path;
    r.peer = req.remote_addr;
    if (req.method == "POST") {
      std::string type = req.get_header_value("Content-Type");
      // A prefix match, so "application/x-www-form-urlencoded; charset=utf-8" passes too. An empty
      // body needs no type.
      if (!req.body.empty() && type.rfind("application/x-www-form-urlencoded", 0) != 0) {
        HttpReply e = RequestHandler::Refuse(415, r, "not a form");
        res.status = e.status;
        res.set_content(e.body, "text/plain; charset=utf-8");
        return;
      }
      for (const auto& [k, v] : req.params) r.fields.emplace_back(k, v);
    }
    HttpReply reply = handler_.Handle(r);
    res.status = reply.status;
    res.set_content(reply.body, "text/plain; charset=utf-8");
  };
  // Also runs for error replies that serve has already filled in, so only an empty body gets the
  // default text.
  server_->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
    if (res.body.empty()) res.set_content("Error: " + std::to_string(res.status), "text/plain");
    (void)req;
  });
  server_->Get(".*", serve);
  server_->Post(".*", serve);
  // Routed so that these methods get the handler's own 404 or 405 reply.
  server_->Put(".*", serve);
  server_->Delete(".*", serve);
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port(options_.address);
    if (port_ < 0) throw std::runtime_error("cannot listen on " + options_.address);
  } else {
    if (!server_->bind_to_port(options_.address, options_.port))
      throw std::runtime_error("cannot listen on " + options_.address + ":" + std::to_string(options_.port));
    port_ = options_.port;
  }
  // The port is bound by now, so a bind failure has been thrown to Start's caller and not lost on
  // the thread.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
}

void HttplibServer::Stop() {
  if (!server_) return;
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

}  // namespace scores
