/*
 * Plays the touch sound and sends system messages by text key, dropping a message while no
 * GameManager exists.
 */
#include "screens/Screen_Feedback.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "screens/Staff_Screen_Kinds.h"

namespace screen {

void Touch() { SoundManager::Play(SoundManager::Touch); }

void Message(const char* key) {
  if (GameManager::instance) GameManager::instance->Send_System_Message(Text_Of(key));
}

}  // namespace screen
