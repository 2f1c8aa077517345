/*
 * Turns a scenario text into checked commands and plays them in order against a game reached
 * through a host. Parsing splits each line into words, finds the verb in one table and checks its
 * arguments, so that the run can use the parsed numbers and names without testing them again. The
 * run keeps two things from command to command: a mark in the log from which checks search, and
 * the input field last tapped. Inside the run a command answers with an empty optional when it
 * held and a reason when not, and the first reason ends the script with its line number.
 */
#include "app/common/ScenarioScript.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <sstream>

#include "app/common/AutoPlayer.h"
#include "app/common/ShopGrants.h"
#include "core/UI_Popup_Cheat.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"

namespace {

// The \r goes too, because getline leaves it at the end of a line from a file with CRLF endings. A
// line of blanks alone must return before substr, which throws when its start is npos.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Drops the reason for a refusal. The run dereferences the result at once, which holds only for
// text that CheckSeconds accepted when the script was read.
std::optional<double> Seconds(const std::string& text) {
  std::string why;
  return ParseGameSeconds(text, why);
}

// A refusal at parse time; refused numbers are told apart from script faults.
struct ArgFault {
  // Parse puts the verb and a space in front, so the text goes on from there: "expects on or off"
  // is reported as "internet expects on or off".
  std::string why;
  bool badNumber = false;
};

std::optional<ArgFault> CheckSeconds(const std::string& text) {
  std::string why;
  if (ParseGameSeconds(text, why)) return std::nullopt;
  return ArgFault{why, true};
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits the trimmed line into words; "..." keeps blanks (\" and \\ inside);
// false on an open quote. Each word is copied once and the rest of the line is
// kept as an offset, so a line costs memory in proportion to its length.
bool SplitWords(std::string line, ScenarioCommand& c) {
  // The line is stored before it is read, since the offsets in starts and the reference below must
  // both belong to the stored copy.
  c.text = std::move(line);
  const std::string& text = c.text;
  size_t i = 0;
  bool first = true;
  while (true) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size()) return true;
    // For a quoted word this is the place of its opening quote, so RestFrom gives the quotes back
    // as well.
    const size_t begin = i;
    std::string word;
    const bool quoted = text[i] == '"';
    if (quoted) {
      ++i;
      while (i < text.size() && text[i] != '"') {
        // Steps over the backslash only; the next line then takes the escaped character before the
        // loop can see it as a closing quote. Before any other character the backslash is kept, so
        // \n stays two characters.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) ++i;
        word += text[i++];
      }
      if (i >= text.size()) return false;
      // A new word may begin right behind the closing quote: "a"b gives the words a and b. A quote
      // in the middle of an unquoted word is an ordinary character.
      ++i;
    } else {
      while (i < text.size() && !IsBlank(text[i])) ++i;
      word.assign(text, begin, i - begin);
    }
    if (first) {
      // The verb stays out of args, so index 0 of args, quoted and starts is the first word after
      // it. The three lists grow together and must keep the same length.
      c.verb = std::move(word);
      first = false;
      continue;
    }
    c.args.push_back(std::move(word));
    c.quoted.push_back(quoted);
    c.starts.push_back(begin);
  }
}

// A text from word `i` on: a quoted word as it stands, else the raw rest of the line.
std::string TextFrom(const ScenarioCommand& c, size_t i) { return c.quoted[i] ? c.args[i] : c.RestFrom(i); }

// Both bounds are inclusive and count the words after the verb.
struct Arity {
  size_t min, max;
};

// An unquoted text counts one argument per word, so verbs that end in free text need a high bound.
constexpr size_t kMany = 1000;
// Applies to wait-until-log when its text is unquoted or has no limit after it.
constexpr double kDefaultLogWait = 60.0;

// The minimum counts let CheckArgs and Do index args without a size test: expect-saved takes
// exactly four, so a[3] is there. A verb added here needs its own branch in Do, or it would hold
// without doing anything.
const std::map<std::string, Arity>& Verbs() {
  static const std::map<std::string, Arity> verbs = {
      {"wait", {1, 1}},
      {"tap", {1, 1}},
      {"key", {1, 1}},
      {"pause", {1, 1}},
      {"internet", {1, 1}},
      {"clock", {1, 3}},
      {"restart", {0, 0}},
      {"quit", {0, 0}},
      {"start", {0, 0}},
      {"expect-log", {1, kMany}},
      {"expect-no-log", {1, kMany}},
      {"wait-until-log", {1, kMany}},
      {"expect-popup", {1, 1}},
      {"expect-no-popup", {1, 1}},
      {"expect-saved", {4, 4}},
      {"dump", {1, 1}},
      {"expect-text", {2, kMany}},
      {"expect-active", {1, 1}},
      {"expect-inactive", {1, 1}},
      {"setting", {2, 2}},
      {"expect-pref", {3, 3}},
      {"save", {0, 0}},
      {"type", {1, kMany}},
      {"expect-option", {3, 3}},
      {"grant", {1, 2}},
      {"autoplay", {1, 1}},
      {"scroll", {2, 2}},
  };
  return verbs;
}

// CompareJson takes whatever is left after five operators as <=, so a mistyped one has to be
// refused before the script runs.
bool KnownComparison(const std::string& op) {
  static const std::vector<std::string> ops = {"=", "!=", ">", ">=", "<", "<="};
  return std::find(ops.begin(), ops.end(), op) != ops.end();
}

// `wait-until-log "TEXT" SECONDS`: the limit only follows a quoted text.
std::optional<std::string> WaitLimitWord(const ScenarioCommand& c) {
  // After an unquoted text a number belongs to the text: wait-until-log saved 5 looks for "saved
  // 5" with the default limit, while "saved" 5 looks for saved within 5 seconds.
  if (c.quoted[0] && c.args.size() == 2) return c.args[1];
  return std::nullopt;
}

// As much as the developer menu's fields take at once.
int GrantLimit(const std::string& what) {
  // Do parses the amount again with this same limit, so what passed the check cannot come back
  // empty there.
  return what == "honor" ? UI_Popup_Cheat::kMaxHonorGrant : UI_Popup_Cheat::kMaxGrant;
}

std::optional<ArgFault> CheckGrant(const std::vector<std::string>& a) {
  if (!GrantKnown(a[0])) return ArgFault{"knows " + GrantKinds()};
  if (!GrantTakesAmount(a[0])) {
    if (a.size() != 1) return ArgFault{a[0] + " takes no amount"};
    return std::nullopt;
  }
  const std::string limit = std::to_string(GrantLimit(a[0]));
  // A missing amount is a fault of the script; only an amount that is there but refused is marked
  // as a bad number.
  if (a.size() != 2) return ArgFault{a[0] + " expects an amount from 1 to " + limit};
  if (!ParseWholeNumber(a[1], 1, GrantLimit(a[0])))
    return ArgFault{a[0] + " takes a whole number from 1 to " + limit + ", got " + a[1], true};
  return std::nullopt;
}

// Far past any list's rows; a scroll is kept within them anyway.
constexpr int kMaxScrollPixels = 1000000;

std::optional<ArgFault> CheckScroll(const std::string& pixels) {
  // Do turns the number into a float, which holds each whole number up to 16777216 exactly, so no
  // accepted distance is rounded.
  if (!ParseWholeNumber(pixels, -kMaxScrollPixels, kMaxScrollPixels))
    return ArgFault{"takes whole pixels from -" + std::to_string(kMaxScrollPixels) + " to " +
                        std::to_string(kMaxScrollPixels) + ", got " + pixels,
                    true};
  return std::nullopt;
}

// An object as a script names it: NAME, PREFIX*, PARENT/NAME (NAME with an
// active ancestor named PARENT) and any of them with #K, the K-th match
// counted from 0 in the tree's order, which is the order lists are laid out in.
struct ObjectName {
  // Empty when the script named no parent; FindNamed then leaves the ancestors unchecked.
  std::string parent;
  std::string name;  // without a trailing '*'
  bool prefix = false;
  size_t index = 0;
};

// Takes the text apart from its ends: "List/Row_*#2" gives up 2 as the index, then List as the
// parent, then the star, and leaves the prefix Row_.
std::optional<ObjectName> ParseObjectName(const std::string& text) {
  ObjectName n;
  std::string rest = text;
  // The last # counts and must be followed by a number, so a name that holds a # itself needs an
  // index behind it: A#B is refused, A#B#0 finds the first A#B.
  if (size_t hash = rest.rfind('#'); hash != std::string::npos) {
    auto k = ParseWholeNumber(rest.substr(hash + 1), 0, 1000000);
    if (!k) return std::nullopt;
    n.index = size_t(*k);
    rest.resize(hash);
  }
  // The first slash splits, so A/B/C asks for an object named B/C somewhere under A.
  if (size_t slash = rest.find('/'); slash != std::string::npos) {
    n.parent = rest.substr(0, slash);
    rest.erase(0, slash + 1);
    if (n.parent.empty()) return std::nullopt;
  }
  if (!rest.empty() && rest.back() == '*') {
    n.prefix = true;
    rest.pop_back();
  }
  // A lone star is allowed: its empty prefix fits each active object.
  if (rest.empty() && !n.prefix) return std::nullopt;
  n.name = std::move(rest);
  return n;
}

// Starts above the object, so it never counts as its own parent. An ancestor at any height will
// do, not just the direct one.
bool HasAncestorNamed(const plat::GameObject* o, const std::string& name) {
  for (const plat::GameObject* p = o->parent(); p; p = p->parent())
    if (p->name == name) return true;
  return false;
}

plat::GameObject* FindNamed(plat::Runtime& rt, const ObjectName& n) {
  size_t seen = 0;
  for (plat::GameObject* o : rt.AllActiveObjects()) {
    if (n.prefix ? !o->name.starts_with(n.name) : o->name != n.name) continue;
    if (!n.parent.empty() && !HasAncestorNamed(o, n.parent)) continue;
    // The count is compared before it is raised, so index 0 returns the first match and index 2
    // the third. With too few matches the loop runs out and the result is null.
    if (seen++ == n.index) return o;
  }
  return nullptr;
}

// The verbs whose first word names an object.
bool NamesAnObject(const std::string& verb) {
  return verb == "tap" || verb == "scroll" || verb == "expect-text" || verb == "expect-active" ||
         verb == "expect-inactive";
}

// Runs after the word count was checked, which is what makes the indexes below valid. Do
// dereferences the parse results unasked, so formats and bounds must stay the same in both places.
std::optional<ArgFault> CheckArgs(const ScenarioCommand& c) {
  const auto& a = c.args;
  // A refused name that contains a # is marked as a bad number, whichever part of it was at fault.
  if (NamesAnObject(c.verb) && !ParseObjectName(a[0]))
    return ArgFault{
        "names an object as NAME, PREFIX*, PARENT/NAME or any of them with #K (K from 0 to 1000000), got " + a[0],
        a[0].find('#') != std::string::npos};
  if (c.verb == "wait" || c.verb == "pause" || c.verb == "autoplay") {
    return CheckSeconds(a[0]);
  } else if (c.verb == "key") {
    if (a[0] != "escape" && a[0] != "c" && a[0] != "space") return ArgFault{"knows the keys escape, c and space"};
  } else if (c.verb == "internet") {
    if (a[0] != "on" && a[0] != "off") return ArgFault{"expects on or off"};
  } else if (c.verb == "clock") {
    if (a[0] == "set") {
      // Date and time arrive as two words and are joined again with one blank. Put in quotes they
      // would be a single word, and the count of three would refuse them.
      if (a.size() != 3 || !ParseClockText(a[1] + " " + a[2]))
        return ArgFault{"set expects YYYY-MM-DD HH:MM:SS within years 1-9999", a.size() == 3};
      return std::nullopt;
    }
    // The plus is required, then cut off, because CheckSeconds takes digits only: +3600 is checked
    // as 3600, and +-5 is refused.
    if (a.size() != 1 || a[0].empty() || a[0][0] != '+') return ArgFault{"expects +SECONDS or set YYYY-MM-DD HH:MM:SS"};
    return CheckSeconds(a[0].substr(1));
  } else if (c.verb == "wait-until-log") {
    if (c.quoted[0] && a.size() > 2) return ArgFault{"expects \"TEXT\" [MAX_SECONDS]"};
    if (auto limit = WaitLimitWord(c)) return CheckSeconds(*limit);
  } else if (c.verb == "grant") {
    return CheckGrant(a);
  } else if (c.verb == "scroll") {
    return CheckScroll(a[1]);
  } else if (c.verb == "expect-saved") {
    if (!KnownComparison(a[2])) return ArgFault{"knows the comparisons = != > >= < <="};
  } else if (c.verb == "expect-pref" || c.verb == "expect-option") {
    if (!KnownComparison(a[1])) return ArgFault{"knows the comparisons = != > >= < <="};
  }
  return std::nullopt;
}

// A setting's value: JSON where it reads as a number, true/false or a quoted JSON text, else the text itself.
plat::Json SettingValue(const ScenarioCommand& c) {
  // Quotes keep a number a text: a bare 5 becomes the number 5, while "5" in quotes stays the text
  // 5.
  if (!c.quoted[1])
    if (auto parsed = plat::ParseJson(c.args[1]); parsed && !parsed->is_object() && !parsed->is_array()) return *parsed;
  return plat::Json(c.args[1]);
}

bool NeedsRunningGame(const std::string& verb) {
  // These are the exceptions, so a new verb needs the game unless it is added here. As restart is
  // not among them, only start brings the game back after quit.
  static const std::vector<std::string> offline = {"clock",       "start",         "expect-log", "expect-no-log",
                                                   "expect-pref", "expect-option", "setting",    "internet"};
  return std::find(offline.begin(), offline.end(), verb) == offline.end();
}

}  // namespace

