/*
 * Carries out the exit popup's two choices: quit the runtime or hide the popup.
 */
#include "core/UI_Popupp_GameExit.h"

#include "platform/popup.h"
#include "platform/runtime.h"

void UI_Popupp_GameExit::GameExit() { plat::Runtime::Current().Quit(); }

void UI_Popupp_GameExit::Cancle() { plat::Runtime::Current().popups().Hide("UI-Popup_GameExit"); }
