#include "platform/json.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <clocale>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace plat {

namespace {
// Deeper than this, a text is refused: no file of the game nests past a few levels.
constexpr int kMaxJsonDepth = 64;

// Builds the value from the reader's events. The library's own builder with a
// callback (the only way it offers to limit depth) makes a value per key and
// per event to hand to the callback, and its ordered object searches all
// earlier keys at every insert and copies every member (its keys are const)
// each time it grows: a text table of a thousand keys paid that a million
// times. The value built is the same: members in the text's order, a repeated
// key keeping its first place and its last value.
class Builder {
 public:
  Json root;

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(Json::number_integer_t v) { return Put(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
  bool number_float(Json::number_float_t v, const std::string&) { return Put(v); }
  bool string(std::string& v) { return Put(v); }
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& k) {
    if (Deep()) return false;
    slot_ = &Member(open_.back(), k);
    return true;
  }

 private:
  using Members = std::vector<std::pair<std::string, Json>>;

  // An open object or array. An object's members wait in a list of their own
  // (movable keys) until it closes; a large one keeps a hash index of its keys
  // (positions, so the list may grow) to find a repeated one.
  struct Nest {
    Json* value;
    bool object;
    Members* members;             // this depth's list, reused by the next object at the same depth
    std::vector<uint32_t> index;  // position + 1 per slot, 0 when empty; sized a power of two
  };

  static Json& Member(Nest& c, const std::string& k) {
    Members& members = *c.members;
    constexpr size_t kScanned = 16;  // up to this many keys, a scan is cheaper than an index
    if (members.size() < kScanned) {
      for (auto& m : members)
        if (m.first == k) return m.second;
    } else {
      if (c.index.empty()) Reindex(c, 64);
      size_t mask = c.index.size() - 1;
      for (size_t i = std::hash<std::string_view>{}(k) & mask; c.index[i]; i = (i + 1) & mask)
        if (members[c.index[i] - 1].first == k) return members[c.index[i] - 1].second;
    }
    members.emplace_back(k, Json());
    if (!c.index.empty()) {
      if (members.size() * 2 > c.index.size())
        Reindex(c, c.index.size() * 2);
      else
        Place(c, members.size() - 1);
    }
    return members.back().second;
  }
  static void Reindex(Nest& c, size_t slots) {
    c.index.assign(slots, 0);
    for (size_t p = 0; p < c.members->size(); ++p) Place(c, p);
  }
  static void Place(Nest& c, size_t p) {
    size_t mask = c.index.size() - 1;
    size_t i = std::hash<std::string_view>{}((*c.members)[p].first) & mask;
    while (c.index[i]) i = (i + 1) & mask;
    c.index[i] = uint32_t(p + 1);
  }

  // As the library's depth: the number of containers around the event.
  bool Deep() const { return open_.size() > size_t(kMaxJsonDepth); }

  // Where the next value goes: the root, an array's new end, or the slot of the key just read.
  Json* Slot() {
    if (open_.empty()) return &root;
    Nest& top = open_.back();
    if (top.object) return slot_;
    auto& items = top.value->get_ref<Json::array_t&>();
    items.emplace_back();
    return &items.back();
  }

  template <typename V>
  bool Put(V&& v) {
    if (Deep()) return false;
    *Slot() = Json(std::forward<V>(v));
    return true;
  }

  bool Open(bool object) {
    if (Deep()) return false;
    Json* at = Slot();
    *at = object ? Json::object() : Json::array();
    Members* members = nullptr;
    if (object) {
      if (lists_.size() <= open_.size()) lists_.resize(open_.size() + 1);
      members = &lists_[open_.size()];
      members->clear();
    }
    open_.push_back({at, object, members, {}});
    return true;
  }

  bool Close() {
    Nest& top = open_.back();
    if (top.object) {
      // Straight into the ordered object's list: the members are known to be distinct.
      auto& map = static_cast<Json::object_t::Container&>(top.value->get_ref<Json::object_t&>());
      map.reserve(top.members->size());
      for (auto& [k, v] : *top.members) map.emplace_back(std::move(k), std::move(v));
      top.members->clear();
    }
    open_.pop_back();
    return true;
  }

  std::vector<Nest> open_;
  std::deque<Members> lists_;  // by depth; a deque, as a list's address must not change while its object is open
  Json* slot_ = nullptr;
};

// Reads JSON text as the library's reader does, byte for byte in what it
// accepts and the values it gives (the tests hold the two side by side), but
// without the library's per-character token copies: plain runs of a string are
// taken whole. Nesting is bounded by the builder's depth limit.
class Reader {
 public:
  Reader(const std::string& text, Builder& out)
      : p_(text.data()), end_(text.data() + text.size()), out_(out), decimal_(*std::localeconv()->decimal_point) {}

  bool Run() {
    // A byte-order mark is skipped; a text starting with its first byte must hold all of it.
    if (p_ != end_ && uint8_t(*p_) == 0xEF) {
      if (end_ - p_ < 3 || uint8_t(p_[1]) != 0xBB || uint8_t(p_[2]) != 0xBF) return false;
      p_ += 3;
    }
    if (!Value()) return false;
    SkipSpace();
    return p_ == end_ || *p_ == '\0';  // the library ends its input at a NUL byte
  }

 private:
  static bool Digit(char c) { return c >= '0' && c <= '9'; }
  bool At(char c) const { return p_ != end_ && *p_ == c; }
  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }

