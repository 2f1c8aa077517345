#include "platform/json.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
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

// Builds the value straight from the library's parse events. The library's own
// builder with a callback (the only way it offers to limit depth) makes a
// value per key and per event to hand to the callback, and its ordered object
// searches all earlier keys at every insert and copies every member (its keys
// are const) each time it grows: a text table of a thousand keys paid that a
// million times. The value built is the same: members in the text's order, a
// repeated key keeping its first place and its last value.
class Builder {
 public:
  Json root;

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(Json::number_integer_t v) { return Put(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
  bool number_float(Json::number_float_t v, const std::string&) { return Put(v); }
  bool string(std::string& v) { return Put(v); }
  bool binary(Json::binary_t&) { return false; }  // JSON text has none
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& k) {
    if (Deep()) return false;
    slot_ = &Member(open_.back(), k);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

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
}  // namespace

std::optional<Json> ParseJson(const std::string& text) {
  // Refused while parsing, before any deep value exists: copying, writing or
  // freeing one recurses once per level.
  try {
    Builder builder;
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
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
