#pragma once
// What every screen of this room tells the player with: the touch sound and a
// system message by text key.
namespace screen {
void Touch();
void Message(const char* key);
}  // namespace screen
