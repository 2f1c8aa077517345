#pragma once
// A sample screen of the back-end's entity files: log in as this device, list
// the player's small text files, edit, save and create them. One file
// operation at a time (GlobalFileLock); drawn with the immediate-mode GUI.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/immediate_gui.h"

class PlayfabExample : public plat::GuiBehaviour {
 public:
  static constexpr const char* kLockMessage =
      "This example overly restricts file operations for safety. Careful consideration must be made when doing "
      "multiple file operations in parallel to avoid conflict.";
  // A file as loaded: no text while its download has not (or never) come back.
  struct File {
    std::string name;
    std::optional<std::string> text;
  };

  std::string entityId, entityType;
  std::vector<File> _entityFileJson;  // in the order the files were added
  std::map<std::string, std::string> _tempUpdates;
  std::string ActiveUploadFileName;
  std::string NewFileName;
  int GlobalFileLock = 0;

  void OnGUI(plat::ImmediateGui& gui) override;
  void Login();
  // False when refused: another file operation is in flight, there is no
  // back-end, or the file's text never loaded (its download failed).
  bool LoadAllFiles();
  bool UploadFile(const std::string& fileName);
  const File* FindFile(const std::string& name) const;

 private:
  void OnLogin(const plat::LoginResult& result);
  void OnGetFileMeta(const std::vector<plat::EntityFileMetadata>& files);
  void GetActualFile(const plat::EntityFileMetadata& file);
  void OnInitFileUpload(const std::vector<plat::EntityFileUpload>& uploads);
  void OnInitFailed(const plat::BackendError& error);
  void FinalizeUpload();
  void OnUploadSuccess(const std::vector<plat::EntityFileMetadata>& files);
  static void OnSharedFailure(const plat::BackendError& error);
  // An upload, a download, the list or an abort has ended, well or not.
  void EndFileOperation();
  bool Refused() const;
  plat::EntityKey Entity() const { return {entityId, entityType}; }
  File* Find(const std::string& name);
};
