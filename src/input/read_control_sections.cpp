// The control sections of the special analyses that run after the load cases:
// "FOUNDATION STIFFNESS" (pile-head stiffness matrix), "PILE PUSHOVER ANALYSIS
// DATA" and "PILE BUCKLING ANALYSIS DATA". One value per record, stored as read.
// The analyses size their tables for 101 points, so a larger point, step or load
// count stops the run here, with its over-limit lines kept in the report.
#include "input/read_control_sections.hpp"

#include <string_view>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "input/input_records.hpp"
#include "input/kept_sections.hpp"

namespace qorel {

namespace {

constexpr int kMaxSpecialPoints = 101;

// The over-limit lines of the report, then Input Data Error No. 32; false when
// the count is too large.
bool check_special_count(int n, std::string_view problem, std::string_view what) {
    if (n <= kMaxSpecialPoints) return true;
    return Raise_Error(ErrorId::InpSpecialCountOverLimit, {problem, n, kMaxSpecialPoints, what});
}

}  // namespace

// "FOUNDATION STIFFNESS": read whatever the option says.
void Read_Foundation_Stiffness() {
    auto& k = model().kmatrix;
    k.i_Kmatrix_Units = kUnitsOfThisInput;
    if (!read_values("stiffness matrix method", k.i_Kmatrix_Method)) return;
    int n = 0;
    if (!read_values("number of stiffness matrix points", n)) return;
    if (!check_special_count(n, "Problem:  The number of point for K matrix  = ", "stiffness matrix points")) return;
    k.i_Num_Kmatrix_Points = n;
    if (!read_values("stiffness matrix point distribution", k.i_Kmatrix_Distribution)) return;
    if (k.i_Kmatrix_Method == static_cast<int>(KmatrixMethod::InputDisplacements)) {
        if (!read_values("stiffness matrix maximum deflection", k.rd_Kmatrix_Max_Deflection)) return;
        if (!read_values("stiffness matrix maximum rotation", k.rd_Kmatrix_Max_Rotation)) return;
    }
}

// "PILE PUSHOVER ANALYSIS DATA": read only with "ComputePushover YES" in force.
void Read_Pushover_Control() {
    auto& m = model();
    auto& p = m.pushover;
    if (!m.options.b_ComputePushover) return;
    p.i_Pushover_Units = kUnitsOfThisInput;
    if (!read_values("pushover pile-head condition", p.i_Pushover_BC)) return;
    if (!read_values("pushover distribution", p.i_Pushover_Distribution)) return;
    int n = 0;
    if (!read_values("number of pushover steps", n)) return;
    if (!check_special_count(n, "Problem:  The number of pushover steps = ", "pushover steps")) return;
    p.i_Num_Pushover_Steps = n;
    if (code_between(p.i_Pushover_Distribution, StepDistribution::Logarithmic, StepDistribution::Arithmetic)) {
        if (!read_values("pushover maximum deflection", p.rd_Pushover_Max_Deflection)) return;
        if (!read_values("pushover minimum deflection", p.rd_Pushover_Min_Deflection)) return;
    } else {
        // The deflection range is read for the two distributions only; the
        // results chapter prints it whatever the distribution, so any other
        // shows the range of a fresh library (0), not an earlier call's.
        p.rd_Pushover_Max_Deflection = 0.0;
        p.rd_Pushover_Min_Deflection = 0.0;
        if (p.i_Pushover_Distribution == code_of(StepDistribution::UserDeflections))
            for (int i = 1; i <= n; ++i)
                if (!read_values("pushover deflection", p.PushoverUserDeflection(i))) return;
    }
    read_values("pushover axial thrust", p.rd_Pushover_Axial_Thrust);
}

// "PILE BUCKLING ANALYSIS DATA": read only with "ComputePileBuckling YES" in
// force; always the five head values, whatever the head condition uses.
void Read_Buckling_Control() {
    auto& m = model();
    auto& b = m.buckling;
    if (!m.options.b_ComputePileBuckling) return;
    b.i_Buckling_Units = kUnitsOfThisInput;
    if (!read_values("buckling pile-head condition", b.i_Buckling_BC)) return;
    int n = 0;
    if (!read_values("number of buckling loads", n)) return;
    if (!check_special_count(n, "Problem:  The number of pile buckling steps = ", "pile buckling loads")) return;
    b.i_Buckling_Num_Loads = n;
    if (!read_values("buckling pile-head shear", b.rd_Buckling_Shear)) return;
    if (!read_values("buckling pile-head moment", b.rd_Buckling_Moment)) return;
    if (!read_values("buckling pile-head slope", b.rd_Buckling_Slope)) return;
    if (!read_values("buckling rotational stiffness", b.rd_Buckling_Rot_Stiffness)) return;
    read_values("buckling maximum compression", b.rd_Buckling_Max_Compression);
}

}  // namespace qorel
