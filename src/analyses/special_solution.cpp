// The nonlinear pile solution of the special analyses. Each analysis rebuilds
// the node grid for its own pile length and loads, starts the soil springs at
// the starting soil modulus below the ground surface (the load cases' one),
// sets the bending stiffness at its own axial load and iterates the shared
// convergence loop. The analyses differ only in when a large head deflection
// ends a solution and whether a not-a-number is tested.
#include "analyses/special_solution.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/starting_soil_modulus.hpp"
#include "core/state.hpp"
#include "soil/py_dispatch.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/lrfd_distributed_loads.hpp"
#include "solver/nodal_loads.hpp"
#include "solver/node_grid.hpp"
#include "solver/solution_loop.hpp"

namespace qorel {

void Rebuild_Special_Node_Grid(double length, bool profile_loads, int movement_profile) {
    auto& m = model();
    auto& o = m.options;
    // The distributed-load profile is the one the last load case used.
    const bool distributed = !o.b_UseLRFD && (o.b_UseDistributedLoading_ONE || o.b_UseDistributedLoading_ALL);
    const NodeLoads loads = !profile_loads ? NodeLoads::Kept : distributed ? NodeLoads::Profile : NodeLoads::None;
    Set_Up_Node_Grid(length, m.pile.i_Number_of_Increments, loads, m.counters.i_DistLoad_Profile);
    int count = m.grid.i_Number_of_Nodes;
    // The load-type tables are rebuilt for the grid; no combination is applied here.
    if (o.b_UseLRFD) Compute_LRFD_Distributed_Loads();
    // A soil-movement profile applies only where the run's option asks for it:
    // the common profile 0 under UseSoilMovement ONE, the profile of a case
    // under ALL. Profile 0 may hold the points of an earlier call, which a run
    // under NO or ALL has not read and cannot clear.
    const bool asked = movement_profile == 0 ? o.b_UseSoilMovement_ONE : o.b_UseSoilMovement_ALL;
    if (asked && movement_profile >= 0 && movement_profile <= 100 &&
        m.soil_movement.i_Num_SoilMovement_Points(movement_profile) > 1) {
        int p = movement_profile;
        Interpolate_Soil_Movement_At_Nodes(count, p);
    }
}

bool Start_Special_Solution() {
    auto& m = model();
    auto& nodes = m.nodes;
    nodes.YAtNode.fill(0.0);
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i)
        nodes.EsAtNode(i) = above_boundary(m.grid.XNodeVertical(i), m.site.XGroundSurface) ? 0.0 : starting_soil_modulus();
    // Vuggy limestone starts from its own curve at zero deflection, once per layer.
    m.layering.i_NumRockLayersAbove = 0;
    for (int a = 1; a <= m.layers.i_Number_of_Layers; ++a) {
        if (m.layers.i_TopNodeInLayer(a) == 0) continue;
        if (static_cast<SoilType>(m.layers.i_SoilLayer_py_Type(a)) != SoilType::VuggyLimestone) continue;
        Dispatch_py_Model(a, true);
        if (m.status.i_Run_Status > 0) return false;
    }
    return true;
}

bool Update_Special_EI(double axial) { return Update_Bending_Stiffness(axial, StiffnessRule::WhenAnySectionNonlinear); }

bool Special_Point_Acceptable() {
    auto& m = model();
    return std::fabs(m.nodes.YAtNode(1)) <= m.options.rd_Max_Deflection_Limit &&
           std::fabs(m.solver.dYmax) < m.options.rd_Convergence_Tolerance;
}

bool Start_Head_Loaded_Case(int type, double load1, double load2, double axial) {
    auto& m = model();
    Set_Pile_Head_Condition(type, load1, load2, axial);
    m.nodes.QAtNode.fill(0.0);
    m.nodes.Q2AtNode.fill(0.0);
    Rebuild_Special_Node_Grid(m.pile.PileLength, false, 0);
    if (!Start_Special_Solution()) return false;
    return Update_Special_EI(m.head.rd_Axial_Load);
}

LoadCaseCountKeeper::LoadCaseCountKeeper() : saved_(model().load_cases.i_Number_of_Load_Cases) {}

LoadCaseCountKeeper::~LoadCaseCountKeeper() { model().load_cases.i_Number_of_Load_Cases = saved_; }

}  // namespace qorel
