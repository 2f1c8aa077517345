#pragma once
// The shape every list table shares: parse the shipped rows, lay the player's
// saved rows over them, save the whole table, restore from the snapshot.
// A table states only its particulars: its TableInfo, its lists in their
// fixed order and, for tables with categories, which list a row belongs to.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/env.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/singleton.h"
#include "tables/JsonUtilitys.h"
#include "tables/KeyedWriter.h"
#include "tables/ObjectBands.h"
#include "tables/SavedTable.h"
#include "tables/TableRegistry.h"
#include "tables/TableRecord.h"
#include "tables/UnreadableCopy.h"

enum class TableFamily {
  MatchByIndex,  // a saved row reaches the live row with the same `index`
  ByPosition,    // the j-th saved row of a list replaces live row j of that list
};

struct TableInfo {
  std::string resource;    // "00_Json/JsonData_01_object_massage"
  std::string key;         // back-end user-data key
  std::string cloudName;   // the snapshot list is "Cloud_" + this
  std::string successLog;  // "Successfully updated ..."
  std::string errorLog;    // "Got error setting user data Ancestor to ..."
  std::string readWords;   // "GetUserData - " + this + " Success"
  TableFamily family = TableFamily::MatchByIndex;
};

template <typename Derived, typename Rec>
class JsonTable : public plat::SceneSingleton<Derived>, public SavedTable {
 public:
  using Record = Rec;
  using SaveData = SaveRecord<Rec>;

  plat::Json readJson;   // the shipped table of the last parse
  plat::Json localJson;  // the saved value of the last read

  // ---- the shape's operations ----

  void Parsing() {
    readJson = plat::Json::array();
    if (auto text = plat::Resources::LoadText(info().resource)) {
      if (auto parsed = plat::ParseJson(*text); parsed && parsed->is_array())
        readJson = std::move(*parsed);
      else
        plat::Log::Error("shipped table " + info().resource + " is not a JSON array; it has no rows");
    } else {
      plat::Log::Error("shipped table " + info().resource + " is missing; it has no rows");
    }
    Initialize_List_Data();
    imageStored_ = false;  // the rows come from elsewhere now: the next save writes
    for (const auto& row : readJson) {
      auto rec = std::make_shared<Rec>(BuildRow(row, nullptr));
      self().OnRowParsed(*rec);
      if (auto* list = ListFor(*rec)) list->push_back(rec);
      if (auto* total = self().TotalList()) total->push_back(std::make_shared<Rec>(*rec));
    }
  }

  // The shipped rows become the saved value.
  void Reset() {
    Parsing();
    state_ = TableState::Loaded;
    Save();
  }

  void Save() {
    if (state_ != TableState::Loaded) {
      plat::Log::Error("Not saving " + info().key + ": its saved value was never loaded");
      return;
    }
    // Built at the step's end, once however many saves the step asked for.
    // The image stays the value in flight until it is answered: the writer
    // builds the next one only after that.
    auto stored = [this] {
      plat::Log::Debug(info().successLog);
      if (self().TotalList()) Refresh_Total(image_);
      imageStored_ = true;
    };
    auto unchanged = [this] {
      if (!imageStored_ || !SameAsImage()) return false;
      if (self().TotalList()) Refresh_Total(image_);  // as the stored write did
      return true;
    };
    writer_.Write([this] { return BuildSaveText(); }, this->Guard(stored),
                  this->Guard([this](const plat::BackendError& e) { OnSaveError(e); }), unchanged);
  }

  void OnGetUserData() { ReadFromBackend(nullptr); }

  void OnGetUserDataSuccess(const std::map<std::string, plat::UserDataRecord>& result) {
    plat::Log::Info("GetUserData - " + info().readWords + " Success");
    if (result.empty()) {
      Reset();
      return;
    }
    for (const auto& [k, rec] : result) {
      auto parsed = plat::ParseJson(rec.value);
      if (!parsed || !parsed->is_array()) {
        plat::Log::Error("Saved " + info().key +
                         " cannot be read (it is not a list of rows); it is kept as it is and "
                         "nothing is saved over it" +
                         unreadable::KeepCopy(info().key, rec.value));
        Parsing();
        state_ = TableState::Failed;
        unreadable_ = true;
        return;
      }
      localJson = std::move(*parsed);
      Load(localJson);
      state_ = TableState::Loaded;
    }
  }

