#include "services/ToolAdsManager.h"

// The ad stand-in is wired by the ads issue; the banner state is kept already.
void ToolAdsManager::ShowBannerAd(bool value) { isBanner = value; }
