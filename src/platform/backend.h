#pragma once
// The client calls of the cloud back-end the game uses. Every answer comes
// later, as a callback on the loop, never inside the call; any call can fail.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/json.h"

namespace plat {

struct BackendError {
  std::string error;         // a short code, such as "ServiceUnavailable"
  std::string errorMessage;  // a sentence for people
  int code = 0;              // the service's number for the error, where a caller must tell it apart
  std::string GenerateErrorReport() const { return error + ": " + errorMessage; }
};

// The service's number for "an upload of this file is still pending".
inline constexpr int kEntityFileOperationPending = 1350;

// Whom entity calls are about: a logged-in player is the entity of type
// kPlayerEntityType with its own id (not its player id).
struct EntityKey {
  std::string id;
  std::string type;
  bool operator==(const EntityKey&) const = default;
};
inline constexpr const char* kPlayerEntityType = "title_player_account";

struct LoginResult {
  std::string playerId;
  bool newlyCreated = false;
  EntityKey entity;
};

// An entity file as the service lists it (fields named as the service names
// them); its bytes are fetched from DownloadUrl with a plain GET (HttpClient).
struct EntityFileMetadata {
  std::string FileName;
  int64_t Size = 0;
  std::string DownloadUrl;
  DateTime LastModified;
};
// Where one started upload's bytes go, with a plain PUT.
struct EntityFileUpload {
  std::string FileName;
  std::string UploadUrl;
};

struct UserDataRecord {
  std::string value;
  DateTime lastUpdated;
};

struct LeaderboardEntry {
  std::string playerId;
  std::string displayName;
  std::string avatarUrl;
  int statValue = 0;
  int position = 0;
};

struct PlayerProfile {
  std::string playerId;
  std::string displayName;
  std::string avatarUrl;
};

// The real service's limits the game must live within.
struct BackendLimits {
  size_t maxValueLength = 100000;
  size_t maxKeysPerUpdate = 10;
  // Display names: 3 to 25 characters, unique in the title.
  size_t minDisplayNameLength = 3;
  size_t maxDisplayNameLength = 25;
  bool uniqueDisplayNames = true;
  int maxLeaderboardResults = 100;
};

class Backend {
 public:
  using ErrorCallback = std::function<void(const BackendError&)>;
  using Done = std::function<void()>;

  virtual ~Backend() = default;

  virtual void LoginWithCustomID(const std::string& customId, bool createAccount,
                                 std::function<void(const LoginResult&)> ok, ErrorCallback err) = 0;
  // Logs in with a social login's access token (see SocialLogin).
  virtual void LoginWithSocial(const std::string& accessToken, bool createAccount,
                               std::function<void(const LoginResult&)> ok, ErrorCallback err) = 0;
  virtual void LinkSocial(const std::string& accessToken, bool forceLink, Done ok, ErrorCallback err) = 0;
  virtual void LinkCustomID(const std::string& customId, bool forceLink, Done ok, ErrorCallback err) = 0;

  // The logged-in player's data; an empty key list reads every key.
  virtual void GetUserData(const std::vector<std::string>& keys,
                           std::function<void(const std::map<std::string, UserDataRecord>&)> ok, ErrorCallback err) = 0;
  virtual void UpdateUserData(std::map<std::string, std::string> data, Done ok, ErrorCallback err) = 0;

  virtual void GetTime(std::function<void(DateTime)> ok, ErrorCallback err) = 0;
  virtual void GetTitleData(const std::vector<std::string>& keys,
                            std::function<void(const std::map<std::string, std::string>&)> ok, ErrorCallback err) = 0;

  virtual void UpdatePlayerStatistics(const std::map<std::string, int>& stats, Done ok, ErrorCallback err) = 0;
  virtual void GetPlayerStatistics(const std::vector<std::string>& names,
                                   std::function<void(const std::map<std::string, int>&)> ok, ErrorCallback err) = 0;
  virtual void GetLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                              std::function<void(const std::vector<LeaderboardEntry>&)> ok, ErrorCallback err) = 0;
  virtual void GetLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                          std::function<void(const std::vector<LeaderboardEntry>&)> ok,
                                          ErrorCallback err) = 0;
  virtual void GetFriendLeaderboard(const std::string& statistic, int maxResults,
                                    std::function<void(const std::vector<LeaderboardEntry>&)> ok,
                                    ErrorCallback err) = 0;
  virtual void GetPlayerProfile(const std::string& playerId, std::function<void(const PlayerProfile&)> ok,
                                ErrorCallback err) = 0;
  virtual void UpdateUserTitleDisplayName(const std::string& name, Done ok, ErrorCallback err) = 0;
  virtual void UpdateAvatarUrl(const std::string& url, Done ok, ErrorCallback err) = 0;
  virtual void WritePlayerEvent(const std::string& eventName, const Json& body, Done ok, ErrorCallback err) = 0;

  // Entity files: an entity may reach only its own. An upload is started,
  // its bytes are PUT to its address, then it is finalised (the file takes the
  // bytes) or aborted; while one is pending, starting another of the same file
  // fails with code kEntityFileOperationPending.
  virtual void GetFiles(const EntityKey& entity, std::function<void(const std::vector<EntityFileMetadata>&)> ok,
                        ErrorCallback err) = 0;
  virtual void InitiateFileUploads(const EntityKey& entity, const std::vector<std::string>& fileNames,
                                   std::function<void(const std::vector<EntityFileUpload>&)> ok, ErrorCallback err) = 0;
  // Answers the entity's files as they stand after it.
  virtual void FinalizeFileUploads(const EntityKey& entity, const std::vector<std::string>& fileNames,
                                   std::function<void(const std::vector<EntityFileMetadata>&)> ok,
                                   ErrorCallback err) = 0;
  virtual void AbortFileUploads(const EntityKey& entity, const std::vector<std::string>& fileNames, Done ok,
                                ErrorCallback err) = 0;

  virtual bool IsLoggedIn() const = 0;
  virtual std::string LoggedInPlayerId() const = 0;
  virtual void Logout() = 0;

  // Server-time control for the headless scripts and tests: time away.
  virtual void AdvanceServerTime(double seconds) = 0;
  // The writes stored so far, and those of the calls now on their way, are
  // made safe from a power cut as soon as they are stored (a save of everything).
  virtual void RequestFullSync() {}
};

}  // namespace plat
