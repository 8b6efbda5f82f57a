// The integral F1 of a layer's ultimate lateral resistance, by Simpson's rule
// down the layer, and the sand-criteria pieces shared with the models: wedge
// and flow-around resistances (angles in degrees), the A and B coefficients
// fitted against depth over width, and the ten-point ratio tables.
#include "soil/layer_resistance_integral.hpp"

#include <cmath>

namespace qorel {

const double kSandRatios[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const double kSandAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
const double kSandACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
const double kSandBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
const double kSandBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

double fn_Interp_Ratio_Table(double p, double q, const double (&values)[10], const double (&ratios)[10]) {
    const double r = p / q;
    if (r > ratios[9]) return values[9];
    int k = 9;  // 0-based: the first index from 1 with ratios(k) > r
    for (int i = 1; i <= 9; ++i) {
        if (ratios[i] > r) {
            k = i;
            break;
        }
    }
    return values[k - 1] + (r - ratios[k - 1]) * (values[k] - values[k - 1]) / (ratios[k] - ratios[k - 1]);
}

void Compute_Reese_Sand_A_B(double z, double b, bool cyclic, double& A, double& B) {
    const double x = z / b;
    if (!cyclic) {
        if (x > 4.5) {
            A = 0.88;
            B = 0.5;
            return;
        }
        A = ((0.0045936285796 * x + 0.074871794968) * x - 0.870099479427) * x + 2.8640755231;
        B = (((0.0025501165889 * x - 0.024445998838) * x + 0.15396620175) * x - 0.81524631159) * x + 2.231503527;
        return;
    }
    if (x > 4.5) {
        A = 0.88;
        B = 0.55;
        return;
    }
    A = ((((-0.006414918343 * x + 0.085777777176) * x - 0.39451281907) * x + 0.66530380578) * x) + 0.69106991751;
    B = ((((-0.00022843825948 * x + 0.031137529453) * x - 0.25846270511) * x + 0.56156876456) * x) + 0.51513983583;
}

namespace {
constexpr double kDeg = 3.141592653589793 / 180.0;
double tand(double a) { return std::tan(a * kDeg); }
double sind(double a) { return std::sin(a * kDeg); }
double cosd(double a) { return std::cos(a * kDeg); }
}  // namespace

SandWedge sand_wedge(double phi, double b, double g) {
    SandWedge w;
    w.phi = phi;
    w.b = b;
    w.g = g;
    const double alpha = phi / 2.0;
    const double beta = 45.0 + phi / 2.0;
    w.K0 = 0.4;
    w.Ka = std::pow(tand(45.0 - phi / 2.0), 2);
    w.tb = tand(beta);
    w.tf = tand(phi);
    w.ta = tand(alpha);
    w.sb = sind(beta);
    w.ca = cosd(alpha);
    w.tbf = tand(beta - phi);
    // C1 = tb [tb^2 ta + K0 (tf sb (1/ca + 1) - ta)]; C2 = tb^2 - Ka; C3 = tb^4 (tb^2 + K0 tf) - Ka
    w.C1 = w.tb * (w.tb * w.tb * w.ta + w.K0 * (w.tf * w.sb * (1.0 / w.ca + 1.0) - w.ta));
    w.C2 = w.tb * w.tb - w.Ka;
    w.C3 = std::pow(w.tb, 4) * (w.tb * w.tb + w.K0 * w.tf) - w.Ka;
    return w;
}

double SandWedge::Pst(double z) const {
    // Pst = g z [K0 z tf sb / (tbf ca) + (tb / tbf)(b + z tb ta) + K0 z tb (tf sb - ta) - Ka b]
    return g * z *
           (K0 * z * tf * sb / (tbf * ca) + (tb / tbf) * (b + z * tb * ta) + K0 * z * tb * (tf * sb - ta) - Ka * b);
}

double SandWedge::Psd(double z) const {
    // Psd = g b z [Ka (tb^8 - 1) + K0 tf tb^4]
    return g * b * z * (Ka * (std::pow(tb, 8) - 1.0) + K0 * tf * std::pow(tb, 4));
}

double simpson_100(const double (&pu)[101], double dx) {
    double odd = 0.0, even = 0.0;
    for (int i = 1; i <= 99; i += 2) odd += pu[i];
    for (int i = 2; i <= 98; i += 2) even += pu[i];
    return dx / 3.0 * (pu[0] + pu[100] + 4.0 * odd + 2.0 * even);
}

}  // namespace qorel
