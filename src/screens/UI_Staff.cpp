/*
 * Switches the staff popup between its three pages and passes redraw requests on to their rows.
 * Selecting a tab hides every page first, has the rows made if the page's list is still empty, and
 * only then shows it. The free functions at the end let code that knows just a staff kind reach
 * the open popup.
 */
#include "screens/UI_Staff.h"

#include "core/GameManager.h"
#include "screens/StaffKind.h"
#include "screens/UI_Staff_Business_Info.h"
#include "screens/UI_Staff_Info.h"
#include "services/ToolAdsManager.h"

namespace {
struct Page {
  plat::GameObject* menu;
  plat::GameObject* button;
  // Refers to the popup's own list, so a Page must not outlive the call that builds it.
  const std::vector<std::string>& sprites;
};

void Show_Page(const Page& page, bool on) {
  if (page.menu) page.menu->SetActive(on);
  const size_t look = on ? 1 : 0;
  if (page.button && page.button->image && look < page.sprites.size()) page.button->image->sprite = page.sprites[look];
}

template <typename Row>
void Refresh_Rows(const std::vector<plat::GameObject*>& rows) {
  for (plat::GameObject* obj : rows)
    if (Row* row = obj ? obj->GetComponent<Row>() : nullptr) row->Refresh();
}
}  // namespace

void UI_Staff::Select_Menu(int id) {
  staff_screen::Touch();
  const Page pages[] = {{Menu_Business, Btn_Business, Sprite_Business},
                        {Menu_Massage, Btn_Massage, Sprite_Massage},
                        {Menu_Hair, Btn_Hair, Sprite_Hair}};
  for (const Page& page : pages) Show_Page(page, false);
  // An id outside 0 to 2 leaves all pages hidden and no tab current.
  Cur_Menu = id >= kBusinessStaff && id <= kHairStaff ? id : -1;
  if (Cur_Menu < 0) return;
  std::vector<plat::GameObject*>* lists[] = {&List_Business_Staff, &List_Massage_Staff, &List_Hair_Staff};
  // Made while the page is hidden, so its rows wake whole when it shows.
  if (lists[Cur_Menu]->empty() && Make_Page) Make_Page(Cur_Menu);
  Show_Page(pages[Cur_Menu], true);
}

void UI_Staff::Show_Banner() {
  auto* gm = GameManager::instance;
  // The banner is asked for only once the game is initialized and outside the tutorial.
  ToolAdsManager::Show_Screen_Banner(loadBanner, gm && gm->isGameInitialize && !gm->isTutorial);
}

void UI_Staff::Hide_Banner() { ToolAdsManager::Hide_Screen_Banner(loadBanner); }

void UI_Staff::Refresh_Staff_Business() { Refresh_Rows<UI_Staff_Business_Info>(List_Business_Staff); }
void UI_Staff::Refresh_Staff_Massage() { Refresh_Rows<UI_Staff_Massage_Info>(List_Massage_Staff); }
void UI_Staff::Refresh_Staff_Hair() { Refresh_Rows<UI_Staff_Hair_Info>(List_Hair_Staff); }

// The argument serves only to pick the overload by its type.
void Refresh_Staff_Rows(const MassageStaffKind&) {
  if (UI_Staff::instance) UI_Staff::instance->Refresh_Staff_Massage();
}
void Refresh_Staff_Rows(const HairStaffKind&) {
  if (UI_Staff::instance) UI_Staff::instance->Refresh_Staff_Hair();
}
