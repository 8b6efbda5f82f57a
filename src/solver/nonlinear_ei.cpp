// Nonlinear bending stiffness update of the load-case iterations. Each node
// takes the secant stiffness M/phi of its section's curve at its curvature phi
// = |y(i-1) - 2 y(i) + y(i+1)| / h^2, linear in the thrust between the two
// tabulated levels. Elastic sections keep their stiffness; elastic-plastic
// sections stay elastic below their moment capacity and carry the capacity as
// a constant moment beyond it. The tables hold kips in US customary runs.
#include "solver/nonlinear_ei.hpp"

#include <algorithm>
#include <cmath>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/format.hpp"
#include "core/internal_error.hpp"
#include "core/state.hpp"
#include "solver/nodal_response.hpp"

namespace qorel {

namespace {

// The solver's nodal response: the node's moment, and the elastic stiffness of
// the pile at its depth as the response refreshed it.
double solver_nodal_response(int& i) {
    Compute_Nodal_Response(i);
    return model().section_at_depth.rd_EI;
}

NodalResponseRoutine g_nodal_response = solver_nodal_response;

// Kips to pounds in US customary runs.
double unit_factor() { return us_customary_units() ? 1000.0 : 1.0; }

// Curvature of node i from the deflections; y(0) lies above the head, the tip has none.
double node_curvature(int i) {
    const auto& m = model();
    const auto& y = m.nodes.YAtNode;
    const int n = m.grid.i_Number_of_Nodes;
    if (i >= n) return 0.0;
    const double h = m.grid.rd_Increment_Length;
    const double above = i == 1 ? m.solver.rd_Y_Above_Head_1 : y(i - 1);
    return std::fabs(above - 2.0 * y(i) + y(i + 1)) / (h * h);
}

// The table section of a node: the first section whose bottom lies at or
// below it (a node on a boundary takes the upper section).
int table_section(double x, int previous) {
    const auto& m = model();
    for (int s = 1; s <= m.pile.i_Number_of_Sections; ++s)
        if (!below_boundary(x, m.section_table.XSectionDepth(2 * s))) return s;
    return previous;
}

}  // namespace

void Set_Nodal_Response_Routine(NodalResponseRoutine routine) {
    g_nodal_response = routine ? routine : solver_nodal_response;
}

double fn_EI_From_Moment_Curvature(int& i, int& s, int& t) {
    auto& m = model();
    const auto& mei = m.mei;
    const double f = unit_factor();
    const int N = mei.i_Num_MEI_Curve_Points(s, t);
    if (N < 1)
        internal_failure("no bending stiffness curve for section " + fmt::int0(s) + " at thrust level " + fmt::int0(t));
    m.nodes.EIInitialAtNode(i) = f * mei.MEI_EI(s, t, 1);
    const double M = m.nodes.MAtNode(i);  // table units
    if (std::fabs(M) <= mei.MEI_Moment(s, t, 1)) return f * mei.MEI_EI(s, t, 1);
    const double phi = node_curvature(i);
    if (phi <= mei.MEI_Curvature(s, t, 1)) return f * mei.MEI_EI(s, t, 1);
    // Beyond the curve the last moment is held, so the secant stiffness keeps falling.
    if (phi >= mei.MEI_Curvature(s, t, N)) return f * mei.MEI_Moment(s, t, N) / phi;
    int p = 1;
    while (p < N - 1 && !(mei.MEI_Curvature(s, t, p) < phi && phi <= mei.MEI_Curvature(s, t, p + 1))) ++p;
    const double M1 = mei.MEI_Moment(s, t, p), M2 = mei.MEI_Moment(s, t, p + 1);
    const double c1 = mei.MEI_Curvature(s, t, p), c2 = mei.MEI_Curvature(s, t, p + 1);
    const double moment = M1 == M2 ? M1 : M1 + (phi - c1) * (M2 - M1) / (c2 - c1);
    return f * moment / phi;  // secant stiffness
}

void Update_Nonlinear_EI(int& t, double& P) {
    auto& m = model();
    auto& nodes = m.nodes;
    const double f = unit_factor();
    const int T = m.thrusts.i_Number_of_Thrusts;
    const auto& thrust = m.thrusts.AxialThrust;
    int s = 1;
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
        if (m.sections(m.node_sections.i_Section_of_Node(i)).i_Section_Type == i_Type_Elastic) continue;
        s = table_section(m.grid.XNode(i), s);
        const double ei_elastic = g_nodal_response(i);
        // The moment in table units; the node's moment is converted in place.
        nodes.MAtNode(i) = nodes.MAtNode(i) / f;
        const double M = nodes.MAtNode(i);

        if (m.sections(s).i_Section_Type == i_Type_Elastic_Plastic) {
            const double Mcap = nodes.MCapAtNode(i) / f;  // stored in in-lb, compared in kip-in
            const double moment = std::max(std::fabs(M), m.mei.MEI_Moment(s, t, 1));
            const double phi = Mcap > moment ? 0.0 : node_curvature(i);
            if (phi == 0.0) {
                nodes.EIAtNode(i) = ei_elastic;
                nodes.EIInitialAtNode(i) = ei_elastic;
            } else {
                nodes.EIAtNode(i) = std::fabs(Mcap / phi) * f;  // the capacity held beyond yield
            }
            continue;
        }

        const double EI0 = fn_EI_From_Moment_Curvature(i, s, t);
        nodes.EIAtNode(i) = EI0;
        if (t < T && P > thrust(1)) {
            int upper = t + 1;
            const double EI1 = fn_EI_From_Moment_Curvature(i, s, upper);
            // EI = EI1 - (EI1 - EI0)(T(t+1) - P) / (T(t+1) - T(t))
            nodes.EIAtNode(i) = EI1 - (EI1 - EI0) * (thrust(t + 1) - P) / (thrust(t + 1) - thrust(t));
        }
    }
}

}  // namespace qorel
