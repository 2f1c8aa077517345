#pragma once
// Plain HTTP transfers of a file's contents. Every answer comes later, on the
// loop, never inside the call; exactly one of the two callbacks runs.
#include <functional>
#include <string>

namespace plat {

class HttpClient {
 public:
  using Failed = std::function<void(const std::string& error)>;
  virtual ~HttpClient() = default;
  virtual void Get(const std::string& address, std::function<void(const std::string& bytes)> ok, Failed err) = 0;
  virtual void Put(const std::string& address, const std::string& bytes, std::function<void()> ok, Failed err) = 0;
};

// What serves a set of addresses for the stand-in (HttpStandin): a back-end's
// file addresses. Synchronous; the stand-in makes the answers late.
class TransferHost {
 public:
  struct Answer {
    bool ok = false;
    std::string bytes;  // a GET's contents
    std::string error;  // why it failed, for the log
  };
  virtual ~TransferHost() = default;
  // The host name (without scheme) whose addresses this host serves.
  virtual std::string TransferHostName() const = 0;
  // `path` is the address after the host, starting with '/'.
  virtual Answer ServeGet(const std::string& path) = 0;
  virtual Answer ServePut(const std::string& path, const std::string& bytes) = 0;
};

}  // namespace plat
