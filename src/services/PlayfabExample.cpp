/*
 * Draws a small file editor and runs its back-end calls as chains of callbacks. Loading asks for
 * the file list and then starts a download per file into _entityFileJson; saving goes through
 * initiate, put and finalize, with the name held in ActiveUploadFileName between the steps.
 * GlobalFileLock counts the operations still open, and a new load or upload is refused until it is
 * back at zero. A step that adds to the count must therefore be matched by one EndFileOperation,
 * on success and on failure alike.
 */
#include "services/PlayfabExample.h"

#include "platform/env.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace {
using plat::GuiRect;

constexpr float kColumn = 100, kRow = 30;
constexpr const char* kNewFileText = "{}";

// Null both when there is no current Env and when it holds no back-end, so callers need a single
// test.
plat::Backend* Client() { return plat::Env::HasCurrent() ? plat::Env::Current().backend.get() : nullptr; }
plat::HttpClient* Http() { return plat::Env::HasCurrent() ? plat::Env::Current().http.get() : nullptr; }
}  // namespace

// The first match wins. The pointer leads into _entityFileJson and dies when that vector is
// cleared or grows, so look the file up again in a later callback.
const PlayfabExample::File* PlayfabExample::FindFile(const std::string& name) const {
  for (const File& f : _entityFileJson)
    if (f.name == name) return &f;
  return nullptr;
}

PlayfabExample::File* PlayfabExample::Find(const std::string& name) {
  return const_cast<File*>(std::as_const(*this).FindFile(name));
}

void PlayfabExample::OnGUI(plat::ImmediateGui& gui) {
  plat::Backend* client = Client();
  if (!client || !client->IsLoggedIn()) {
    if (gui.Button({0, 0, kColumn, kRow}, "Login")) Login();
    return;
  }
  if (gui.Button({0, 0, kColumn, kRow}, "LogOut")) client->Logout();
  if (gui.Button({kColumn, 0, kColumn, kRow}, "(re)Load Files")) LoadAllFiles();

  _tempUpdates.clear();
  float x = 0;
  // Columns are 100 wide: the third file sits at x = 200, with its name at y = 60, its text at 90
  // and its button at 120. The new-file column follows the last one.
  for (const File& file : _entityFileJson) {
    gui.Label({x, 2 * kRow, kColumn, kRow}, file.name);
    const std::string shown = file.text.value_or("");
    const std::string typed = gui.TextField({x, 3 * kRow, kColumn, kRow}, shown);
    // A file without text shows as empty. Left untouched it makes no entry here, so its text stays
    // unset and UploadFile still refuses it.
    if (typed != shown) _tempUpdates[file.name] = typed;
    if (gui.Button({x, 4 * kRow, kColumn, kRow}, "Save " + file.name)) UploadFile(file.name);
    x += kColumn;
  }
  // Edits are applied after the loop, which walks the files as const.
  for (const auto& [name, text] : _tempUpdates)
    if (File* file = Find(name)) file->text = text;

  NewFileName = gui.TextField({x, 2 * kRow, kColumn, kRow}, NewFileName);
  if (gui.Button({x, 3 * kRow, kColumn, 2 * kRow}, "Create " + NewFileName)) UploadFile(NewFileName);
}

void PlayfabExample::Login() {
  plat::Backend* client = Client();
  if (!client) {
    plat::Log::Error("PlayfabExample: no back-end to log in to");
    return;
  }
  client->LoginWithCustomID(plat::Env::Current().device.deviceUniqueIdentifier(), true,
                            Guard([this](const plat::LoginResult& r) { OnLogin(r); }),
                            Guard([](const plat::BackendError& e) { OnSharedFailure(e); }));
}

void PlayfabExample::OnLogin(const plat::LoginResult& result) {
  entityId = result.entity.id;
  entityType = result.entity.type;
}

bool PlayfabExample::Refused() const {
  if (GlobalFileLock == 0) return false;
  plat::Log::Error(kLockMessage);
  return true;
}

void PlayfabExample::EndFileOperation() {
  // Stops at zero: Refused tests for exactly zero, so a count of -1 would block the file
  // operations as if one were open.
  if (GlobalFileLock > 0) --GlobalFileLock;
}

bool PlayfabExample::LoadAllFiles() {
  if (Refused()) return false;
  plat::Backend* client = Client();
  if (!client) return false;
  // Counted after the early returns, so a refused call leaves nothing to undo.
  ++GlobalFileLock;
  client->GetFiles(Entity(), Guard([this](const std::vector<plat::EntityFileMetadata>& f) { OnGetFileMeta(f); }),
                   Guard([this](const plat::BackendError& e) {
                     OnSharedFailure(e);
                     EndFileOperation();
                   }));
  return true;
}

