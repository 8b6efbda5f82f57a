// Bar layouts of reinforced sections: checks of the layout data against the
// section (runtime errors 39 to 44, stored directly in the status word) and the
// coordinates of every bar about the section centre. Bundles of two bars sit
// side by side, bundles of three form a triangle of touching bars.
#include "section/rebar_layout.hpp"

#include <algorithm>
#include <cmath>

#include "core/error_catalogue.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

// Stores bar i unless it lies beyond the bar tables; false once the tables are full.
bool put_bar(BarTable& X, BarTable& Y, int i, double x, double y) {
    if (i > kMaxBars) return false;
    X(i) = x;
    Y(i) = y;
    return true;
}

void clear_bars(BarTable& X, BarTable& Y) {
    X.fill(0.0);
    Y.fill(0.0);
}

// Bundle positions on the perimeter of an nx-by-ny grid.
long long perimeter_positions(int nx, int ny) {
    if (nx < 1 || ny < 1) return 0;
    const long long cols = nx, rows = ny;
    if (nx > 2 && ny > 2) return 2 * cols + 2 * rows - 4;
    return cols * rows;
}

constexpr long long kNoGrid = -1;

// Errors 41 to 43, common to both layouts; the checks go on after each. For a
// rectangular layout the bundle count must also match the perimeter positions
// of its grid: more bundles would leave bars at the centre, fewer would drop
// the last rows.
void check_cover_and_bundles(double c, int nb, int m, long long grid_positions) {
    if (c <= 0.0) Raise_Error(ErrorId::RunRebarCoverNotPositive);
    if (nb < 1 || nb > kMaxBars)
        Raise_Error(ErrorId::RunBundleCountOutOfRange);
    else if (grid_positions != kNoGrid && nb != grid_positions)
        Raise_Error(ErrorId::RunBundleCountOffPerimeter);
    if (m < 1 || m > 3) Raise_Error(ErrorId::RunBarsPerBundleOutOfRange);
}

}  // namespace

void Check_Rebar_Circle(BarTable& X, BarTable& Y, double& D, double& c, double& db, int& n, int& m, bool& placed) {
    if (db > D) {
        Raise_Error(ErrorId::RunRebarAbovePileDiameter);
        placed = false;
        return;
    }
    if (D <= 0.0) {
        Raise_Error(ErrorId::RunPileDiameterNotPositive);
        placed = false;
        return;
    }
    check_cover_and_bundles(c, n, m, kNoGrid);
    if (std::fabs(db) > 100.0) db = 0.0;

    // R = (D - db)/2 - c, radius of the circle through the bar centres;
    // alpha = db / R, the angle one bar diameter subtends on it.
    const double R = (D - db) / 2.0 - c;
    double alpha = 0.0;
    if (R <= 0.0)
        Raise_Error(ErrorId::RunRebarCircleNotPositive);
    else
        alpha = db / R;
    // R3 = R - db sqrt(3)/2, radius of the inner bar of a bundle of three
    const double R3 = R - 0.8660254037844386 * db;
    const double delta = n >= 1 ? 2.0 * Pi / n : 0.0;

    clear_bars(X, Y);
    const int bundles = std::min(n, kMaxBars);  // every bundle holds a bar: none beyond 300 fits
    if (m == 1) {
        if (n == 1) {
            put_bar(X, Y, 1, 0.0, 0.0);
        } else {
            for (int k = 1; k <= bundles; ++k) {
                const double theta = (k - 1) * delta;
                put_bar(X, Y, k, R * std::cos(theta), R * std::sin(theta));
            }
        }
    } else if (m == 2) {
        if (n == 1) {
            put_bar(X, Y, 1, -db / 2.0, 0.0);
            put_bar(X, Y, 2, db / 2.0, 0.0);
        } else {
            for (int k = 1; k <= bundles; ++k) {
                const double theta = (k - 1) * delta;
                const double a1 = theta - alpha / 2.0, a2 = theta + alpha / 2.0;
                if (!put_bar(X, Y, 2 * k - 1, R * std::cos(a1), R * std::sin(a1))) break;
                if (!put_bar(X, Y, 2 * k, R * std::cos(a2), R * std::sin(a2))) break;
            }
        }
    } else if (m == 3) {
        for (int k = 1; k <= bundles; ++k) {
            const double theta = (k - 1) * delta;
            const double a1 = theta - alpha / 2.0, a2 = theta + alpha / 2.0;
            if (!put_bar(X, Y, 3 * k - 2, R * std::cos(a1), R * std::sin(a1))) break;
            if (!put_bar(X, Y, 3 * k - 1, R * std::cos(a2), R * std::sin(a2))) break;
            if (!put_bar(X, Y, 3 * k, R3 * std::cos(theta), R3 * std::sin(theta))) break;
        }
    }
    placed = true;
}

