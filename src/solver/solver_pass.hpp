// One pass of the finite-difference solution of the laterally loaded pile.
#pragma once

#include "core/table.hpp"

namespace qorel {

// Head system of at most five equations, stored by columns: entry (i, j) is
// value (j - 1) 5 + i.
using HeadMatrix = Table<double, 1, 25>;
using HeadVector = Table<double, 1, 5>;

// Solves for new deflections of every node with the current EI, Es and loads;
// leaves dYmax, its node and its change in SolverState. On a singular head
// system the run status is set and nothing is stored.
void Solve_Pile_Deflections(int iteration);

// Gaussian elimination without row exchange on the first `size` rows and
// columns. On a pivot below 1e-50 writes the Runtime Error No. 11 block with the
// dump of the three tables, calls the error stop and returns false; the
// solution is then left as it was.
[[nodiscard]] bool Gauss_Solve(HeadMatrix& a, HeadVector& b, HeadVector& x, int size);

}  // namespace qorel