namespace {
// Unlike std::isdigit, this is also defined for bytes above 127, which may be negative as char.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// An empty part is no number, which is why "5." and ".5" are both refused as seconds.
bool AllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }
}  // namespace

std::optional<double> ParseGameSeconds(const std::string& text, std::string& why) {
  const size_t dot = text.find('.');
  // Without a dot the first substr covers the whole text. Signs, exponents, blanks and a second
  // dot all fail the digit test, so ParseDouble only sees forms such as 90 or 1.5.
  const bool plain = AllDigits(std::string_view(text).substr(0, dot)) &&
                     (dot == std::string::npos || AllDigits(std::string_view(text).substr(dot + 1)));
  auto v = plain ? plat::ParseDouble(text) : std::nullopt;
  if (!plain) {
    why = "expects a number of seconds in decimal digits, got \"" + text + "\"";
    return std::nullopt;
  }
  if (!v || *v > kMaxGameSeconds) {  // digits past a double's range are out of range too
    why = "takes 0 to " + std::to_string(int64_t(kMaxGameSeconds)) + " seconds (ten years), got " + text;
    return std::nullopt;
  }
  return v;
}

std::optional<int64_t> ParseWholeNumber(const std::string& text, int64_t min, int64_t max) {
  std::string_view digits = text;
  // A signed number may say its sign either way; an unsigned one has none.
  const bool negative = min < 0 && digits.starts_with('-');
  if (min < 0 && (negative || digits.starts_with('+'))) digits.remove_prefix(1);
  // More digits than any bound has is out of range however it reads.
  if (!AllDigits(digits) || digits.size() > 18) return std::nullopt;
  // Eighteen digits stay below 10^18, well inside int64_t, so neither the sum nor the change of
  // sign can overflow.
  int64_t n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  if (negative) n = -n;
  if (n < min || n > max) return std::nullopt;
  return n;
}

