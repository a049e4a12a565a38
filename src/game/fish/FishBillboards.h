#pragma once

/// How the billboards make way for each view of a fish order. Nothing moves unless adverts in the scene are on.
namespace FishBillboards {

/// Leaves only the wide one, behind the hanging fish.
void SetForCleaning();
void MoveAsideForCutting();
/// Sends the wide one away and lowers the two along the sashimi course.
void HandOver();

}  // namespace FishBillboards
