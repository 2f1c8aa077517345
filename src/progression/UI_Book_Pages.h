#pragma once
// Pages of a grid of cells: the cells are the children of its object, in
// order; those of the page shown stand in their places and the rest are put
// away. Used by the report book, the dictionary and the skill list, whose
// cells are more than a panel holds.
#include <functional>

#include "platform/object.h"

class UI_Book_Pages : public plat::Behaviour {
 public:
  int cells_per_page = 1;
  int page = 0;
  bool scrollable = true;  // the tutorial holds a list on its first page
  // Where cell k of a page stands.
  std::function<plat::Vec3(int k)> place;

  void FixedUpdate() override { Arrange(); }
  void Arrange();
  void Prev();
  void Next();
  int Pages() const;
  int Cells() const;
};
