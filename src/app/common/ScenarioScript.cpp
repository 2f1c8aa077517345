#include "app/common/ScenarioScript.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <sstream>

#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"

namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::optional<double> Seconds(const std::string& text) {
  std::string why;
  return ParseGameSeconds(text, why);
}

// A refusal at parse time; numbers out of range are told apart from script faults.
struct ArgFault {
  std::string why;
  bool badNumber = false;
};

std::optional<ArgFault> CheckSeconds(const std::string& text) {
  std::string why;
  if (ParseGameSeconds(text, why)) return std::nullopt;
  return ArgFault{why, plat::ParseDouble(text).has_value()};
}

struct Arity {
  size_t min, max;
};

const std::map<std::string, Arity>& Verbs() {
  static const std::map<std::string, Arity> verbs = {
      {"wait", {1, 1}},         {"tap", {1, 1}},           {"key", {1, 1}},
      {"pause", {1, 1}},        {"internet", {1, 1}},      {"clock", {1, 1}},
      {"restart", {0, 0}},      {"expect-log", {1, 1000}}, {"expect-popup", {1, 1}},
      {"expect-no-popup", {1, 1}}, {"expect-saved", {4, 4}}, {"dump", {1, 1}},
  };
  return verbs;
}

std::optional<ArgFault> CheckArgs(const ScenarioCommand& c) {
  const auto& a = c.args;
  if (c.verb == "wait" || c.verb == "pause") {
    return CheckSeconds(a[0]);
  } else if (c.verb == "key") {
    if (a[0] != "escape" && a[0] != "c" && a[0] != "space") return ArgFault{"knows the keys escape, c and space"};
  } else if (c.verb == "internet") {
    if (a[0] != "on" && a[0] != "off") return ArgFault{"expects on or off"};
  } else if (c.verb == "clock") {
    if (a[0].empty() || a[0][0] != '+') return ArgFault{"expects +SECONDS"};
    return CheckSeconds(a[0].substr(1));
  } else if (c.verb == "expect-saved") {
    static const std::vector<std::string> ops = {"=", "!=", ">", ">=", "<", "<="};
    if (std::find(ops.begin(), ops.end(), a[2]) == ops.end()) return ArgFault{"knows the comparisons = != > >= < <="};
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ParseGameSeconds(const std::string& text, std::string& why) {
  auto v = plat::ParseDouble(text);
  if (!v) {
    why = "expects a number of seconds, got \"" + text + "\"";
    return std::nullopt;
  }
  if (*v < 0 || *v > kMaxGameSeconds) {
    why = "takes 0 to " + std::to_string(int64_t(kMaxGameSeconds)) + " seconds (ten years), got " + text;
    return std::nullopt;
  }
  return v;
}

std::optional<ScenarioScript> ScenarioScript::Parse(const std::string& text, ScenarioResult& error) {
  ScenarioScript script;
  // An editor's UTF-8 byte-order mark is not part of the first command.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  std::istringstream in(text.starts_with(kBom) ? text.substr(kBom.size()) : text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    ScenarioCommand c;
    c.line = number;
    std::istringstream words(line);
    words >> c.verb;
    std::string w;
    while (words >> w) c.args.push_back(w);
    c.rest = Trim(line.substr(c.verb.size()));
    auto verb = Verbs().find(c.verb);
    if (verb == Verbs().end()) {
      error = {false, number, "unknown command \"" + c.verb + "\""};
      return std::nullopt;
    }
    if (c.args.size() < verb->second.min || c.args.size() > verb->second.max) {
      error = {false, number, c.verb + ": wrong number of arguments"};
      return std::nullopt;
    }
    if (auto fault = CheckArgs(c)) {
      error = {false, number, c.verb + " " + fault->why, fault->badNumber};
      return std::nullopt;
    }
    script.commands_.push_back(std::move(c));
  }
  return script;
}

ScenarioResult ScenarioScript::Run(ScenarioHost& host) const {
  size_t logMark = plat::Log::Lines().size();
  auto stop = [&host] { return host.StopRequested(); };
  for (const auto& c : commands_) {
    auto fail = [&](const std::string& why) { return ScenarioResult{false, c.line, why}; };
    if (stop()) return fail("stopped by a signal before this line");
    plat::Runtime& rt = host.runtime();
    if (c.verb == "wait") {
      rt.RunUntil([&] { return stop() || rt.quitRequested(); }, *Seconds(c.args[0]));
      if (stop()) return fail("stopped by a signal during the wait");
    } else if (c.verb == "tap") {
      const std::string& name = c.args[0];
      plat::GameObject* target = !name.empty() && name.back() == '*'
                                     ? rt.FindActiveByPrefix(name.substr(0, name.size() - 1))
                                     : rt.FindActive(name);
      if (!target) return fail("no active object named " + name);
      rt.Tap(target);
      rt.Step();
    } else if (c.verb == "key") {
      const std::string& k = c.args[0];
      rt.PressKey(k == "escape" ? plat::Key::Escape : k == "c" ? plat::Key::C : plat::Key::Space);
      rt.Step();
    } else if (c.verb == "pause") {
      host.Pause(*Seconds(c.args[0]));
    } else if (c.verb == "internet") {
      host.SetInternet(c.args[0] == "on");
    } else if (c.verb == "clock") {
      host.AdvanceServerClock(*Seconds(c.args[0].substr(1)));
    } else if (c.verb == "restart") {
      host.Restart();
      logMark = 0;
    } else if (c.verb == "expect-log") {
      const auto& lines = plat::Log::Lines();
      if (logMark > lines.size()) logMark = 0;  // the log was trimmed meanwhile
      // The next check looks after the matched line, so a script can follow an order of events.
      auto hit = std::find_if(lines.begin() + long(logMark), lines.end(),
                              [&](const std::string& l) { return l.find(c.rest) != std::string::npos; });
      if (hit == lines.end()) return fail("no log line containing \"" + c.rest + "\"");
      logMark = size_t(hit - lines.begin()) + 1;
    } else if (c.verb == "expect-popup") {
      if (!rt.popups().IsVisible(c.args[0])) return fail("popup " + c.args[0] + " is not shown");
    } else if (c.verb == "expect-no-popup") {
      if (rt.popups().IsVisible(c.args[0])) return fail("popup " + c.args[0] + " is shown");
    } else if (c.verb == "expect-saved" || c.verb == "dump") {
      auto text = host.ReadSaved(c.args[0]);
      if (c.verb == "dump") {
        host.Print(c.args[0] + " = " + (text ? *text : "(nothing saved)"));
        continue;
      }
      if (!text) return fail("nothing saved under " + c.args[0]);
      auto parsed = plat::ParseJson(*text);
      if (!parsed) return fail("the value under " + c.args[0] + " is not JSON");
      const plat::Json* member = PickJsonPath(*parsed, c.args[1]);
      if (!member) return fail(c.args[0] + " has no " + c.args[1]);
      std::string why;
      if (!CompareJson(*member, c.args[2], c.args[3], why)) return fail(c.args[0] + " " + c.args[1] + ": " + why);
    }
  }
  return {};
}

const plat::Json* PickJsonPath(const plat::Json& root, const std::string& path) {
  const plat::Json* at = &root;
  size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '.') {
      ++i;
      continue;
    }
    if (path[i] == '[') {
      size_t close = path.find(']', i);
      if (close == std::string::npos) return nullptr;
      auto index = plat::ParseInt32(path.substr(i + 1, close - i - 1));
      if (!index || !at->is_array() || *index < 0 || size_t(*index) >= at->size()) return nullptr;
      at = &(*at)[size_t(*index)];
      i = close + 1;
      continue;
    }
    size_t end = path.find_first_of(".[", i);
    std::string name = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
    if (!at->is_object() || !at->contains(name)) return nullptr;
    at = &(*at)[name];
    i = end == std::string::npos ? path.size() : end;
  }
  return at;
}

bool CompareJson(const plat::Json& value, const std::string& op, const std::string& expected, std::string& why) {
  std::string actual = plat::JsonText(value);
  if (actual.empty() && !value.is_string()) actual = plat::WriteJson(value);
  auto a = plat::ParseDouble(actual);
  auto e = plat::ParseDouble(expected);
  int order;
  if (a && e) order = *a < *e ? -1 : *a > *e ? 1 : 0;
  else order = actual.compare(expected) < 0 ? -1 : actual.compare(expected) > 0 ? 1 : 0;
  bool ok = op == "=" ? order == 0 : op == "!=" ? order != 0 : op == ">" ? order > 0 : op == ">=" ? order >= 0
          : op == "<" ? order < 0 : order <= 0;
  if (!ok) why = "is " + actual + ", expected " + op + " " + expected;
  return ok;
}
