// Soft clay p-y curves with J from the soil profile (the API form of Matlock's
// criteria): the soft clay curve of soft_clay.cpp, with J read at every node and
// the equivalent depth of the layering correction kept at every depth.
#include "soil/soft_clay_j.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/run_status.hpp"
#include "soil/soft_clay.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

namespace {

void input_error_71() { Raise_Error(ErrorId::InpSoftClayJZeroCohesion); }

void not_a_number(int n, int node) {
    Raise_Error(n == 35 ? ErrorId::RunSoftClayJDefaultNotANumber : ErrorId::RunSoftClayJComputedNotANumber, {node});
}

void print_block(const PyPoint& pt, const SoftClayValues& v) {
    const auto [u, us, cyclic, b, force] = soft_clay_print_head(pt, "Soft Clay Criteria with J");
    if (us) {
        py_value_line("Average effective unit weight", v.g * 1728.0, 12, 5, fmt::trim_right(u.c_Unit_Weight_Input));
        py_value_line("Undrained cohesion                ", v.c * 144.0, 12, 3, fmt::trim_right(u.c_Unit_Stress_Soil));
    } else {
        py_value_line("Average effective unit weight", v.g, 12, 5, fmt::trim_right(u.c_Unit_Weight));
        py_value_line("Undrained cohesion                 ", v.c, 12, 3, fmt::trim_right(u.c_Unit_Stress));
    }
    py_value_line("Epsilon_50         ", v.eps50, 12, 3);
    py_value_line("J parameter                ", v.J, 12, 3);
    py_value_line("pu_s                       ", v.c * b * v.Np_flat, 12, 3, force);
    py_value_line("pu_d                       ", 9.0 * v.c * b, 12, 3, force);
    soft_clay_print_factors(pt, v, {});
    py_value_line("pu_static            ", v.curve.pu, 12, 3, force);
    if (cyclic) py_value_line("pu_cyclic          ", v.curve.pc, 12, 3, force);

    static constexpr double kCyclicFractions[17] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                                    1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
    const double y50 = v.curve.y50;
    PyCurvePoints yk;
    if (!cyclic) {
        soft_clay_static_points(y50, yk);
    } else {
        for (int k = 1; k <= 17; ++k) yk(k) = kCyclicFractions[k - 1] * y50;
    }
    py_curve_table(pt,
                   us ? "API soft clay p-y curve depth (in), no. points on p-y curve no. "
                      : "API soft clay p-y curve depth (m), no. points on p-y curve no. ",
                   us ? "API soft clay p-y curve depth (in), no. p-y points on curve no. "
                      : "API soft clay p-y curve depth (m), no. p-y points on curve no. ",
                   yk, v.curve, us ? "): y(in), p(lb/in), for API soft clay" : "): y(m),  p(kN/m),  for API soft clay");
}

// SOLVE mode: the secant modulus of the curve at the point's deflection, the
// limiting modulus below 1e-5 y50.
bool store_modulus(const PyPoint& pt, const SoftClayValues& v) {
    const double y = std::fabs(pt.yr) / pt.ym;
    const bool limiting = y < 1e-5 * v.curve.y50;
    py_store_modulus(pt, limiting ? v.curve.Eslim : v.curve(y) * pt.pm / (y * pt.ym));
    if (std::isnan(model().nodes.EsAtNode(pt.node))) {
        not_a_number(limiting ? 35 : 36, pt.node);
        return false;
    }
    return true;
}

}  // namespace

void Compute_py_Soft_Clay_J(int& layer) {
    auto& m = model();
    if (m.py_pass.i_BottomNodeCurrentLayer >= m.py_pass.i_TopNodeCurrentLayer && !py_check_effective_slope()) return;
    const int top = m.py_pass.i_TopNodeCurrentLayer;
    py_for_each_point(layer, false, [&](PyPoint& pt) {
        SoftClayValues v;
        if (py_find_kept(pt, v)) {
            soft_clay_strength_warnings(v.c);
            return store_modulus(pt, v);
        }
        bool at_interface = false;
        if (!soft_clay_point_values(pt, v, at_interface)) return false;
        v.J = fn_J_at_Depth_X(pt.X);
        m.py_node.rd_py_J = v.J;
        if (run_failed()) return false;
        if (!py_multipliers(pt)) return false;
        m.profile.b_AtNode = at_interface;
        soft_clay_strength_warnings(v.c);
        // Zero strength is accepted at the layer's first node only; a negative
        // strength nowhere.
        if ((pt.node != top && v.c < 1e-10) || v.c < -1e-10) {
            input_error_71();
            return false;
        }
        v.eps50 = fn_Epsilon50_at_Depth_X(pt.X);
        if (run_failed()) return false;
        if (v.eps50 <= 0.0 && !soft_clay_default_eps50(v.c, v.eps50)) {
            m.status.i_Run_Status = kStatusSoftClayJNoEpsilon50;
            return false;
        }
        v.Xr = soft_clay_transition_depth(pt.b, v.c, v.g, v.J);
        if (layer > 1) pt.z = py_equivalent_depth(pt, py_default_tolerance());
        soft_clay_curve(pt, v);

        if (pt.print) {
            print_block(pt, v);
            return true;
        }
        // On sloping ground the ultimate resistance depends on the direction
        // of the deflection: the node keeps its values on flat slope only.
        if (!on_sloping_ground(m.site.SlopeMinusBatter)) py_keep(pt, v);
        return store_modulus(pt, v);
    });
}

}  // namespace qorel
