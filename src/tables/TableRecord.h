#pragma once
// Records of the shipped tables describe their fields once, in declaration
// order; the table shape reads, merges and saves every table through that list.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/json.h"
#include <algorithm>
#include <optional>
#include "platform/masked.h"

template <typename T>
using List = std::vector<std::shared_ptr<T>>;

// What a field may hold beyond its type's own limits: a value read from storage
// is held to what play itself can produce.
struct FieldRange {
  double min = std::numeric_limits<double>::lowest();
  double max = std::numeric_limits<double>::max();
  size_t maxBytes = std::numeric_limits<size_t>::max();  // texts: cut at a character boundary
  bool printable = false;                                // texts a person reads (a name): control bytes are dropped
  // A number outside the range keeps the value the field already holds (the
  // shipped row's) instead of the nearest end: a state or a slot number held
  // to an end would name another state or slot.
  bool outsideKeepsShipped = false;
};

// Balances and counts: 0 and up.
inline constexpr FieldRange kNotNegative{0};
// Done-or-not flags: 0 or 1.
inline constexpr FieldRange kFlag{0, 1};

// [lo, hi]; a saved number outside it gives way to the shipped value.
constexpr FieldRange ShippedOutside(double lo, double hi = std::numeric_limits<double>::max()) {
  FieldRange r{lo, hi};
  r.outsideKeepsShipped = true;
  return r;
}

template <typename Rec>
struct FieldDef {
  std::string name;
  std::variant<MaskedInt Rec::*, MaskedDouble Rec::*, MaskedFloat Rec::*, MaskedString Rec::*> member;
  bool saved = false;  // part of the save record
  FieldRange range{};
};

template <typename Rec>
using FieldList = std::vector<FieldDef<Rec>>;

