#pragma once
// The rest room's and the hair room's objects (cushions, computer, decor, chairs,
// stand, train, counter, business staff), added to the rooms' spots and handed
// to their managers. Runs once the rooms and their managers are in the scene.
#include "platform/runtime.h"

// The apple pile on the massage room's counter.
void BuildCounter(plat::Runtime& rt);
void BuildHairRoom(plat::Runtime& rt);
// The five business staff figures and the spots they walk to.
void BuildBusinessStaff(plat::Runtime& rt);
void BuildRestRoom(plat::Runtime& rt);
// Every room of this file, in the order their managers expect.
void BuildShopRooms(plat::Runtime& rt);
