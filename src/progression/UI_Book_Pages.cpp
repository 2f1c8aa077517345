/*
 * Counts the live child cells, splits them into pages and shows one page at a time, with Prev and
 * Next wrapping round at the ends.
 */
#include "progression/UI_Book_Pages.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "shop/Room_Taps.h"

int UI_Book_Pages::Cells() const {
  int n = 0;
  for (const auto& child : gameObject()->children())
    if (!child->destroyPending()) ++n;
  return n;
}

int UI_Book_Pages::Pages() const {
  const int per = std::max(1, cells_per_page);
  // Rounds up: 13 cells at 6 a page give (13 + 5) / 6 = 3. An empty grid still has one page, which
  // keeps the clamp and the modulo below valid.
  return std::max(1, (Cells() + per - 1) / per);
}

void UI_Book_Pages::Arrange() {
  const int per = std::max(1, cells_per_page);
  page = std::clamp(page, 0, Pages() - 1);
  int i = 0;
  for (const auto& child : gameObject()->children()) {
    // Cells being destroyed take no index, so later ones close the gap.
    if (child->destroyPending()) continue;
    const bool here = i / per == page;
    if (here && place) child->position = place(i % per);
    if (child->activeSelf() != here) child->SetActive(here);
    ++i;
  }
}

void UI_Book_Pages::Prev() {
  if (!scrollable) return;
  room::Sound(SoundManager::Touch);
  // Pages() is added first to keep the sum from going negative: page 0 of 3 goes to 2.
  page = (page + Pages() - 1) % Pages();
  Arrange();
}

void UI_Book_Pages::Next() {
  if (!scrollable) return;
  room::Sound(SoundManager::Touch);
  page = (page + 1) % Pages();
  Arrange();
}
