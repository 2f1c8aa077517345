// Every setting the game reads has a shape (and numbers a range): a value
// outside it keeps the shipped one and says so.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/settings.h"

namespace {

using plat::Json;
using plat::Log;

std::filesystem::path ShippedFile() { return plat::Resources::Root() / "settings_default.json"; }

// A missing file, broken JSON or a top level that is not an object all come back as an empty
// object, so callers need not handle errors here.
Json Shipped() {
  auto text = plat::ReadFile(ShippedFile());
  auto parsed = text ? plat::ParseJson(*text) : std::nullopt;
  return parsed && parsed->is_object() ? *parsed : Json::object();
}

// For a refused value, logged is only a part of the expected line, which lets a row leave out the
// end of the message. For a taken value it is not looked at.
struct Case {
  const char* key;
  Json value;
  bool taken;
  const char* logged;  // when refused
};

TEST(SettingRanges, AnOverrideOfTheWrongShapeOrRangeKeepsTheShippedValue) {
  // The 1e12 row has no fraction, yet it is expected to fail as not a whole number and not with
  // the range message.
  const Case cases[] = {
      {"developer_menu", true, true, ""},
      {"developer_menu", 1, false, "Setting developer_menu is not true or false; the shipped value false is used"},
      {"social_standin_fail_login", "yes", false, "Setting social_standin_fail_login is not true or false"},
      {"ads_standin_reward_amount", 5, true, ""},
      {"ads_standin_reward_amount", 2.5, false, "Setting ads_standin_reward_amount is not a whole number"},
      {"ads_standin_reward_amount", -1, false, "Setting ads_standin_reward_amount -1 is outside 0"},
      {"ads_standin_offerwall_credits", 1e12, false, "Setting ads_standin_offerwall_credits is not a whole number"},
      {"ads_standin_video_seconds", 7200, false, "Setting ads_standin_video_seconds 7200 is outside 0"},
      {"table_read_timeout_seconds", 0, false, "Setting table_read_timeout_seconds 0 is outside 1"},
      {"offerwall_connect_key", 42, false, "Setting offerwall_connect_key is not a text; the shipped value"},
      {"social_standin_display_name", "Snug Pal", true, ""},
      {"remote_asset_sha256_Sample_Room", Json::array(), false,
       "Setting remote_asset_sha256_Sample_Room is not a text"},
      {"purchases_catalogue", "all of it", false, "Setting purchases_catalogue is not a list"},
      {"store_address_hosts", Json::array({"example.org"}), true, ""},
  };
  const Json shipped = Shipped();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    Log::Clear();
    // Fresh settings for each row keep an earlier override from leaking into the next.
    plat::Settings settings;
    settings.LoadFromJson(shipped);
    // The override goes on top of the shipped values, so those must be loaded first. The nested
    // braces make an object with this single key.
    settings.LoadFromJson({{c.key, c.value}});
    // A key absent from the shipped file gives null here, and GetJson must then return null as
    // well.
    const Json expected = c.taken ? c.value : shipped.value(c.key, Json());  // none shipped: the game's own
    EXPECT_EQ(settings.GetJson(c.key), expected);
    if (c.taken)
      EXPECT_FALSE(Log::Contains("Setting " + std::string(c.key)));
    else
      EXPECT_TRUE(Log::Contains(c.logged)) << "expected a log line containing: " << c.logged;
  }
}

// A value of another shape than the shipped one is refused for every shipped
// setting: none is left out of the checks.
TEST(SettingRanges, EveryShippedSettingIsChecked) {
  const Json shipped = Shipped();
  // Without this an unreadable file would leave the loop nothing to check and the test would pass.
  ASSERT_FALSE(shipped.empty()) << ShippedFile();
  for (auto it = shipped.begin(); it != shipped.end(); ++it) {
    // Text settings get a number and all others get a text, so the shape is wrong whatever the
    // shipped one is.
    const Json other = it->is_string() ? Json(7) : Json("seven");
    Log::Clear();
    plat::Settings settings;
    settings.LoadFromJson(shipped);
    settings.LoadFromJson({{it.key(), other}});
    EXPECT_EQ(settings.GetJson(it.key()), *it) << it.key() << " took " << other.dump();
    // Only the start of the line is compared, since the rest depends on the shape that was
    // expected.
    EXPECT_TRUE(Log::Contains("Setting " + it.key())) << it.key();
  }
}

}  // namespace