// The list's own count is released last, after the downloads have added theirs. With three files
// the lock goes 1, 4, 3 and reaches 0 when the third download ends; releasing it first could let
// another operation in between.
void PlayfabExample::OnGetFileMeta(const std::vector<plat::EntityFileMetadata>& files) {
  plat::Log::Info("Loading " + std::to_string(files.size()) + " files");
  _entityFileJson.clear();
  for (const auto& file : files) {
    // The entry goes in before its download starts, so the answer can find it by name. Edits not
    // yet saved were dropped by the clear above.
    _entityFileJson.push_back({file.FileName, std::nullopt});
    GetActualFile(file);
  }
  EndFileOperation();
}

void PlayfabExample::GetActualFile(const plat::EntityFileMetadata& file) {
  plat::HttpClient* http = Http();
  if (!http) {
    plat::Log::Info("No HTTP client to download " + file.FileName);
    return;
  }
  ++GlobalFileLock;
  // Captures a copy of the name, not a pointer to the entry, because later push_back calls may
  // move the entries.
  http->Get(file.DownloadUrl, Guard([this, name = file.FileName](const std::string& bytes) {
              if (File* f = Find(name)) f->text = plat::ReadUtf8Lossy(bytes);
              EndFileOperation();
            }),
            Guard([this](const std::string& error) {
              plat::Log::Info(error);
              EndFileOperation();
            }));
}

bool PlayfabExample::UploadFile(const std::string& fileName) {
  if (Refused()) return false;
  plat::Backend* client = Client();
  if (!client) return false;
  // Its download failed: sending nothing in its place would wipe the stored file.
  if (const File* file = FindFile(fileName); file && !file->text) {
    plat::Log::Error("File " + fileName + " has no text loaded; load the files again before saving it");
    return false;
  }
  // The later callbacks read the name from this field; the lock keeps a second upload from
  // overwriting it midway.
  ActiveUploadFileName = fileName;
  ++GlobalFileLock;
  client->InitiateFileUploads(Entity(), {ActiveUploadFileName},
                              Guard([this](const std::vector<plat::EntityFileUpload>& u) { OnInitFileUpload(u); }),
                              Guard([this](const plat::BackendError& e) { OnInitFailed(e); }));
  return true;
}

void PlayfabExample::OnInitFileUpload(const std::vector<plat::EntityFileUpload>& uploads) {
  plat::HttpClient* http = Http();
  if (uploads.empty() || !http) {
    plat::Log::Error("File upload of " + ActiveUploadFileName + " has nowhere to send its bytes");
    EndFileOperation();
    return;
  }
  const File* file = FindFile(ActiveUploadFileName);
  // The text is read now, not at the tap, so edits made meanwhile are sent too. A name that is not
  // in the list, as when creating a file, sends "{}".
  const std::string text = file && file->text ? *file->text : kNewFileText;
  http->Put(uploads.front().UploadUrl, text, Guard([this] { FinalizeUpload(); }),
            Guard([this](const std::string& error) {
              plat::Log::Info(error);
              EndFileOperation();
            }));
}

void PlayfabExample::FinalizeUpload() {
  plat::Backend* client = Client();
  if (!client) {
    EndFileOperation();
    return;
  }
  client->FinalizeFileUploads(Entity(), {ActiveUploadFileName},
                              Guard([this](const std::vector<plat::EntityFileMetadata>& f) { OnUploadSuccess(f); }),
                              Guard([this](const plat::BackendError& e) {
                                OnSharedFailure(e);
                                EndFileOperation();
                              }));
}

void PlayfabExample::OnUploadSuccess(const std::vector<plat::EntityFileMetadata>&) {
  plat::Log::Info("File upload success: " + ActiveUploadFileName);
  EndFileOperation();
}

void PlayfabExample::OnInitFailed(const plat::BackendError& error) {
  // The failed initiate is over, so its count goes first. If the error is a pending operation, the
  // abort takes a count of its own.
  EndFileOperation();
  plat::Backend* client = Client();
  if (error.code != plat::kEntityFileOperationPending || !client) {
    OnSharedFailure(error);
    return;
  }
  const std::string name = ActiveUploadFileName;
  ++GlobalFileLock;
  client->AbortFileUploads(Entity(), {name}, Guard([this, name] {
                             // Must come before UploadFile, which would otherwise see the abort's
                             // count and refuse the retry.
                             EndFileOperation();
                             UploadFile(name);
                           }),
                           Guard([this](const plat::BackendError& e) {
                             OnSharedFailure(e);
                             EndFileOperation();
                           }));
}

void PlayfabExample::OnSharedFailure(const plat::BackendError& error) { plat::Log::Error(error.GenerateErrorReport()); }