namespace record {

// The longest start of `text` within `maxBytes` that ends on a UTF-8 character boundary.
inline std::string CutToBytes(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

// Whole numbers as whole numbers, for the log.
inline std::string NumberText(double v) {
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return plat::WriteJson(plat::JsonDouble(v));
}

// A number held to [lo, hi]; `correction` says what was changed, if anything.
inline double HoldNumber(double v, double lo, double hi, std::string& correction) {
  if (v >= lo && v <= hi) return v;
  double held = v < lo ? lo : hi;
  correction =
      NumberText(v) + (v < lo ? " is below " : " is above ") + NumberText(held) + "; " + NumberText(held) + " is used";
  return held;
}

// True when `v` lies outside a range that keeps the shipped value; `correction`
// then says so, naming the value kept.
inline bool KeepShipped(double v, const FieldRange& range, double shipped, std::string& correction) {
  if (!range.outsideKeepsShipped || (v >= range.min && v <= range.max)) return false;
  correction = NumberText(v) + " is outside " + NumberText(range.min) + " to " + NumberText(range.max) +
               "; the shipped " + NumberText(shipped) + " is used";
  return true;
}

// Reads one field from the value's text form; false (and the field untouched)
// when the text does not parse as the field's type. A value past the field's
// range is held to it, whole numbers saturate at the 32-bit limits, and
// `correction` (when given) says what was changed.
template <typename Rec>
bool ReadField(Rec& rec, const FieldDef<Rec>& f, const plat::Json& value, std::string* correction = nullptr) {
  std::string text = plat::JsonText(value);
  std::string changed;
  bool ok = std::visit(
      [&](auto member) -> bool {
        using M = std::remove_reference_t<decltype(rec.*member)>;
        if constexpr (std::is_same_v<M, MaskedString>) {
          if (!value.is_string() && !value.is_number() && !value.is_boolean()) return false;
          std::string shown = text;
          if (f.range.printable) {
            std::erase_if(shown, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
            if (shown.size() != text.size())
              changed = "holds " + std::to_string(text.size() - shown.size()) + " control bytes; they are dropped";
          }
          std::string held = CutToBytes(shown, f.range.maxBytes);
          if (held.size() != shown.size())
            changed = "is " + std::to_string(text.size()) + " bytes, past its limit of " +
                      std::to_string(f.range.maxBytes) + "; \"" + held + "\" is used";
          rec.*member = held;
          return true;
        } else if constexpr (std::is_same_v<M, MaskedInt>) {
          const double lo = std::max(f.range.min, double(std::numeric_limits<int32_t>::min()));
          const double hi = std::min(f.range.max, double(std::numeric_limits<int32_t>::max()));
          std::optional<double> v;
          if (auto whole = plat::ParseInt32(text))
            v = *whole;
          else if (auto big = plat::ParseDouble(text); big && *big == std::trunc(*big))
            v = *big;
          if (!v) return false;
          if (!KeepShipped(*v, f.range, double((rec.*member).Get()), changed))
            rec.*member = static_cast<int32_t>(HoldNumber(*v, lo, hi, changed));
          return true;
        } else {
          using T = decltype((rec.*member).Get());
          auto v = plat::ParseDouble(text);
          if (!v) return false;
          const double lo = std::max(f.range.min, double(std::numeric_limits<T>::lowest()));
          const double hi = std::min(f.range.max, double(std::numeric_limits<T>::max()));
          if (!KeepShipped(*v, f.range, double((rec.*member).Get()), changed))
            rec.*member = static_cast<T>(HoldNumber(*v, lo, hi, changed));
          return true;
        }
      },
      f.member);
  if (correction) *correction = changed;
  return ok;
}

template <typename Rec>
plat::Json WriteField(const Rec& rec, const FieldDef<Rec>& f) {
  return std::visit(
      [&](auto member) -> plat::Json {
        using M = std::remove_cvref_t<decltype(rec.*member)>;
        if constexpr (std::is_same_v<M, MaskedString>)
          return plat::Json((rec.*member).Get());
        else if constexpr (std::is_same_v<M, MaskedInt>)
          return plat::Json(int((rec.*member).Get()));
        else
          return plat::JsonDouble(double((rec.*member).Get()));
      },
      f.member);
}

// The saved fields in order, each with its text up to its value (`"name":`,
// after a comma from the second on). Made once per record type, from the same
// writer as the values, so a row's text costs its values only.
template <typename Rec>
struct SavedFieldText {
  const FieldDef<Rec>* field;
  std::string lead;
};
template <typename Rec>
const std::vector<SavedFieldText<Rec>>& SavedFields() {
  // Rec::Fields() is a list kept for the whole run: pointers into it stay valid.
  static const std::vector<SavedFieldText<Rec>> plan = [] {
    std::vector<SavedFieldText<Rec>> out;
    for (const auto& f : Rec::Fields()) {
      if (!f.saved) continue;
      std::string lead = out.empty() ? "" : ",";
      plat::AppendJsonString(lead, f.name);
      lead += ':';
      out.push_back({&f, std::move(lead)});
    }
    return out;
  }();
  return plan;
}

// One saved field's value as the save record's text writes it.
template <typename Rec>
void AppendSavedValue(std::string& out, const Rec& rec, const FieldDef<Rec>& f) {
  std::visit(
      [&](auto member) {
        using M = std::remove_cvref_t<decltype(rec.*member)>;
        if constexpr (std::is_same_v<M, MaskedString>)
          plat::AppendJsonString(out, (rec.*member).Get());
        else if constexpr (std::is_same_v<M, MaskedInt>)
          plat::AppendJsonInt(out, int((rec.*member).Get()));
        else
          plat::AppendJsonDouble(out, double((rec.*member).Get()));
      },
      f.member);
}

template <typename Rec>
void CopyField(Rec& to, const Rec& from, const FieldDef<Rec>& f) {
  std::visit([&](auto member) { to.*member = (from.*member).Get(); }, f.member);
}

// Whether a field holds the same value in both records, compared masked: the
// mask is the same for every value of a run, so no text is unmasked for it.
template <typename Rec>
bool SameField(const Rec& a, const Rec& b, const FieldDef<Rec>& f) {
  return std::visit([&](auto member) { return (a.*member).SameAs(b.*member); }, f.member);
}

// A row's save text, kept with where each saved field's text ends in it. When
// the row changes, only the fields that changed are written again; the others'
// text is copied as it stands. A masked field equal to the one written holds
// the same bits, so its text cannot differ.
template <typename Rec>
struct SavedRowText {
  std::string text;
  std::vector<uint32_t> ends;

  void Write(const Rec& rec) {
    text.clear();
    ends.clear();
    text += '{';
    for (const auto& [f, lead] : SavedFields<Rec>()) {
      text += lead;
      AppendSavedValue(text, rec, *f);
      ends.push_back(uint32_t(text.size()));
    }
    text += '}';
  }
  // `was` is the row the text was last written from; `scratch` any string, its room reused.
  void Rewrite(const Rec& rec, const Rec& was, std::string& scratch) {
    const auto& plan = SavedFields<Rec>();
    scratch.clear();
    scratch += '{';
    size_t from = 1;
    for (size_t i = 0; i < plan.size(); ++i) {
      if (SameField(rec, was, *plan[i].field)) {
        scratch.append(text, from, ends[i] - from);
      } else {
        scratch += plan[i].lead;
        AppendSavedValue(scratch, rec, *plan[i].field);
      }
      from = ends[i];
      ends[i] = uint32_t(scratch.size());
    }
    scratch += '}';
    text.swap(scratch);
  }
};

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
