/*
 * Answers HTTP transfers from an in-process host instead of the network. Get and Put each wrap
 * their request in a closure and pass it to Answer, which schedules it through AnswerLater. When
 * it is due, Serve finds the host, checks the address and calls ServeGet or ServePut, and the
 * result goes to one of the two callbacks.
 */
#include "platform/http_standin.h"

#include <optional>

#include "platform/env.h"
#include "platform/standin_answer.h"
#include "platform/web_address.h"

namespace plat {
namespace {
constexpr const char* kScheme = "https://";

TransferHost* BackendHost() {
  if (!Env::HasCurrent()) return nullptr;
  // Gives null when there is no back-end or it doesn't serve transfers; Serve turns that into a
  // failed answer.
  return dynamic_cast<TransferHost*>(Env::Current().backend.get());
}

TransferHost::Answer Refused(const std::string& why) { return {false, {}, why}; }
}  // namespace

HttpStandin::HttpStandin(HostLookup host) : host_(host ? std::move(host) : HostLookup(BackendHost)) {}

void HttpStandin::FailNext(int count, std::string error) {
  // Replaces any count still pending; a negative count means none.
  failNext_ = count < 0 ? 0 : count;
  failError_ = std::move(error);
}

// A null putBytes means a GET; a PUT of empty content still passes a pointer.
TransferHost::Answer HttpStandin::Serve(const std::string& address, const std::string* putBytes) {
  TransferHost* host = host_();
  if (!host) return Refused("HTTP: no server answers " + address);
  const std::string name = host->TransferHostName();
  if (!IsAllowedWebAddress(address, {name})) return Refused("HTTP 404: no server here answers " + address);
  // The search starts past the scheme, whose own slashes would match first. A host followed by
  // /a/b gives "/a/b", and a bare host gives "/".
  const size_t pathAt = address.find('/', std::string(kScheme).size());
  const std::string path = pathAt == std::string::npos ? "/" : address.substr(pathAt);
  return putBytes ? host->ServePut(path, *putBytes) : host->ServeGet(path);
}

void HttpStandin::Answer(std::function<TransferHost::Answer()> serve,
                         std::function<void(const TransferHost::Answer&)> deliver) {
  ++transfers_;
  std::optional<std::string> injected;
  // Failures are used up in the order transfers are asked for, not the order they are answered.
  if (failNext_ > 0) {
    --failNext_;
    injected = failError_;
  }
  // Served when the answer is due, as the server would take the request on arrival.
  AnswerLater(
      alive_, latency_,
      [serve = std::move(serve), deliver = std::move(deliver), injected] {
        // An injected failure never reaches the host, so a failed Put stores nothing.
        deliver(injected ? Refused(*injected) : serve());
      },
      "HTTP stand-in");
}

void HttpStandin::Get(const std::string& address, std::function<void(const std::string& bytes)> ok, Failed err) {
  Answer([this, address] { return Serve(address, nullptr); },
         [ok = std::move(ok), err = std::move(err)](const TransferHost::Answer& a) {
           if (a.ok) {
             if (ok) ok(a.bytes);
           } else if (err) {
             err(a.error);
           }
         });
}

void HttpStandin::Put(const std::string& address, const std::string& bytes, std::function<void()> ok, Failed err) {
  // The closure holds its own copy of bytes, because the caller's reference may be gone when the
  // answer is due.
  Answer([this, address, bytes] { return Serve(address, &bytes); },
         [ok = std::move(ok), err = std::move(err)](const TransferHost::Answer& a) {
           if (a.ok) {
             if (ok) ok();
           } else if (err) {
             err(a.error);
           }
         });
}

}  // namespace plat
