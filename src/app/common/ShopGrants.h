#pragma once
// What a scenario may grant the running shop without the developer menu: the
// menu's own operations, called directly, so a test reaches the hair shop or a
// full rest room without buying its way there.
#include <optional>
#include <string>

bool GrantKnown(const std::string& what);
// The kinds that take an amount: apples, honor, churu, wool.
bool GrantTakesAmount(const std::string& what);
// Every kind known, for a refusal's message: "apples, honor, ...".
const std::string& GrantKinds();

// Grants it to the shop in play; the reason when it cannot be (an unknown kind,
// or no shop loaded to take it).
std::optional<std::string> GrantToShop(const std::string& what, int amount);
