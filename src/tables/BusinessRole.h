#pragma once
// The five business staff roles. A role is its row's position in the business
// staff table and its figure in the rooms; the row itself carries the role's
// id (its `index`: 10 the counter staff ... 14 the wig staff), which the
// role's times, prices and honor are looked up by.
namespace business_role {

enum Role : int { kCounter = 0, kPromote = 1, kService = 2, kCleaning = 3, kWig = 4 };
inline constexpr int kRoles = 5;
inline constexpr int kFirstId = 10;

constexpr int IdOf(Role role) { return kFirstId + role; }

}  // namespace business_role