  void OnError(const plat::BackendError& error) { plat::Log::Error(error.GenerateErrorReport()); }

  // Merges saved rows over freshly parsed shipped rows; saves nothing.
  void Load(const plat::Json& saved) {
    Parsing();
    Initialize_ServerList_Data();
    const size_t shipped = readJson.size();
    if (saved.size() > shipped)
      plat::Log::Error("Saved " + info().key + " has " + std::to_string(saved.size()) + " rows, more than the " +
                       std::to_string(shipped) + " shipped; the extra rows are ignored");
    std::vector<Rec> merged;
    for (size_t i = 0; i < saved.size() && i < shipped; ++i) {
      const plat::Json& row = saved[i];
      if (!row.is_object()) plat::Log::Error("Saved " + info().key + " row " + std::to_string(i) + " is not an object");
      merged.push_back(BuildRow(readJson[i], row.is_object() ? &row : nullptr));
    }
    if (info().family == TableFamily::ByPosition) {
      // Within each list, the j-th saved row of that list replaces live row j.
      auto lists = self().Lists();
      std::vector<size_t> next;  // rows placed so far in each list
      next.assign(lists.size(), 0);
      for (auto& m : merged) {
        int cat = self().CategoryOf(m);
        if (cat < 0 || size_t(cat) >= lists.size()) continue;
        auto& live = *lists[cat];
        if (next[cat] < live.size())
          *live[next[cat]] = m;
        else
          plat::Log::Error("Saved " + info().key + " has more rows in a list than shipped; the extra row " +
                           std::to_string(int(m.index)) + " is ignored");
        ++next[cat];
      }
      return;
    }
    auto twins = self().MergeLists();
    auto lists = self().Lists();
    for (auto& m : merged) {
      int cat = self().CategoryOf(m);
      if (cat >= 0 && size_t(cat) < twins.size()) twins[cat]->push_back(std::make_shared<Rec>(m));
      if (auto* total = self().TotalMergeList()) total->push_back(std::make_shared<Rec>(m));
    }
    Overwrite_Data();
  }

  void Overwrite_Data() {
    auto lists = self().Lists();
    auto twins = self().MergeLists();
    if (auto* total = self().TotalList()) {
      lists.push_back(total);
      twins.push_back(self().TotalMergeList());
    }
    for (size_t l = 0; l < lists.size() && l < twins.size(); ++l) {
      for (auto& row : *lists[l]) {
        for (auto& m : *twins[l]) {
          if (int(m->index) == int(row->index)) {
            record::CopySaved(*row, *m);
            break;
          }
        }
      }
      std::stable_sort(lists[l]->begin(), lists[l]->end(),
                       [](const auto& a, const auto& b) { return int(a->index) < int(b->index); });
    }
  }

  void Load_From_Cloud(const plat::Json& cloudJson) { RestoreFromCloud(cloudJson); }

  void Initialize_List_Data() {
    for (auto* l : self().Lists()) l->clear();
    if (auto* total = self().TotalList()) total->clear();
  }
  void Initialize_ServerList_Data() {
    for (auto* l : self().MergeLists()) l->clear();
    if (auto* total = self().TotalMergeList()) total->clear();
  }

  // Gives the total list the flags of the last confirmed write (its rows).
  void Refresh_Total(const std::vector<Rec>& written) {
    auto* total = self().TotalList();
    if (!total) return;
    for (auto& row : *total) {
      for (const auto& w : written) {
        if (int(w.index) == int(row->index)) {
          // Read back from the written value, as a load would, limits included.
          for (const auto& f : Rec::Fields())
            if (f.saved) record::ReadField(*row, f, record::WriteField(w, f));
          break;
        }
      }
    }
  }

  // ---- SavedTable ----

  const std::string& Key() const override { return info().key; }

