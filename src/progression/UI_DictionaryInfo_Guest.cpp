#include "progression/UI_DictionaryInfo_Guest.h"

// The card's pictures and texts come with the dictionary.
void UI_DictionaryInfo_Guest::Show_Info() {}