std::optional<plat::DateTime> ParseClockText(const std::string& text) {
  // Positions of the digits in "YYYY-MM-DD HH:MM:SS"; the rest must be the separators as shown.
  constexpr std::string_view kForm = "0000-00-00 00:00:00";
  // Equal lengths are needed before the loop uses positions of kForm as indexes into text.
  if (text.size() != kForm.size()) return std::nullopt;
  for (size_t i = 0; i < kForm.size(); ++i)
    if (kForm[i] == '0' ? !IsDigit(text[i]) : text[i] != kForm[i]) return std::nullopt;
  // The loop proves the shape alone, which 2024-13-45 00:00:00 has too; the date itself is left to
  // DateTime::Parse.
  return plat::DateTime::Parse(text);
}

std::string ScenarioCommand::RestFrom(size_t i) const {
  // Cutting from the stored line keeps the blanks between words as written, which joining args
  // would lose. The index must be that of an existing argument.
  std::string_view rest = std::string_view(text).substr(starts[i]);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
  return std::string(rest);
}

// Stops at the first faulty line and returns no partial script. The error is written only then.
std::optional<ScenarioScript> ScenarioScript::Parse(const std::string& text, ScenarioResult& error) {
  ScenarioScript script;
  // An editor's UTF-8 byte-order mark is not part of the first command.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  std::istringstream in(text.starts_with(kBom) ? text.substr(kBom.size()) : text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank lines and comments are counted as well, so that a reported number matches the line in
    // the script's text.
    ++number;
    std::string line = Trim(raw);
    // A # opens a comment only at the start of the trimmed line; further on it belongs to a word,
    // as in tap Row#2.
    if (line.empty() || line[0] == '#') continue;
    ScenarioCommand c;
    c.line = number;
    if (!SplitWords(std::move(line), c)) {
      error = {false, number, "a quote is not closed"};
      return std::nullopt;
    }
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

namespace {

// One run of a script: where the log checks stand and which field has the focus.
class ScriptRun {
 public:
  // The mark starts at the log's present end, so lines written before the run cannot satisfy a
  // check.
  explicit ScriptRun(ScenarioHost& host) : host_(host), logMark_(LogEnd()) {}

  // Empty when the command held; else why not.
  std::optional<std::string> Do(const ScenarioCommand& c) {
    if (NeedsRunningGame(c.verb) && !host_.Running()) return "the game is not running (after quit); use start";
    const auto& a = c.args;
    if (c.verb == "wait") return Wait(*Seconds(a[0]));
    if (c.verb == "autoplay") return Autoplay(*Seconds(a[0]));
    if (c.verb == "grant")
      return GrantToShop(a[0], a.size() > 1 ? int(*ParseWholeNumber(a[1], 1, GrantLimit(a[0]))) : 0);
    if (c.verb == "tap") return Tap(a[0]);
    if (c.verb == "scroll") return Scroll(a[0], float(*ParseWholeNumber(a[1], -kMaxScrollPixels, kMaxScrollPixels)));
    if (c.verb == "key") {
      plat::Runtime& rt = host_.runtime();
      // CheckArgs let only three keys through, so what is neither escape nor c is space.
      rt.PressKey(a[0] == "escape" ? plat::Key::Escape : a[0] == "c" ? plat::Key::C : plat::Key::Space);
      rt.Step();
    } else if (c.verb == "pause") {
      host_.Pause(*Seconds(a[0]));
    } else if (c.verb == "internet") {
      host_.SetInternet(a[0] == "on");
    } else if (c.verb == "clock") {
      if (a[0] == "set") return host_.SetClock(*ParseClockText(a[1] + " " + a[2]));
      host_.AdvanceServerClock(*Seconds(a[0].substr(1)));
    } else if (c.verb == "restart") {
      host_.Quit();
      return Start();
    } else if (c.verb == "quit") {
      host_.Quit();
    } else if (c.verb == "start") {
      if (host_.Running()) return "the game is already running";
      return Start();
    } else if (c.verb == "expect-log") {
      return ExpectLog(TextFrom(c, 0));
    } else if (c.verb == "expect-no-log") {
      // Looks from the mark to the log's present end and leaves the mark where it is. Lines up to
      // the last match are not searched, and it does not wait for later ones.
      if (auto hit = FindLog(TextFrom(c, 0))) return "a log line contains \"" + TextFrom(c, 0) + "\": " + *hit;
    } else if (c.verb == "wait-until-log") {
      auto limit = WaitLimitWord(c);
      std::string text = c.quoted[0] ? a[0] : c.RestFrom(0);
      return WaitUntilLog(text, limit ? *Seconds(*limit) : kDefaultLogWait);
    } else if (c.verb == "expect-popup") {
      if (!host_.runtime().popups().IsVisible(a[0])) return "popup " + a[0] + " is not shown";
    } else if (c.verb == "expect-no-popup") {
      if (host_.runtime().popups().IsVisible(a[0])) return "popup " + a[0] + " is shown";
    } else if (c.verb == "expect-text") {
      return ExpectText(a[0], TextFrom(c, 1));
    } else if (c.verb == "expect-active") {
      if (!Find(a[0])) return "no active object named " + a[0];
    } else if (c.verb == "expect-inactive") {
      if (Find(a[0])) return a[0] + " is active";
    } else if (c.verb == "setting") {
      host_.SetSetting(a[0], SettingValue(c));
    } else if (c.verb == "expect-pref") {
      auto value = host_.ReadPref(a[0]);
      if (!value) return "no preference " + a[0];
      return Compare("preference " + a[0], *value, a[1], a[2]);
    } else if (c.verb == "expect-option") {
      auto text = host_.ReadOptions();
      if (!text) return std::string("no options file");
      return ExpectJson("the options file", *text, a[0], a[1], a[2]);
    } else if (c.verb == "save") {
      host_.SaveAll();
    } else if (c.verb == "type") {
      return Type(TextFrom(c, 0));
    } else if (c.verb == "expect-saved" || c.verb == "dump") {
      auto text = host_.ReadSaved(a[0]);
      // A dump holds even when nothing is saved, while expect-saved fails below.
      if (c.verb == "dump") {
        host_.Print(a[0] + " = " + (text ? *text : "(nothing saved)"));
        return std::nullopt;
      }
      if (!text) return "nothing saved under " + a[0];
      return ExpectJson(a[0], *text, a[1], a[2], a[3]);
    }
    return std::nullopt;
  }

 private:
  // The names were checked when the script was read.
  plat::GameObject* Find(const std::string& name) { return FindNamed(host_.runtime(), *ParseObjectName(name)); }

  std::optional<std::string> Start() {
    // Each run of the game has its own log scope.
    logMark_ = LogEnd();
    // The field belonged to the run that ended, so type has to look for one again.
    focused_ = {};
    host_.Start();
    return std::nullopt;
  }

  std::optional<std::string> Wait(double seconds) {
    plat::Runtime& rt = host_.runtime();
    // A quit by the game ends the wait early and still counts as held; only a stop request makes
    // the command fail.
    rt.RunUntil([&] { return host_.StopRequested() || rt.quitRequested(); }, seconds);
    if (host_.StopRequested()) return std::string("stopped by a signal during the wait");
    return std::nullopt;
  }

  // The automatic player at the controls; a signal still ends it at the next beat.
  std::optional<std::string> Autoplay(double seconds) {
    plat::Runtime& rt = host_.runtime();
    AutoPlayer player(rt);
    // Play is cut into beats so that a stop or a quit is noticed between them, and the last beat
    // asks only for the time that is left.
    const double end = rt.time() + seconds;
    while (rt.time() < end && !rt.quitRequested() && !host_.StopRequested())
      player.PlayFor(std::min(AutoPlayer::kBeatSeconds, end - rt.time()));
    if (host_.StopRequested()) return std::string("stopped by a signal during the automatic play");
    return std::nullopt;
  }

  std::optional<std::string> Tap(const std::string& name) {
    plat::Runtime& rt = host_.runtime();
    plat::GameObject* target = Find(name);
    if (!target) return "no active object named " + name;
    // A tap on something without an input field leaves the earlier focus alone, so other objects
    // may be tapped before typing.
    if (target->inputField) focused_ = target->Ref();
    rt.Tap(target);
    rt.Step();
    return std::nullopt;
  }

  // As the player's wheel or drag would: a list switched off refuses.
  std::optional<std::string> Scroll(const std::string& name, float pixels) {
    plat::Runtime& rt = host_.runtime();
    plat::GameObject* list = Find(name);
    if (!list) return "no active object named " + name;
    if (!list->scrollView) return name + " is not a list that scrolls";
    if (!list->scrollView->Scroll(pixels)) return "scrolling of " + name + " is switched off";
    rt.Step();
    return std::nullopt;
  }

  // The log line containing `text` after the last match, or nullopt.
  // Marks number the lines from the log's start, so a trim of its older half moves none of them.
  static size_t LogEnd() { return plat::Log::Dropped() + plat::Log::Lines().size(); }

  std::optional<std::string> FindLog(const std::string& text, size_t* at = nullptr) {
    const auto& lines = plat::Log::Lines();
    const size_t dropped = plat::Log::Dropped();
    // With the mark at 120 and 100 lines dropped, the search starts at index 20 of those kept. A
    // mark among the dropped lines gives 0, and the min keeps the start inside the list.
    const size_t from = logMark_ > dropped ? std::min(logMark_ - dropped, lines.size()) : 0;
    auto hit = std::find_if(lines.begin() + long(from), lines.end(),
                            [&](const std::string& l) { return l.find(text) != std::string::npos; });
    if (hit == lines.end()) return std::nullopt;
    // Turned back into a number from the log's start, which stays right when more lines are
    // dropped: index 20 with 100 dropped is 120.
    if (at) *at = dropped + size_t(hit - lines.begin());
    return *hit;
  }

  // The next check looks after the matched line, so a script can follow an order of events.
  std::optional<std::string> ExpectLog(const std::string& text) {
    size_t at = 0;
    if (!FindLog(text, &at)) return "no log line containing \"" + text + "\"";
    // One past the match, so the same line cannot answer two checks. After a failed search the
    // mark has not moved.
    logMark_ = at + 1;
    return std::nullopt;
  }

  std::optional<std::string> WaitUntilLog(const std::string& text, double maxSeconds) {
    plat::Runtime& rt = host_.runtime();
    // The mark stays still during the wait, so a line logged after the last match but before this
    // command counts too.
    rt.RunUntil([&] { return FindLog(text) || host_.StopRequested() || rt.quitRequested(); }, maxSeconds);
    if (host_.StopRequested()) return std::string("stopped by a signal during the wait");
    // The wait may have ended by time or by a quit, so the log decides: a line that came along
    // with the quit is still a success.
    if (!FindLog(text)) return "no log line containing \"" + text + "\" within " + plat::WriteJson(maxSeconds) + " s";
    // Searches once more because only ExpectLog moves the mark.
    return ExpectLog(text);
  }

  std::optional<std::string> ExpectText(const std::string& name, const std::string& text) {
    plat::GameObject* obj = Find(name);
    if (!obj) return "no active object named " + name;
    if (!obj->label) return name + " has no label";
    // The whole label has to be equal, whereas the log checks are content with a part of the line.
    if (obj->label->text != text) return name + " shows \"" + obj->label->text + "\", expected \"" + text + "\"";
    return std::nullopt;
  }

  std::optional<std::string> Type(const std::string& text) {
    plat::GameObject* field = focused_.get();
    // A field that is gone or hidden loses its focus to the search below, which accepts a field
    // only when it is the sole one shown.
    if (!field || !field->activeInHierarchy()) {
      field = nullptr;
      for (plat::GameObject* obj : host_.runtime().AllActiveObjects()) {
        if (!obj->inputField) continue;
        if (field) return std::string("several input fields are shown and none was tapped");
        field = obj;
      }
    }
    if (!field) return std::string("no input field to type into");
    // Replaces what the field held instead of adding to it, then reports the end of editing
    // itself, so the script needs no further tap for that.
    field->inputField->text = text;
    if (field->inputField->onEndEdit) field->inputField->onEndEdit(text);
    host_.runtime().Step();
    return std::nullopt;
  }

  static std::optional<std::string> Compare(const std::string& what, const plat::Json& value, const std::string& op,
                                            const std::string& expected) {
    std::string why;
    if (!CompareJson(value, op, expected, why)) return what + ": " + why;
    return std::nullopt;
  }

  static std::optional<std::string> ExpectJson(const std::string& what, const std::string& text,
                                               const std::string& path, const std::string& op,
                                               const std::string& expected) {
    auto parsed = plat::ParseJson(text);
    if (!parsed) return "the value under " + what + " is not JSON";
    // The member points into parsed, which therefore has to live until the comparison is done.
    const plat::Json* member = PickJsonPath(*parsed, path);
    if (!member) return what + " has no " + path;
    return Compare(what + " " + path, *member, op, expected);
  }

  ScenarioHost& host_;
  // Number of the first log line the next check looks at, counted with the dropped lines included.
  size_t logMark_;
  plat::ObjRef focused_;
};

}  // namespace

std::map<std::string, plat::Json> ScenarioScript::OpeningSettings() const {
  std::map<std::string, plat::Json> settings;
  for (const auto& c : commands_) {
    // Only the unbroken run of settings at the top counts; one after any other command is left to
    // Run. Of two with the same name the later wins.
    if (c.verb != "setting") break;
    settings[c.args[0]] = SettingValue(c);
  }
  return settings;
}

ScenarioResult ScenarioScript::Run(ScenarioHost& host) const {
  ScriptRun run(host);
  for (const auto& c : commands_) {
    // Asked before each command, so a stop that arrived during one that does not watch for it is
    // reported at the next line.
    if (host.StopRequested()) return {false, c.line, "stopped by a signal before this line"};
    if (auto why = run.Do(c)) return {false, c.line, *why};
  }
  return {};
}

// Walks the path step by step: items[2].price enters items, then its element 2, then price. The
// result points into root and is valid only as long as root is; an empty path gives root itself.
const plat::Json* PickJsonPath(const plat::Json& root, const std::string& path) {
  const plat::Json* at = &root;
  size_t i = 0;
  while (i < path.size()) {
    // Dots are only skipped, so a leading or doubled one changes nothing.
    if (path[i] == '.') {
      ++i;
      continue;
    }
    if (path[i] == '[') {
      size_t close = path.find(']', i);
      if (close == std::string::npos) return nullptr;
      // Empty brackets, signs and anything but digits give no index, and an index equal to the
      // size is already past the end.
      auto index = ParseWholeNumber(path.substr(i + 1, close - i - 1), 0, INT32_MAX);
      if (!index || !at->is_array() || size_t(*index) >= at->size()) return nullptr;
      at = &(*at)[size_t(*index)];
      i = close + 1;
      continue;
    }
    // The character here is neither a dot nor a bracket, so the name has at least one character
    // and the loop always moves on.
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
  // An empty text stays empty; any other value for which JsonText gives nothing is compared in its
  // written JSON form.
  if (actual.empty() && !value.is_string()) actual = plat::WriteJson(value);
  auto a = plat::ParseDouble(actual);
  auto e = plat::ParseDouble(expected);
  // When both sides read as numbers they are compared as such, so 10 is above 9 and 1.0 equals 1.
  // Otherwise the order is that of the texts, in which "10" comes before "9".
  int order;
  if (a && e)
    order = *a < *e ? -1 : *a > *e ? 1 : 0;
  else
    order = actual.compare(expected) < 0 ? -1 : actual.compare(expected) > 0 ? 1 : 0;
  bool ok = op == "="    ? order == 0
            : op == "!=" ? order != 0
            : op == ">"  ? order > 0
            : op == ">=" ? order >= 0
            : op == "<"  ? order < 0
                         : order <= 0;
  if (!ok) why = "is " + actual + ", expected " + op + " " + expected;
  return ok;
}
