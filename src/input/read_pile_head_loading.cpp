// The LOADING section: the pile-head load cases (load type, the two head
// conditions, axial thrust, pile-length study flag), then the distributed
// lateral loads: one profile for all cases (UseDistributedLoading ONE) or one
// per case (ALL). US customary depths are given in feet and stored in inches.
#include "input/read_pile_head_loading.hpp"

#include "core/codes.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "input/input_records.hpp"
#include "input/kept_sections.hpp"

namespace qorel {

namespace {

constexpr int kMaxLoadCases = 100;      // cases of the result tables and of the per-case profiles
constexpr int kMaxDistPoints = 50;      // points of one distributed-load profile
constexpr int kNumberOfHeadTypes = 5;   // pile-head load types 1..5

// One distributed-load profile q: (np), then np lines (point no., depth, load).
// False when a record could not be read or the count was refused.
bool read_profile(int q) {
    auto& dist = model().dist_loads;
    const bool feet = us_customary_units();
    int np = 0;
    if (!read_values("number of distributed load points", np)) return false;
    if (!check_count("distributed load points", np, kMaxDistPoints)) return false;
    dist.i_Num_DistLoad_Points(q) = np;
    dist.DistLoadUnits(q) = kUnitsOfThisInput;
    for (int i = 1; i <= np; ++i) {
        double point = 0.0;  // not checked: the points are taken in input order
        if (!read_values("distributed load point", point, dist.XDistLoad(i, q), dist.DistLoad(i, q))) return false;
        if (feet) dist.XDistLoad(i, q) *= 12.0;
    }
    return true;
}

}  // namespace

void Read_Pile_Head_Loading() {
    auto& cases = model().load_cases;
    auto& dist = model().dist_loads;
    const auto& options = model().options;

    msg().line("Reading pile head loading data");

    int n_cases = 0;
    if (!read_values("number of load cases", n_cases)) return;
    if (!check_count("load cases", n_cases, kMaxLoadCases)) return;
    cases.i_Number_of_Load_Cases = n_cases;
    cases.b_LoadCase_Axial_Fractions = false;  // axial forces

    for (int c = 1; c <= n_cases; ++c) {
        double number = 0.0;  // not checked: cases are taken in input order
        int type = 0;
        int flag = 0;
        double load1 = 0.0;
        double load2 = 0.0;
        double axial = 0.0;
        if (!read_values("pile-head load case", number, type, load1, load2, axial, flag)) return;
        // 1 shear and moment, 2 shear and slope, 3 shear and rotational stiffness,
        // 4 deflection and moment, 5 deflection and slope.
        if (!check_code("pile-head load type", type, 1, kNumberOfHeadTypes)) return;
        cases.i_LoadCase_Type_BC(c) = type;
        cases.LoadCase_Load1(c) = load1;
        cases.LoadCase_Load2(c) = load2;
        cases.LoadCase_AxialLoad(c) = axial;
        // Flag 1 means no pile-length study; any other value asks for one.
        cases.b_LoadCase_Ytop_vs_Length(c) = flag != 1;
    }

    if (options.b_UseDistributedLoading_ONE) {
        if (!read_profile(0)) return;
        if (dist.i_Num_DistLoad_Points(0) <= 0) {
            // No common profile: no distributed load in any case.
            dist.XDistLoad.fill(0.0);
            dist.DistLoad.fill(0.0);
        }
    }

    if (options.b_UseDistributedLoading_ALL) {
        for (int c = 1; c <= n_cases; ++c) {
            if (!read_profile(c)) return;
            if (dist.i_Num_DistLoad_Points(c) <= 0) {
                dist.XDistLoad(1, c) = 0.0;
                dist.XDistLoad(2, c) = 0.0;
                dist.DistLoad(1, c) = 0.0;
                dist.DistLoad(2, c) = 0.0;
            }
        }
    }
}

}  // namespace qorel
