#pragma once
// The plain HTTP client without a network: it serves only the addresses of a
// TransferHost (the back-end's entity files) and answers any other address
// with a clear error. Answers come later on the loop, after the latency.
//
// By default the host is whatever back-end Env::Current() holds, asked at each
// transfer, so a replaced back-end is never reached through a stale pointer.
// An address is passed to the host only when it is a well-formed https
// address of the host's name (see IsAllowedWebAddress); the host maps what
// follows to its own records, never to a file path.
#include <functional>
#include <memory>
#include <string>

#include "platform/http.h"

namespace plat {

class HttpStandin : public HttpClient {
 public:
  using HostLookup = std::function<TransferHost*()>;
  explicit HttpStandin(HostLookup host = {});
  ~HttpStandin() override = default;

  static std::string InjectedError() { return "injected failure (HttpStandin)"; }

  void Get(const std::string& address, std::function<void(const std::string& bytes)> ok, Failed err) override;
  void Put(const std::string& address, const std::string& bytes, std::function<void()> ok, Failed err) override;

  void SetLatency(double seconds) { latency_ = seconds < 0 ? 0 : seconds; }
  // The next count transfers fail with error (and do nothing).
  void FailNext(int count, std::string error = InjectedError());
  int transfers() const { return transfers_; }

 private:
  TransferHost::Answer Serve(const std::string& address, const std::string* putBytes);
  void Answer(std::function<TransferHost::Answer()> serve, std::function<void(const TransferHost::Answer&)> deliver);

  HostLookup host_;
  double latency_ = 0.05;
  int failNext_ = 0;
  std::string failError_;
  int transfers_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace plat
