// Hoek-Brown rock types and their material constant mi.
#pragma once

#include <string>

namespace qorel {

struct HoekBrownRockType {
    const char* group;  // printed in parentheses
    const char* name;   // empty for the user-defined codes 43..71
    double mi;          // Hoek-Brown material constant
};

// Row of rock type code 1..71; nullptr for any other code.
const HoekBrownRockType* HoekBrownRockTypeTable(int code);

// Writes the rock-type line of "MassRock" layer i and stores mi at both of its
// profile points. A code outside 1..71 is Input Data Error No. 33.
void Assign_HoekBrown_mi(int i);

}  // namespace qorel
