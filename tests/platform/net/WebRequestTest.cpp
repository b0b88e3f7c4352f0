/*
 * Exercises WebRequest over real sockets, with a TestHttpServer in the same process answering from
 * Route. A test starts one or more requests, pumps WebRequests::Poll until they finish, and then
 * compares what the callbacks recorded with what the request handles report. The pumping is
 * essential: the tests wait by calling Poll repeatedly, with a time limit so that a lost reply
 * fails the test instead of hanging it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <random>
#include <thread>

#include "TestHttpServer.h"
#include "platform/net/WebRequest.h"

using vp::WebRequest;
using vp::WebRequests;
using vp::WebResult;
using vp::test::TestHttpServer;

namespace {

// A 3x2 picture with a distinct colour (and alpha) per pixel, row by row.
const std::vector<unsigned char> kPixels = {
    255, 0,  0,  255, 0,  255, 0,  255, 0,   0,   255, 255,  //
    10,  20, 30, 128, 40, 50,  60, 0,   200, 100, 50,  77,
};

// Encodes kPixels as PNG, 12 bytes per three-pixel row. Any failure yields an empty string, which
// the image test checks for before it relies on the picture.
std::string MakePng() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return {};
  for (int y = 0; y < 2; ++y)
    std::memcpy(static_cast<unsigned char*>(s->pixels) + y * s->pitch, kPixels.data() + y * 12, 12);
  std::vector<char> buf(8192);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  std::string png;
  if (rw && IMG_SavePNG_RW(s, rw, 0) == 0) png.assign(buf.data(), static_cast<size_t>(SDL_RWtell(rw)));
  if (rw) SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return png;
}

// Percent-decoding of a form body, to check that the encoding round-trips.
std::map<std::string, std::string> DecodeForm(const std::string& body) {
  auto unescape = [](const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      // Both hex digits must be present; a '%' too near the end is kept as it is. For "%26" the
      // digits give '&', and i moves on by 2 here and 1 in the loop.
      if (s[i] == '%' && i + 2 < s.size()) {
        out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += s[i] == '+' ? ' ' : s[i];
      }
    }
    return out;
  };
  std::map<std::string, std::string> fields;
  size_t start = 0;
  while (start <= body.size()) {
    size_t amp = body.find('&', start);
    // The body is split at '&' and '=' before unescaping, so an encoded separator inside a name or
    // value survives: "a%26b=x%3Dy" gives the name "a&b" and the value "x=y".
    std::string pair = body.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    size_t eq = pair.find('=');
    fields[unescape(pair.substr(0, eq))] = eq == std::string::npos ? "" : unescape(pair.substr(eq + 1));
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return fields;
}

class WebRequestTest : public ::testing::Test {
 protected:
  WebRequestTest()
      : png_(MakePng()), server_([this](const TestHttpServer::Request& r) { return Route(r); }) {}

  // Picks the reply by path. It runs on the server's worker threads, so it only reads png_ and
  // otherwise works on locals.
  TestHttpServer::Reply Route(const TestHttpServer::Request& r) {
    if (r.path == "/text") return {200, "hello vorplex", {{"Content-Type", "text/plain"}}};
    if (r.path == "/missing") return {404, "no such page", {}};
    // The 3000 ms delay leaves time to see the request pending, time it out or abort it.
    if (r.path == "/slow") return {200, "late", {}, 3000};
    if (r.path == "/image.png") return {200, png_, {{"Content-Type", "image/png"}}};
    if (r.path == "/garbage") {
      // The fixed seed produces the same 600 junk bytes on every run.
      std::mt19937 rng(7);
      std::string junk(600, '\0');
      for (char& c : junk) c = static_cast<char>(rng());
      return {200, junk, {{"Content-Type", "image/png"}}};
    }
    if (r.path == "/echo" && r.method == "POST") {
      auto ct = r.headers.find("content-type");
      // Refusing other content types makes the form tests check the request header as well as the
      // body.
      if (ct == r.headers.end() || ct->second != "application/x-www-form-urlencoded")
        return {415, "not a form", {}};
      return {200, r.body, {}};
    }
    if (r.path == "/redirect") return {302, "", {{"Location", "/text"}}};
    if (r.path == "/loop") return {302, "", {{"Location", "/loop"}}};
    if (r.path == "/tofile") return {302, "", {{"Location", "file:///etc/hostname"}}};
    return {404, "?", {}};
  }

  // Polls until `done` holds or the wall-clock bound passes.
  template <class F>
  static bool PumpUntil(F done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the first Poll, so one that already holds returns at once
    // without polling.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      WebRequests::Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static bool PumpAll(double seconds = 10) {
    return PumpUntil([] { return WebRequests::pending() == 0; }, seconds);
  }

  void TearDown() override {
    // Nothing may leak into the next test.
    EXPECT_TRUE(PumpAll());
  }

  // Must stay declared before server_: it is then built before the server can answer, and
  // destroyed only after the server has joined its threads.
  std::string png_;
  TestHttpServer server_;
};

// Finds a port that should refuse connections: the system assigns a free one, and the socket is
// closed without ever listening.
int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  close(fd);
  return ntohs(a.sin_port);
}

// Runs successes, HTTP errors, redirects and transport failures through one table. A 404 still
// delivers its body, while a refused redirect keeps status 302 with no text, and a request that
// never got a response has status 0.
TEST_F(WebRequestTest, GetReportsStatusBodyAndErrors) {
  ASSERT_GT(server_.port(), 0);
  struct Case {
    std::string url;
    bool ok;
    long status;
    // A lone "?" stands for any non-empty error, for cases where the wording does not matter.
    // "onnect" matches with either a capital or a small c.
    std::string error;  // part of the error text; "" means no error
    std::string text;
  };
  const std::vector<Case> cases = {
      {server_.Url("/text"), true, 200, "", "hello vorplex"},
      {server_.Url("/missing"), false, 404, "HTTP 404", "no such page"},
      {server_.Url("/redirect"), true, 200, "", "hello vorplex"},
      {server_.Url("/loop"), false, 302, "redirect", ""},
      {server_.Url("/tofile"), false, 302, "file", ""},
      {"file:///etc/hostname", false, 0, "file", ""},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", false, 0, "onnect", ""},
      {"not a url at all", false, 0, "?", ""},
  };
  // All at once: the multi handle runs them side by side.
  std::vector<std::shared_ptr<WebRequest>> reqs;
  // Sized up front so that each callback writes to its own slot, whatever order the replies come
  // in.
  std::vector<std::optional<WebResult>> seen(cases.size());
  std::vector<int> calls(cases.size());
  // i is captured by value because the loop has moved on by the time a reply arrives; the vectors
  // are captured by reference and outlive the pumping.
  for (size_t i = 0; i < cases.size(); ++i)
    reqs.push_back(WebRequest::Get(cases[i].url, [&, i](const WebResult& r) {
      seen[i] = r;
      ++calls[i];
    }));
  ASSERT_TRUE(PumpAll());
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.url);
    // Exactly one call is required, and the check also guards the dereference of seen[i] below.
    ASSERT_EQ(calls[i], 1);
    const WebResult& r = *seen[i];
    EXPECT_TRUE(r.done);
    EXPECT_TRUE(reqs[i]->isDone());
    // The handle must hold the same outcome that the callback was given.
    EXPECT_EQ(reqs[i]->result().error, r.error);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.status, c.status);
    if (c.error.empty())
      EXPECT_EQ(r.error, "");
    else if (c.error != "?")
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    else
      EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), c.text);
  }
}

// Checks the exact bytes of the form. The map keeps its names sorted, which fixes the field order;
// a space becomes %20 rather than '+', "-_.~" stays as it is, and non-ASCII text is escaped byte
// by byte in UTF-8, so ế becomes %E1%BA%BF.
TEST_F(WebRequestTest, PostFormSendsUrlEncodedFields) {
  const std::map<std::string, std::string> fields = {
      {"a&b", "x=y z"}, {"empty", ""}, {"name", "Tiến Lê 🎮"}, {"plain", "abc-_.~09"}, {"plus", "1+1=2%"},
  };
  WebResult got;
  auto req = WebRequest::PostForm(server_.Url("/echo"), fields, [&](const WebResult& r) { got = r; });
  ASSERT_TRUE(PumpAll());
  ASSERT_TRUE(got.ok) << got.error;
  EXPECT_EQ(
      got.text,
      "a%26b=x%3Dy%20z&empty=&name=Ti%E1%BA%BFn%20L%C3%AA%20%F0%9F%8E%AE&plain=abc-_.~09&plus=1%2B1%3D2%25");
  EXPECT_EQ(DecodeForm(got.text), fields);
  // An empty form is a valid, empty body.
  got = {};
  // The echo route answers 415 without the form content type, so ok also shows that the header is
  // sent when there are no fields.
  WebRequest::PostForm(server_.Url("/echo"), {}, [&](const WebResult& r) { got = r; });
  ASSERT_TRUE(PumpAll());
  EXPECT_TRUE(got.ok);
  EXPECT_EQ(got.text, "");
}

// The slow request has a 0.4 second limit against a reply held back for 3 seconds, so it has to
// end by timing out, with status 0 because no response came.
TEST_F(WebRequestTest, PollNeverWaitsForTheServer) {
  WebResult slow, fast;
  auto s = WebRequest::Get(
      server_.Url("/slow"), [&](const WebResult& r) { slow = r; }, 0.4);
  auto f = WebRequest::Get(server_.Url("/text"), [&](const WebResult& r) { fast = r; });
  // A single Poll must return with both requests still under way.
  WebRequests::Poll();
  EXPECT_FALSE(s->isDone());
  EXPECT_EQ(WebRequests::pending(), 2u);
  // The quick reply arrives while the slow one is still waiting.
  ASSERT_TRUE(PumpUntil([&] { return fast.done; }));
  EXPECT_TRUE(fast.ok);
  EXPECT_FALSE(s->isDone());
  ASSERT_TRUE(PumpUntil([&] { return slow.done; }));
  EXPECT_FALSE(slow.ok);
  EXPECT_EQ(slow.status, 0);
  EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;
}

// Abort has to finish the request on the spot: it is done, no longer pending, and carries the
// error "aborted", all without another Poll.
TEST_F(WebRequestTest, AbortCancelsWithoutCallback) {
  int calls = 0;
  auto r = WebRequest::Get(server_.Url("/slow"), [&](const WebResult&) { ++calls; });
  WebRequests::Poll();
  ASSERT_FALSE(r->isDone());
  r->Abort();
  EXPECT_TRUE(r->isDone());
  EXPECT_FALSE(r->result().ok);
  EXPECT_EQ(r->result().error, "aborted");
  EXPECT_EQ(WebRequests::pending(), 0u);
  // Gives a stray callback twenty chances to run before the count is checked.
  for (int i = 0; i < 20; ++i) WebRequests::Poll();
  EXPECT_EQ(calls, 0);
  r->Abort();  // a second abort is harmless
  EXPECT_EQ(r->result().error, "aborted");
}

TEST_F(WebRequestTest, DroppedRequestsFinishAndMayChain) {
  std::vector<std::string> order;
  {
    // Nobody keeps the request: the callback still runs, and may start the next one.
    WebRequest::Get(server_.Url("/text"), [&](const WebResult& r) {
      order.push_back("first:" + r.text);
      // Starts a request from inside a callback. The inner lambda uses only order, which belongs
      // to the test body and outlives both callbacks.
      WebRequest::Get(server_.Url("/missing"),
                      [&](const WebResult& r2) { order.push_back("second:" + r2.error); });
    });
  }
  // Waits for the two entries themselves, which proves that both callbacks ran.
  ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"first:hello vorplex", "second:HTTP 404"}));
}

TEST_F(WebRequestTest, GetImageDecodesToRgba) {
  ASSERT_FALSE(png_.empty()) << IMG_GetError();
  struct Case {
    std::string path;
    bool ok;
    std::string error;
  };
  // The garbage arrives with status 200 and an image/png header, so only the decoding can reject
  // it; the missing page must keep its HTTP error instead of being reported as a bad image.
  const std::vector<Case> cases = {
      {"/image.png", true, ""},
      {"/garbage", false, "not an image"},
      {"/missing", false, "HTTP 404"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::optional<WebResult> got;
    std::optional<vp::ImageData> image;
    int calls = 0;
    auto req = WebRequest::GetImage(server_.Url(c.path), [&](const WebResult& r, const vp::ImageData* img) {
      ++calls;
      got = r;
      // The pixels are copied out because they are compared after the callback has returned. A
      // null pointer leaves image empty, as the failing cases expect.
      if (img) image = *img;
    });
    ASSERT_TRUE(PumpAll());
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(got->ok, c.ok);
    EXPECT_EQ(got->error, c.error);
    // A failed decode must also show on the handle, even though the transfer itself succeeded.
    EXPECT_EQ(req->result().ok, c.ok);
    if (c.ok) {
      ASSERT_TRUE(image);
      EXPECT_EQ(image->width, 3);
      EXPECT_EQ(image->height, 2);
      EXPECT_EQ(image->rgba, kPixels);
    } else {
      EXPECT_FALSE(image);
    }
  }
}

}  // namespace
