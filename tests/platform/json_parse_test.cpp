// The game's parser builds its values itself from the library's parse events:
// every text must come out exactly as the library's own builder makes it
// (members in order, a repeated key's first place and last value, number
// kinds), and the depth limit must refuse at the same nesting as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/resources.h"

using namespace plat;

namespace {
// The library's own builder, limited by a callback as the game's parser once was.
std::optional<Json> LibraryParse(const std::string& text) {
  // Once set it stays set, so the callback keeps turning down everything that follows.
  bool refused = false;
  // The last argument turns exceptions off: a syntax error comes back as a discarded value
  // instead.
  Json value = Json::parse(
      text,
      [&refused](int depth, Json::parse_event_t, Json&) {
        // The outermost value has depth 0, so 65 nested arrays end at depth 64 and pass, while a
        // 66th is refused. A scalar counts as one level more than the array round it: inside 64
        // arrays it passes, inside 65 it does not.
        if (depth > 64) refused = true;
        return !refused;
      },
      false);
  // Broken text and text nested too deeply both become an empty result, so the comparison need not
  // tell them apart.
  if (refused || value.is_discarded()) return std::nullopt;
  return value;
}

// The library's answer is the expected one, so a case needs only its text. Both sides refusing
// counts as agreement.
void ExpectSameAsLibrary(const std::string& text, const std::string& what) {
  auto ours = ParseJson(text);
  auto library = LibraryParse(text);
  // Must come before the values are read: once both are known to agree, checking ours is enough to
  // make reading the library's valid too.
  ASSERT_EQ(ours.has_value(), library.has_value()) << what;
  if (!ours) return;
  // The text form tells 1 from 1.0 and shows the members' order; == does neither.
  EXPECT_EQ(ours->dump(), library->dump()) << what;
  // Signed and unsigned whole numbers can have the same text, so the kind is compared as well, for
  // the outermost value only.
  EXPECT_EQ(ours->type(), library->type()) << what;
}

// Wraps the inner text in that many arrays: depth 2 round "1" gives [[1]].
std::string Arrays(int depth, const std::string& inside = "") {
  return std::string(size_t(depth), '[') + inside + std::string(size_t(depth), ']');
}

// An object of `n` keys where some come again with new values.
std::string ObjectWithRepeats(int n) {
  std::string text = "{";
  // Every key comes first with its number, so the repeats below meet keys already present.
  for (int i = 0; i < n; ++i) text += "\"key_" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // Each seventh key comes again as a string, so a value left unreplaced shows by its kind. For 17
  // keys these are 0, 7 and 14.
  for (int i = 0; i < n; i += 7) text += "\"key_" + std::to_string(i) + "\":\"again " + std::to_string(i) + "\",";
  // Closes the list without a trailing comma, which would make the whole text invalid. With 17
  // keys, 21 members are written and 18 remain.
  text += "\"last\":true}";
  return text;
}
}  // namespace

