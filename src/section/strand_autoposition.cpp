// Strands around a square prestressed pile: the strand centres lie on a square
// of half side a = (D - ds)/2 - cover about the section centre, placed in four
// runs (bottom row left to right, right column upward, top row right to left,
// left column downward). Corners belong to the rows.
#include "section/strand_autoposition.hpp"

namespace qorel {

namespace {

void put_strand(BarTable& X, BarTable& Y, int i, double x, double y) {
    if (i < 1 || i > kMaxBars) return;
    X(i) = x;
    Y(i) = y;
}

// Places n strands (n even) with nb strands in each row, corners included, and
// nr strands in each column between the corners.
void place_square(BarTable& X, BarTable& Y, double a, int nb, int nr) {
    int i = 0;
    const double sb = nb > 1 ? 2.0 * a / (nb - 1) : 0.0;  // row spacing 2a/(nb - 1)
    const double w = 2.0 * a / (nr + 1);                  // column spacing 2a/(nr + 1)
    for (int k = 0; k < nb; ++k) put_strand(X, Y, ++i, -a + k * sb, -a);
    for (int k = 1; k <= nr; ++k) put_strand(X, Y, ++i, a, -a + k * w);
    for (int k = 0; k < nb; ++k) put_strand(X, Y, ++i, a - k * sb, a);
    for (int k = 1; k <= nr; ++k) put_strand(X, Y, ++i, -a, a - k * w);
}

// extra_to_rows: where the two strands of an even count that is not a multiple
// of four go. Two or three strands sit at two opposite corners.
void autoposition(BarTable& X, BarTable& Y, double D, double cover, double ds, int n, bool extra_to_rows) {
    if (n < 1) return;
    const int count = n > kMaxBars ? kMaxBars : n;
    const double a = (D - ds) / 2.0 - cover;
    const int even = count - count % 2;
    if (even >= 4) {
        const int d = even / 4, r = even % 4;
        int nb = d + 1, nr = d - 1;
        if (r == 2) {
            if (extra_to_rows)
                nb = d + 2;
            else
                nr = d;
        }
        place_square(X, Y, a, nb, nr);
    } else if (even == 2) {
        put_strand(X, Y, 1, -a, -a);
        put_strand(X, Y, 2, a, a);
    }
    if (count % 2 == 1) put_strand(X, Y, count, 0.0, 0.0);
}

}  // namespace

void Autoposition_Strands_Square_1(BarTable& X, BarTable& Y, double& D, double& cover, double& ds, int& n, bool& done) {
    autoposition(X, Y, D, cover, ds, n, true);
    done = true;
}

void Autoposition_Strands_Square_2(BarTable& X, BarTable& Y, double& D, double& cover, double& ds, int& n, bool& done) {
    autoposition(X, Y, D, cover, ds, n, false);
    done = true;
}

}  // namespace qorel
