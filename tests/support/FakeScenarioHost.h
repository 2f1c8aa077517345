/*
 * Stands in for the game behind ScenarioHost, so a scenario script can be parsed and run with no
 * scenes loaded. Actions append a line of text to calls and printed lines go to printed, which a
 * test can compare in order. Reads answer from the maps and fields the test filled in and leave no
 * entry in calls. Only Quit and Start change state, through the running flag.
 */
#pragma once
// A scenario host without a game: a bare runtime, saved values and preferences
// set by the test, and every host call written down in order.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/common/ScenarioScript.h"
#include "platform/runtime.h"

class FakeHost : public ScenarioHost {
 public:
  plat::Runtime rt;
  std::map<std::string, std::string> saved;
  std::vector<std::string> printed;
  std::vector<std::string> calls;
  plat::Runtime& runtime() override { return rt; }
  bool running = true;
  void Quit() override {
    calls.push_back("quit");
    running = false;
  }
  void Start() override {
    calls.push_back("start");
    running = true;
  }
  bool Running() const override { return running; }
  // Only records the time: the clock of rt does not move.
  std::optional<std::string> SetClock(plat::DateTime at) override {
    calls.push_back("clock set " + at.ToString());
    return std::nullopt;
  }
  void SetSetting(const std::string& key, const plat::Json& value) override {
    calls.push_back("setting " + key + " " + plat::WriteJson(value));
  }
  std::map<std::string, plat::Json> prefs;
  std::optional<plat::Json> ReadPref(const std::string& key) override {
    // Uses find, not operator[], so asking for an unset key does not add an empty entry to the
    // map.
    auto it = prefs.find(key);
    if (it == prefs.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::string> options;
  std::optional<std::string> ReadOptions() override { return options; }
  void SaveAll() override { calls.push_back("save"); }
  // The cast drops the fraction, so a pause of 1.9 is recorded as "pause 1".
  void Pause(double s) override { calls.push_back("pause " + std::to_string(int(s))); }
  void SetInternet(bool on) override { calls.push_back(on ? "internet on" : "internet off"); }
  void AdvanceServerClock(double s) override { calls.push_back("clock " + std::to_string(int(s))); }
  std::optional<std::string> ReadSaved(const std::string& key) override {
    auto it = saved.find(key);
    if (it == saved.end()) return std::nullopt;
    return it->second;
  }
  void Print(const std::string& line) override { printed.push_back(line); }
};

inline ScenarioResult RunText(FakeHost& host, const std::string& text) {
  ScenarioResult error;
  auto script = ScenarioScript::Parse(text, error);
  // A text that does not parse returns its error before the host is touched, so calls and printed
  // stay as they were.
  if (!script) return error;
  return script->Run(host);
}
