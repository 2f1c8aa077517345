#pragma once
// Records of the shipped tables describe their fields once, in declaration
// order; the table shape reads, merges and saves every table through that list.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/json.h"
#include "platform/masked.h"

template <typename T>
using List = std::vector<std::shared_ptr<T>>;

template <typename Rec>
struct FieldDef {
  std::string name;
  std::variant<MaskedInt Rec::*, MaskedDouble Rec::*, MaskedFloat Rec::*, MaskedString Rec::*> member;
  bool saved = false;  // part of the save record
};

template <typename Rec>
using FieldList = std::vector<FieldDef<Rec>>;

namespace record {

// Reads one field from the value's text form; false (and the field untouched)
// when the text does not parse as the field's type.
template <typename Rec>
bool ReadField(Rec& rec, const FieldDef<Rec>& f, const plat::Json& value) {
  std::string text = plat::JsonText(value);
  return std::visit(
      [&](auto member) -> bool {
        using M = std::remove_reference_t<decltype(rec.*member)>;
        if constexpr (std::is_same_v<M, MaskedString>) {
          if (!value.is_string() && !value.is_number() && !value.is_boolean()) return false;
          rec.*member = text;
          return true;
        } else if constexpr (std::is_same_v<M, MaskedInt>) {
          auto v = plat::ParseInt32(text);
          if (!v) return false;
          rec.*member = *v;
          return true;
        } else {
          auto v = plat::ParseDouble(text);
          if (!v) return false;
          rec.*member = static_cast<decltype((rec.*member).Get())>(*v);
          return true;
        }
      },
      f.member);
}

template <typename Rec>
plat::Json WriteField(const Rec& rec, const FieldDef<Rec>& f) {
  return std::visit(
      [&](auto member) -> plat::Json {
        using M = std::remove_cvref_t<decltype(rec.*member)>;
        if constexpr (std::is_same_v<M, MaskedString>) return plat::Json((rec.*member).Get());
        else if constexpr (std::is_same_v<M, MaskedInt>) return plat::Json(int((rec.*member).Get()));
        else return plat::JsonDouble(double((rec.*member).Get()));
      },
      f.member);
}

template <typename Rec>
void CopyField(Rec& to, const Rec& from, const FieldDef<Rec>& f) {
  std::visit([&](auto member) { to.*member = (from.*member).Get(); }, f.member);
}

// Copies the saved fields (the save record's part) from one record to another.
template <typename Rec>
void CopySaved(Rec& to, const Rec& from) {
  for (const auto& f : Rec::Fields())
    if (f.saved) CopyField(to, from, f);
}

}  // namespace record

// A save record: `index` and the fields that play changes, unmasked, in
// declaration order, as written to the back-end.
template <typename Rec>
struct SaveRecord {
  plat::Json fields = plat::Json::object();

  static SaveRecord From(const Rec& rec) {
    SaveRecord s;
    for (const auto& f : Rec::Fields())
      if (f.saved) s.fields[f.name] = record::WriteField(rec, f);
    return s;
  }
  int index() const { return fields.value("index", 0); }
};
