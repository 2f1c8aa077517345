/*
 * Puts the partner beside the bird with its cloud, and later hides the cloud before walking it out
 * on the bird's own path list.
 */
#include "guests/UI_SpecialGuest_Humanbird_Partner.h"

void UI_SpecialGuest_Humanbird_Partner::Active_Partner() {
  gameObject()->position = kBesideBird;
  if (Cloud_Effect) Cloud_Effect->SetActive(true);
}

void UI_SpecialGuest_Humanbird_Partner::Exit_Path() {
  if (Cloud_Effect) Cloud_Effect->SetActive(false);
  PathManager* paths = Paths();
  Walk_Out(paths ? &paths->List_Special_Path_Humanbird : nullptr, 1, 1);
}
