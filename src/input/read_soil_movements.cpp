// The SOIL MOVEMENTS section: lateral soil movement against depth, one profile
// for all load cases (UseSoilMovement ONE) or one per load case this input has
// already given (ALL). SI movements are given in millimetres and stored in metres; depths
// stay as read until the unit conversion.
#include "input/read_soil_movements.hpp"

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "input/input_records.hpp"
#include "input/kept_sections.hpp"

namespace qorel {

namespace {

constexpr int kMaxMovementPoints = 100;  // points of one soil movement profile
constexpr int kMaxMovementProfiles = 100;  // per-case profiles 1..100

void error_53(int np) { Raise_Error(ErrorId::InpSoilMovementPoints, {np}); }

// One profile q: (np) in 2..100, then np lines (point no., depth, movement).
// False when the run stopped.
bool read_profile(int q) {
    auto& move = model().soil_movement;
    const bool si = si_units();
    int np = 0;
    if (!read_values("number of soil movement points", np)) return false;
    if (np < 2 || np > kMaxMovementPoints) {
        error_53(np);
        return false;
    }
    move.i_Num_SoilMovement_Points(q) = np;
    move.SoilMovementUnits(q) = kUnitsOfThisInput;
    for (int i = 1; i <= np; ++i) {
        double point = 0.0;  // not checked: the points are taken in input order
        if (!read_values("soil movement point", point, move.XSoilMovement(i, q), move.SoilMovement(i, q))) return false;
        if (si) move.SoilMovement(i, q) /= 1000.0;  // mm to m
    }
    return true;
}

}  // namespace

void Read_Soil_Movements(int given_cases) {
    const auto& options = model().options;

    if (options.b_UseSoilMovement_ONE) {
        msg().line("Reading soil movement data");
        if (!read_profile(0)) return;
    }

    if (options.b_UseSoilMovement_ALL) {
        msg().line("Reading multiple soil movement profile data");
        // Only the cases of this input count: a table kept from an earlier call
        // must not decide how many profiles this input holds. The case count
        // may come from a thrust section, which allows more cases.
        const int n_cases = given_cases;
        if (!check_count("soil movement profiles", n_cases, kMaxMovementProfiles)) return;
        for (int c = 1; c <= n_cases; ++c)
            if (!read_profile(c)) return;
    }
}

}  // namespace qorel