void Check_Rebar_Rectangle(BarTable& X, BarTable& Y, double& b, double& d, double& c, double& db, int& nb, int& nx,
                           int& ny, int& m, bool& placed) {
    if (db > b) {
        Raise_Error(ErrorId::RunRebarAbovePileWidth);
        placed = false;
        return;
    }
    if (db > d) {
        Raise_Error(ErrorId::RunRebarAbovePileDepth);
        placed = false;
        return;
    }
    if (b <= 0.0) {
        Raise_Error(ErrorId::RunPileWidthNotPositive);
        placed = false;
        return;
    }
    if (d <= 0.0) {
        Raise_Error(ErrorId::RunPileDepthNotPositive);
        placed = false;
        return;
    }
    check_cover_and_bundles(c, nb, m, perimeter_positions(nx, ny));
    if (std::fabs(db) > 100.0) db = 0.0;

    // Half sizes of the layout to the bar centres.
    const double w = (b - db) / 2.0 - c;
    const double h = (d - db) / 2.0 - c;
    if (w <= 0.0) Raise_Error(ErrorId::RunRebarLayoutWidthNotPositive);
    if (h <= 0.0) Raise_Error(ErrorId::RunRebarLayoutDepthNotPositive);

    clear_bars(X, Y);
    if (m >= 1 && m <= 3 && nx >= 1 && ny >= 1) {
        const double sqrt3 = std::sqrt(3.0);
        // Bundles of two or three are inset by db across the width, and bundles
        // of three by 2 db / sqrt(3) over the depth.
        const double w1 = m == 1 ? w : w - db;
        const double h1 = m == 3 ? h - 2.0 * db / sqrt3 : h;
        const double dx = nx > 1 ? 2.0 * w1 / (nx - 1) : 0.0;
        const double dy = ny > 1 ? 2.0 * h1 / (ny - 1) : 0.0;
        const bool skip_interior = nx > 2 && ny > 2;
        int i = 0;
        bool full = false;
        for (int r = 1; r <= ny && !full; ++r) {
            const double y = ny > 1 ? -h1 + (r - 1) * dy : 0.0;
            const bool interior_row = skip_interior && r > 1 && r < ny;
            for (int k = 1; k <= nx && !full; ++k) {
                if (interior_row && k > 1 && k < nx) k = nx;  // only the two side columns
                const double x = nx > 1 ? -w1 + (k - 1) * dx : 0.0;
                if (m == 1) {
                    full = !put_bar(X, Y, ++i, x, y);
                } else if (m == 2) {
                    full = !put_bar(X, Y, ++i, x - db / 2.0, y) || !put_bar(X, Y, ++i, x + db / 2.0, y);
                } else {
                    const double low = y - db * sqrt3 / 6.0;
                    full = !put_bar(X, Y, ++i, x - db / 2.0, low) || !put_bar(X, Y, ++i, x + db / 2.0, low) ||
                           !put_bar(X, Y, ++i, x, y + db / sqrt3);
                }
            }
        }
    }
    placed = true;
}

}  // namespace qorel
