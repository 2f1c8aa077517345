#pragma once
// Facility objects are numbered in bands of 100 ids, one band a category, in
// the order of the room's table: a row's index, a table's, chair's or cushion's
// id, a guide quest's target and the facility screen's categories all count
// on these bands, so they are stated here once.
namespace object_band {

inline constexpr int kWidth = 100;
// The first band of each room: the first massage table, the hair room's sale
// stand (its chairs follow it), the first cushion.
inline constexpr int kMassage = 10100;
inline constexpr int kHair = 20100;
inline constexpr int kRest = 30100;
// Each room owns ids from its thousands up: 10000-19999 the massage room, and so on.
inline constexpr int kRoomSpan = 10000;

// The first id of the band `category` places after `first`.
constexpr int Of(int first, int category) { return first + kWidth * category; }

constexpr int MassageTable(int n) { return Of(kMassage, n); }  // n from 0
constexpr int HairChair(int n) { return Of(kHair, 1 + n); }    // after the sale stand
constexpr int Cushion(int n) { return Of(kRest, n); }

enum class Room { None, Massage, Hair, Rest };
// Whose table an object id belongs to.
constexpr Room RoomOf(int id) {
  if (id < 0) return Room::None;
  const int room = id / kRoomSpan;
  if (room == kMassage / kRoomSpan) return Room::Massage;
  if (room == kHair / kRoomSpan) return Room::Hair;
  if (room == kRest / kRoomSpan) return Room::Rest;
  return Room::None;
}

// The category of an id by bands from `first`; -1 outside them. With
// `openBelow`, every id under the first band is in it.
constexpr int CategoryOf(int index, int first, int count, bool openBelow) {
  if (index < first) return openBelow ? 0 : -1;
  int band = (index - first) / kWidth;
  return band < count ? band : -1;
}

}  // namespace object_band
