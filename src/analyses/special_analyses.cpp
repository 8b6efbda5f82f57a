// The special analyses of a lateral run, after the summary of the load cases.
// The stiffness stage uses the load-case slots for its own cases, so load case 1
// is kept aside and put back after it.
#include "analyses/special_analyses.hpp"

#include "analyses/pile_buckling.hpp"
#include "analyses/pile_head_stiffness.hpp"
#include "analyses/pushover.hpp"
#include "core/plot_records.hpp"
#include "core/state.hpp"

namespace qorel {

void Run_Special_Analyses() {
    auto& m = model();
    auto& o = m.options;
    auto& lc = m.load_cases;
    auto& ks = m.kstage;
    if (o.b_ComputeKmatrix) {
        const int type = lc.i_LoadCase_Type_BC(1);
        const double load1 = lc.LoadCase_Load1(1), load2 = lc.LoadCase_Load2(1), axial = lc.LoadCase_AxialLoad(1);
        ks.LoadCase1_Saved_V = load1;
        ks.LoadCase1_Saved_M = load2;
        ks.LoadCase1_Saved_P = axial;
        msg().empty();
        msg().line("Computing pile-head stiffness matrix components");
        msg().empty();
        o.b_In_Kmatrix_Stage = true;
        Compute_Pile_Head_Stiffness();
        Write_Pile_Head_Stiffness();
        o.b_In_Kmatrix_Stage = false;
        lc.i_LoadCase_Type_BC(1) = type;
        lc.LoadCase_Load1(1) = load1;
        lc.LoadCase_Load2(1) = load2;
        lc.LoadCase_AxialLoad(1) = axial;
        ks.LoadCase1_Saved_V = load1;
        ks.LoadCase1_Saved_M = load2;
        ks.LoadCase1_Saved_P = axial;
    }
    if (o.b_ComputePushover)
        Pushover_Analysis();
    else
        Write_Plot_Line_16_Zero();
    if (o.b_ComputePileBuckling)
        Pile_Buckling_Analysis();
    else
        Write_Plot_Line_18_Zero();
}

}  // namespace qorel