  void ReadFromBackend(ReadDone done) override {
    auto& env = plat::Env::Current();
    state_ = state_ == TableState::Loaded ? TableState::Loaded : TableState::Loading;
    unreadable_ = false;
    env.backend->GetUserData({info().key},
                             this->Guard([this, done](const std::map<std::string, plat::UserDataRecord>& result) {
                               OnGetUserDataSuccess(result);
                               // An unusable saved value stops the load: shipped rows must never pass for the player's.
                               if (done) done(state_ != TableState::Failed);
                             }),
                             this->Guard([this, done](const plat::BackendError& e) {
                               OnError(e);
                               if (state_ != TableState::Loaded) state_ = TableState::Failed;
                               if (done) done(false);
                             }));
  }

  void ResetToShipped() override { Reset(); }

  bool RestoreFromCloud(const plat::Json& cloudJson) override {
    std::string member = "Cloud_" + info().cloudName;
    if (!cloudJson.is_object() || !cloudJson.contains(member) || !cloudJson[member].is_array()) {
      plat::Log::Error("Snapshot has no list " + member);
      return false;
    }
    Load(cloudJson[member]);
    state_ = TableState::Loaded;
    Save();
    return true;
  }

  // A save of everything: its writes are synced to the disk in full once stored.
  void SaveTable() override {
    Save();
    KeyedWriter::SyncWhenStored();
  }

  void WriteCloud(plat::Json& snapshot) const override {
    plat::Json arr = plat::Json::array();
    for (auto& s : BuildSaveRecords()) arr.push_back(s.fields);
    snapshot["Cloud_" + info().cloudName] = std::move(arr);
  }

  TableState state() const override { return state_; }

  // The rows the game changes that carry this id: live rows, and for an id in
  // no category its total-list record. Whoever must see what the player holds
  // now, not what the back-end last confirmed, looks here.
  std::vector<std::shared_ptr<Rec>> Rows_With_Index(int index) const {
    std::vector<std::shared_ptr<Rec>> out;
    auto& me = const_cast<Derived&>(self());
    for (auto* l : me.Lists())
      for (auto& row : *l)
        if (int(row->index) == index) out.push_back(row);
    if (auto* total = me.TotalList())
      for (auto& row : *total)
        if (int(row->index) == index && me.CategoryOf(*row) < 0) out.push_back(row);
    return out;
  }

  // Tables with categories: the live list of the category of that name
  // (the table's CategoryNames(), in the order of Lists()); null when none.
  List<Rec>* Category_List(const std::string& name) {
    const auto& names = Derived::CategoryNames();
    auto lists = self().Lists();
    for (size_t i = 0; i < names.size() && i < lists.size(); ++i)
      if (names[i] == name) return lists[i];
    return nullptr;
  }

  // Every row of the live lists, in their fixed order.
  std::vector<std::shared_ptr<Rec>> AllRows() const {
    std::vector<std::shared_ptr<Rec>> out;
    for (auto* l : const_cast<Derived&>(self()).Lists()) out.insert(out.end(), l->begin(), l->end());
    return out;
  }

  // How many rows of the live lists hold `value` in `field`.
  int CountRows(MaskedInt Rec::*field, int value) const {
    int n = 0;
    for (auto* l : const_cast<Derived&>(self()).Lists())
      for (const auto& row : *l) n += (*row).*field == value;
    return n;
  }

 protected:
  JsonTable() : writer_(Derived::Info().key) {}

  void OnSingletonAwake() override { TableRegistry::Add(this); }
  void OnSingletonDestroy() override { TableRegistry::Remove(this); }

  // Defaults for tables without categories or a total list.
  List<Rec>* TotalList() { return nullptr; }
  List<Rec>* TotalMergeList() { return nullptr; }
  int CategoryOf(const Rec&) const { return 0; }
  // A table's own rule on each shipped row as it is parsed, before it is filed.
  void OnRowParsed(Rec&) {}
  // A table's own rule for a row just built from any JSON (shipped, saved or snapshot).
  static void OnRowRead(Rec&) {}

  // Makes row `position` of the named category the only one with `flag` 1,
  // then saves. A name that is no category, or a position outside its list,
  // changes nothing and still saves.
  void Equip_In_Category(const std::string& name, int position, MaskedInt Rec::*flag) {
    if (auto* list = Category_List(name)) {
      if (position >= 0 && size_t(position) < list->size()) {
        for (auto& row : *list) (*row).*flag = 0;
        (*(*list)[position]).*flag = 1;
      } else {
        plat::Log::Error("No variant " + std::to_string(position) + " in " + name + " of " + info().key +
                         "; nothing is equipped");
      }
    }
    Save();
  }