TEST(JsonParse, TextsComeOutAsTheLibraryBuildsThem) {
  // Each pair is a name for the failure message and a text; whether it should parse is left to the
  // library. Texts holding a NUL byte give their length, since a plain literal would end at that
  // byte: the one with "junk" is 7 + 1 + 4 = 12 bytes.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"scalars", "[null,true,false,0,-0,-1,1.0,2.5e3,-0.0,1E-2,18446744073709551615,-9223372036854775808]"},
      {"whole numbers past 64 bits", "[123456789012345678901234567890,-9223372036854775809,18446744073709551616]"},
      {"a number past a double", "[1e400]"},
      {"numbers the grammar refuses", "[01]"},
      {"a bare minus", "[-]"},
      {"a bare fraction", "[1.]"},
      {"a surrogate pair", R"(["\ud83d\ude00"])"},
      {"a lone high surrogate", R"(["\ud83d"])"},
      {"a lone low surrogate", R"(["\ude00"])"},
      {"a byte-order mark", "\xEF\xBB\xBF{\"a\":1}"},
      {"half a byte-order mark", "\xEF\xBB{}"},
      {"overlong utf-8", std::string("[\"\xC0\xAF\"]")},
      {"a utf-8 surrogate", std::string("[\"\xED\xA0\x80\"]")},
      {"strings and escapes", R"(["", "a\"b\\c\/d", "\u00e9\u4e2d\ud83d\ude00", "tab\tnew\nline", "한국어"])"},
      {"nested rows", R"([{"index":1,"name":"A","list":[1,2,{"x":[]}]},{"index":2,"name":"B","o":{}}])"},
      {"a key twice in a small object", R"({"a":1,"b":2,"a":3})"},
      {"a key twice with a container value", R"({"a":[1],"b":{"c":1},"a":{"d":[2]},"b":null})"},
      {"keys twice in a large object", ObjectWithRepeats(300)},
      {"repeats just past the scanned size", ObjectWithRepeats(17)},
      {"an empty key and a top-level scalar", R"({"":1,"":2})"},
      {"a top-level string", R"("just text")"},
      {"whitespace around", " \n\t{ \"a\" : [ 1 , 2 ] } \r\n"},
      {"empty text", ""},
      {"trailing text", "{} x"},
      {"two values", "1 2"},
      {"unclosed", R"({"a":[1,2)"},
      {"a trailing comma", "[1,2,]"},
      {"a comment", "[1] // no"},
      {"bad utf-8", std::string("[\"\xff\xfe\"]")},
      {"a raw control character", std::string("[\"a\x01\"]")},
      {"text after a NUL byte", std::string("{\"a\":1}\0junk", 12)},
      {"a NUL byte inside a list", std::string("[1,\0]", 5)},
      {"only a NUL byte", std::string("\0", 1)},
      {"cut literals", "[tru]"},
      {"literals without a comma", "[true false]"},
      {"a key that is no string", "{1:2}"},
      {"a key without its colon", R"({"a" 1})"},
      {"every escape", R"(["\"\\\/\b\f\n\r\t\u0000\u001f\u00FF\uFFFF"])"},
      {"an unknown escape", R"(["\x41"])"},
      {"short hex", R"(["\u12"])"},
      {"depth at the limit", Arrays(65)},
      {"depth past the limit", Arrays(66)},
      {"a scalar at the limit", Arrays(64, "1")},
      {"a scalar past the limit", Arrays(65, "1")},
      {"a key at the limit", Arrays(64, R"({"k":1})")},
      {"a key past the limit", Arrays(65, R"({"k":1})")},
      {"an empty object past the limit", Arrays(65, "{}")},
      {"an empty object at the limit", Arrays(64, "{}")},
  };
  for (const auto& [what, text] : cases) ExpectSameAsLibrary(text, what);
}

TEST(JsonParse, EveryShippedFileComesOutAsTheLibraryBuildsIt) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Root())) {
    if (entry.path().extension() != ".json") continue;
    ExpectSameAsLibrary(ReadFile(entry.path()).value_or(""), entry.path().filename().string());
    ++files;
  }
  // Guards against an empty or wrong folder, where the loop would compare nothing and the test
  // would still pass.
  EXPECT_GT(files, 20);
}

TEST(JsonParse, DamagedTextsAreReadOrRefusedAsTheLibraryDoes) {
  // Saved values may be damaged in any way: bytes changed, dropped or added.
  const std::string sample =
      R"({"index":3,"name":"Caf\u00e9 ☕","rows":[{"a":-12,"b":1.5e-3,"c":[true,false,null]},{"d":"x\ny"}],)"
      R"("big":18446744073709551615,"a":0})";
  const char* kBytes = "{}[],:\"\\ \t\n0123456789.eE+-tfnu\x7f\x80\xbf\xc3\xe2\xed\xef\xf0\xf4\xff";
  // A C string ends at its first NUL, so that byte has to be added on its own to be among the
  // choices.
  const std::string bytes = std::string(kBytes) + '\0';
  // The fixed seed gives the same texts on every run, so a failing round number can be run again.
  // Adding or moving a draw changes every text after it.
  std::mt19937 random(7);
  for (int round = 0; round < 4000; ++round) {
    std::string text = sample;
    // One to three edits, each working on the result of the one before.
    for (int edits = 1 + int(random() % 3); edits > 0; --edits) {
      // The extra position is the text's end, where an insertion appends. It also keeps the
      // divisor above zero. Replacing and erasing have no byte there and do nothing.
      size_t at = random() % (text.size() + 1);
      // Drawn even when the edit turns out to be an erasure, so each edit uses three draws
      // whatever it does.
      char byte = bytes[random() % bytes.size()];
      switch (random() % 3) {
        case 0: if (at < text.size()) text[at] = byte; break;
        case 1: if (at < text.size()) text.erase(at, 1); break;
        default: text.insert(text.begin() + std::ptrdiff_t(at), byte); break;
      }
    }
    ExpectSameAsLibrary(text, "round " + std::to_string(round));
  }
}
