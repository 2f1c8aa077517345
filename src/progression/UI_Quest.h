#pragma once
#include "platform/singleton.h"

// The quest screen; a live instance means the screen is open.
class UI_Quest : public plat::SceneSingleton<UI_Quest> {};