  void OnSaveError(const plat::BackendError& e) {
    plat::Log::Error(info().errorLog);
    plat::Log::Error(e.GenerateErrorReport());
  }

 private:
  const TableInfo& info() const {
    static const TableInfo i = Derived::Info();
    return i;
  }
  Derived& self() { return static_cast<Derived&>(*this); }
  const Derived& self() const { return static_cast<const Derived&>(*this); }

  List<Rec>* ListFor(const Rec& rec) {
    auto lists = self().Lists();
    int cat = self().CategoryOf(rec);
    return cat >= 0 && size_t(cat) < lists.size() ? lists[cat] : nullptr;
  }

  // A record from a shipped row, with a saved row's members laid over it.
  Rec BuildRow(const plat::Json& shippedRow, const plat::Json* savedRow) const {
    Rec rec;
    for (const auto& f : Rec::Fields()) {
      if (shippedRow.is_object() && shippedRow.contains(f.name) && !record::ReadField(rec, f, shippedRow[f.name]))
        plat::Log::Error("shipped table " + info().resource + " field " + f.name + " does not parse");
      if (!savedRow || !JsonTools::JsonUtilitys::JsonDataContainsKey(savedRow, f.name)) continue;
      std::string correction;
      if (!record::ReadField(rec, f, (*savedRow)[f.name], &correction))
        plat::Log::Error("Saved " + info().key + " field " + f.name + " does not parse; the shipped value is kept");
      else if (!correction.empty())
        plat::Log::Error("Saved " + info().key + " row " + std::to_string(int(rec.index)) + " field " + f.name + " " +
                         correction);
    }
    Derived::OnRowRead(rec);
    return rec;
  }

  std::vector<SaveData> BuildSaveRecords() const {
    std::vector<SaveData> out;
    for (auto* l : const_cast<Derived&>(self()).Lists())
      for (auto& row : *l) out.push_back(SaveData::From(*row));
    return out;
  }

  static bool SameSaved(const Rec& a, const Rec& b) {
    for (const auto& saved : record::SavedFields<Rec>())
      if (!record::SameField(a, b, *saved.field)) return false;
    return true;
  }

  // The value to send. The rows are kept as it holds them (the image), each
  // beside its text: a row equal to its image keeps its text, so only the
  // rows changed since the last value are written again, and of them only
  // their changed fields.
  std::string BuildSaveText() {
    std::string out;
    out.reserve(lastTextSize_);  // the table's text hardly changes in length from one save to the next
    out += '[';
    size_t i = 0;
    for (auto* l : self().Lists()) {
      for (auto& row : *l) {
        if (i == image_.size()) {
          image_.push_back(*row);
          imageText_.emplace_back();
          imageText_[i].Write(*row);
        } else if (!SameSaved(*row, image_[i])) {
          imageText_[i].Rewrite(*row, image_[i], scratch_);
          image_[i] = *row;
        }
        if (i) out += ',';
        out += imageText_[i].text;
        ++i;
      }
    }
    image_.erase(image_.begin() + i, image_.end());
    imageText_.erase(imageText_.begin() + i, imageText_.end());
    out += ']';
    imageStored_ = false;
    lastTextSize_ = out.size() + out.size() / 8;
    return out;
  }

  // Whether a save would change anything, told without building it again.
  bool SameAsImage() {
    size_t i = 0;
    for (auto* l : self().Lists()) {
      for (auto& row : *l) {
        if (i >= image_.size()) return false;
        if (!SameSaved(*row, image_[i])) return false;
        ++i;
      }
    }
    return i == image_.size();
  }

  TableState state_ = TableState::NotLoaded;
  KeyedWriter writer_;
  std::vector<Rec> image_;              // the rows of the last value built
  std::vector<record::SavedRowText<Rec>> imageText_;  // each image row's save text
  std::string scratch_;                                // room for a row's text being written again
  bool imageStored_ = false;            // the last value built is the one stored
  size_t lastTextSize_ = 0;             // room to reserve for the next value's text
};
