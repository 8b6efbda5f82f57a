// Nodal response of the finite-difference solution: bending moment M = EI y'',
// shear V = dM/dx + P y', slope y' and the combined axial and bending stress,
// from the deflections of a finished solver pass. The pile head writes the
// quantities its load type does not prescribe back into the head condition.
#include "solver/nodal_response.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "section/section_properties.hpp"

namespace qorel {

void Compute_Nodal_Response(int i) {
    auto& m = model();
    auto& nodes = m.nodes;
    auto& head = m.head;
    auto& out = m.response;
    auto& R = nodes.EIAtNode;
    auto& y = nodes.YAtNode;
    const int n = m.grid.i_Number_of_Nodes;
    const double h = m.grid.rd_Increment_Length;
    const double h2 = h * h;
    const double P = head.rd_Axial_Load;

    if (i <= 2) R(2) = R(1);

    double M = 0.0, V = 0.0, S = 0.0;
    if (i == 1) {
        const double y0 = m.solver.rd_Y_Above_Head_1, ym1 = m.solver.rd_Y_Above_Head_2;
        // M = R(1) (y(0) - 2y(1) + y(2)) / h^2
        M = R(1) * (y0 - 2.0 * y(1) + y(2)) / h2;
        // Under deflection and slope the slope is the prescribed one the
        // solver imposed; otherwise the central difference about the head.
        const auto type = static_cast<HeadCondition>(head.i_Type_BC);
        S = type == HeadCondition::DeflectionSlope ? head.rd_Head_S : (y(2) - y0) / (2.0 * h);
        // The shear of the finite-difference system at the head, for every
        // load type (the closed form of deflection and slope gives y(-1) from
        // the row of node 1 as the head system of the other types does), so
        // that a case prescribed by the deflection and slope of another case
        // gives back that case's shear:
        // V = R(1) (y(3) - 2y(2) + 2y(0) - y(-1)) / (2h^3) + P S
        V = R(1) * (y(3) - 2.0 * y(2) + 2.0 * y0 - ym1) / (2.0 * h2 * h) + P * S;
        // the head values the condition does not prescribe are the solution's
        if (type == HeadCondition::DeflectionMoment || type == HeadCondition::DeflectionSlope) head.rd_Head_V = V;
        if (type == HeadCondition::ShearSlope || type == HeadCondition::ShearRotStiffness || type == HeadCondition::DeflectionSlope)
            head.rd_Head_M = M;
        out.rd_Head_Slope = S;
    } else if (i < n) {
        M = R(i) * (y(i - 1) - 2.0 * y(i) + y(i + 1)) / h2;
        S = (y(i + 1) - y(i - 1)) / (2.0 * h);
        // V = P S + (M(i+1) - M(i-1)) / (2h)
        const double m_below = R(i + 1) * (y(i) - 2.0 * y(i + 1) + y(i + 2)) / h2;
        V = P * S + (m_below - nodes.MAtNode(i - 1)) / (2.0 * h);
    } else {
        // Tip: zero moment, the tip shear of the pass, backward slope.
        M = 0.0;
        V = head.rd_Tip_Shear;
        S = (y(n) - y(n - 1)) / h;
    }
    nodes.MAtNode(i) = M;
    nodes.VAtNode(i) = V;
    nodes.SlopeAtNode(i) = S;
    out.rd_Node_M = M;
    out.rd_Node_V = V;
    out.rd_Node_Slope = S;

    // Combined stress |P| / A + |M| c / I; c is half the pole diameter for an
    // embedded pole, half the width otherwise.
    Interpolate_Section_Properties(m.grid.XNode(i));
    const auto& sp = m.section_at_depth;
    double stress = 0.0;
    if (sp.rd_Inertia != 0.0 && sp.rd_Area != 0.0) {
        double c = sp.rd_Width / 2.0;
        const int s = m.node_sections.i_Section_of_Node(i);
        if (s >= 1 && s <= 20) {
            const auto& sec = m.sections(s);
            const bool elastic = sec.i_Section_Type == i_Type_Elastic || sec.i_Section_Type == i_Type_Elastic_Plastic;
            if (elastic && sec.i_Elastic_Shape == i_Shape_Embedded_Pole) c = sp.rd_Dim2 / 2.0;
        }
        stress = std::fabs(P) / sp.rd_Area + std::fabs(M) * c / sp.rd_Inertia;
    }
    out.rd_Node_Stress = stress;
    if (std::fabs(stress) > std::fabs(out.rd_Max_Stress)) out.rd_Max_Stress = stress;
}

}  // namespace qorel