  bool Value() {
    SkipSpace();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Object();
      case '[': return Array();
      case '"': {
        std::string text;
        return String(text) && out_.string(text);
      }
      case 't': return Literal("true") && out_.boolean(true);
      case 'f': return Literal("false") && out_.boolean(false);
      case 'n': return Literal("null") && out_.null();
      default: return (*p_ == '-' || Digit(*p_)) && Number();
    }
  }

  bool Literal(std::string_view word) {
    if (size_t(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool Object() {
    ++p_;
    if (!out_.start_object(size_t(-1))) return false;
    SkipSpace();
    if (At('}')) {
      ++p_;
      return out_.end_object();
    }
    while (true) {
      SkipSpace();
      if (!At('"') || !String(key_) || !out_.key(key_)) return false;
      SkipSpace();
      if (!At(':')) return false;
      ++p_;
      if (!Value()) return false;
      SkipSpace();
      if (At(',')) {
        ++p_;
        continue;
      }
      if (!At('}')) return false;
      ++p_;
      return out_.end_object();
    }
  }

  bool Array() {
    ++p_;
    if (!out_.start_array(size_t(-1))) return false;
    SkipSpace();
    if (At(']')) {
      ++p_;
      return out_.end_array();
    }
    while (true) {
      if (!Value()) return false;
      SkipSpace();
      if (At(',')) {
        ++p_;
        continue;
      }
      if (!At(']')) return false;
      ++p_;
      return out_.end_array();
    }
  }

  bool String(std::string& out) {
    ++p_;
    out.clear();
    while (true) {
      const char* run = p_;
      while (p_ != end_ && uint8_t(*p_) >= 0x20 && uint8_t(*p_) < 0x80 && *p_ != '"' && *p_ != '\\') ++p_;
      out.append(run, p_);
      if (p_ == end_) return false;
      const uint8_t c = uint8_t(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c == '\\') {
        if (!Escape(out)) return false;
      } else if (c < 0x20 || !Utf8(out)) {
        return false;
      }
    }
  }

  // A code point of four hex digits, or -1.
  int Hex4() {
    if (end_ - p_ < 4) return -1;
    int cp = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      int d = Digit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0) return -1;
      cp = cp * 16 + d;
    }
    return cp;
  }

  bool Escape(std::string& out) {
    ++p_;
    if (p_ == end_) return false;
    switch (*p_++) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    int cp = Hex4();
    if (cp < 0) return false;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // A high surrogate must be followed by an escaped low one.
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
      p_ += 2;
      const int low = Hex4();
      if (low < 0xDC00 || low > 0xDFFF) return false;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      return false;
    }
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
    return true;
  }

  // One well-formed UTF-8 sequence (no overlong forms, no surrogates, nothing past U+10FFFF).
  bool Utf8(std::string& out) {
    const uint8_t lead = uint8_t(*p_);
    int more;
    uint8_t lo = 0x80, hi = 0xBF;  // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (end_ - p_ <= more) return false;
    for (int i = 1; i <= more; ++i) {
      const uint8_t c = uint8_t(p_[i]);
      if (c < (i == 1 ? lo : 0x80) || c > (i == 1 ? hi : 0xBF)) return false;
    }
    out.append(p_, size_t(more + 1));
    p_ += more + 1;
    return true;
  }

  bool Number() {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (At('0')) {
      ++p_;
    } else if (p_ != end_ && Digit(*p_)) {
      while (p_ != end_ && Digit(*p_)) ++p_;
    } else {
      return false;
    }
    bool whole = true;
    if (At('.')) {
      whole = false;
      ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
    if (At('e') || At('E')) {
      whole = false;
      ++p_;
      if (At('+') || At('-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
    if (whole) {
      // A whole number too large for 64 bits is read as a double, as the library does.
      if (negative) {
        int64_t v = 0;
        if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) return out_.number_integer(v);
      } else {
        uint64_t v = 0;
        if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) return out_.number_unsigned(v);
      }
    }
    number_.assign(start, p_);
    if (decimal_ != '.') std::replace(number_.begin(), number_.end(), '.', decimal_);
    const double v = std::strtod(number_.c_str(), nullptr);
    if (!std::isfinite(v)) return false;  // the library refuses a number past a double
    return out_.number_float(v, number_);
  }

  const char* p_;
  const char* end_;
  Builder& out_;
  const char decimal_;  // strtod reads the locale's decimal point
  std::string key_, number_;
};
}  // namespace

std::optional<Json> ParseJson(const std::string& text) {
  // Refused while parsing, before any deep value exists: copying, writing or
  // freeing one recurses once per level.
  try {
    Builder builder;
    if (!Reader(text, builder).Run()) return std::nullopt;
    return std::move(builder.root);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string WriteJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

void AppendJsonString(std::string& out, std::string_view text) {
  // Printable ASCII is written as it stands; anything else (escapes, UTF-8 and
  // its repair) is left to the library, so the bytes cannot differ.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f && c != '"' && c != '\\';
  });
  if (!plain) {
    out += WriteJson(Json(std::string(text)));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void AppendJsonInt(std::string& out, int64_t value) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, end);
}

void AppendJsonDouble(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";  // as the library writes a number JSON cannot hold
    return;
  }
  // The library's own shortest-digits writer, the one its dump uses.
  char buf[64];
  char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, end);
}

Json JsonDouble(double value) { return Json(value); }

std::string JsonText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer() || value.is_number_unsigned() || value.is_number_float() || value.is_boolean())
    return value.dump();
  return {};
}

static std::string Trim(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = text.find_last_not_of(" \t\r\n");
  return text.substr(b, e - b + 1);
}

std::optional<int> ParseInt32(const std::string& raw) {
  std::string text = Trim(raw);
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(const std::string& raw) {
  std::string text = Trim(raw);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace plat
