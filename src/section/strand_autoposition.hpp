// Automatic placement of prestressing strands on the perimeter of a square of
// strand centres, for square prestressed piles; called by the strand reader.
#pragma once

#include "section/rebar_layout.hpp"

namespace qorel {

// Places n strands on the square of half side a = (D - ds)/2 - cover: a bottom
// row, the right column, a top row and the left column; when n is not a
// multiple of four the two extra strands go to the rows. An odd n puts its
// last strand at the centre. Writes X(1..n), Y(1..n) and sets done true.
void Autoposition_Strands_Square_1(BarTable& X, BarTable& Y, double& D, double& cover, double& ds, int& n, bool& done);

// The same square, with the two extra strands of a count that is not a
// multiple of four going to the columns.
void Autoposition_Strands_Square_2(BarTable& X, BarTable& Y, double& D, double& cover, double& ds, int& n, bool& done);

}  // namespace qorel
