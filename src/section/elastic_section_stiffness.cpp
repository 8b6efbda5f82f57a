// Bending-stiffness tables of elastic sections (constant EI) and of elastic
// sections with a specified plastic moment (elastic up to Mp, then a nearly flat
// plastic branch), plus the moment and shear capacity of the nodes of the
// latter. The curves do not depend on the axial thrust: every curve of the
// section is the same; only the plot records name the thrust.
#include "section/elastic_section_stiffness.hpp"

#include <cmath>
#include <string>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/format.hpp"
#include "core/error_catalogue.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

constexpr double kTinyMoment = 9.9999e-99;  // smaller moments are stored as 0

double zero_if_tiny(double moment) { return std::fabs(moment) < kTinyMoment ? 0.0 : moment; }

// Point p of curve t of section s; stiffness and moment in kip units in US
// customary runs.
void store_mei_point(int s, int t, int p, double curvature, double EI, double moment, bool us) {
    auto& mei = model().mei;
    mei.MEI_Curvature(s, t, p) = curvature;
    mei.MEI_EI(s, t, p) = us ? EI / 1000.0 : EI;
    mei.MEI_Moment(s, t, p) = us ? moment / 1000.0 : moment;
}

// A full curve t of section s: its capacity is the moment of its last point.
void close_mei_curve(int s, int t) {
    auto& mei = model().mei;
    mei.NomMomentCapacity(s, t) = mei.MEI_Moment(s, t, kMaxMEICurvePoints);
    mei.i_Num_MEI_Curve_Points(s, t) = kMaxMEICurvePoints;
}

// Labels of the plot records of the two section types.
struct PlotLabels {
    const char* line3;
    const char* line4;
    const char* line5;
    const char* point;  // text before the point number
};

const PlotLabels kElasticUS = {
    "Line 3e : Number of axial thrusts for elastic section",
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section",
    "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=", ", CurvPnt#="};
const PlotLabels kElasticSI = {
    "Line 3e : Number of axial thrusts for elastic section",
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section",
    "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=", ", CurvPnt#="};
const PlotLabels kPlasticUS = {
    "Line 3f : Number of axial thrusts for elastic-plastic section",
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
    "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=", ", Pnt#="};
const PlotLabels kPlasticSI = {
    "Line 3f : Number of axial thrusts for elastic-plastic section",
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section",
    "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=", ", Pnt#="};

// Plot records of curves 1..nC of section s. In US customary runs the capacity
// leaves here in in-lb, its unit for the rest of the run; the record shows kip-in.
void write_plot_records(int s, int nC, const PlotLabels& labels) {
    auto& m = model();
    auto& mei = m.mei;
    auto& out = plot();
    out.integer(m.thrusts.i_Number_of_Thrusts, 5).col(105).text(labels.line3).end_line();
    for (int t = 1; t <= nC; ++t) {
        double shown = mei.NomMomentCapacity(s, t);
        if (section_us_customary_units()) {
            mei.NomMomentCapacity(s, t) = 1000.0 * mei.NomMomentCapacity(s, t);
            shown = mei.NomMomentCapacity(s, t) / 1000.0;
        }
        out.integer(mei.i_Num_MEI_Curve_Points(s, t), 5).blank(10);
        out.sci(m.thrusts.AxialThrust(t), 15, 7).sci(shown, 15, 7).col(105).text(labels.line4).end_line();
        for (int p = 1; p <= kMaxMEICurvePoints; ++p) {
            out.sci(mei.MEI_Moment(s, t, p), 15, 7).sci(mei.MEI_EI(s, t, p), 15, 7).sci(mei.MEI_Curvature(s, t, p), 15, 7);
            out.col(105).text(labels.line5).int0(s).text(", AxLd#=").int0(t).text(labels.point).int0(p).end_line();
        }
    }
}

// f(x) = f_bot + (x - XSectionBottom)(f_bot - f_top) / L: a property that varies
// linearly from the top to the bottom of the section.
struct LinearProperty {
    double top;
    double bottom;
    double at(double x, const PileSection& sec) const {
        return bottom + (x - sec.XSectionBottom) * (bottom - top) / sec.SectionLength;
    }
    bool changes() const { return bottom - top != 0.0; }
};

// The outer dimension h of the shapes whose capacity follows their geometry.
bool shape_has_outer_dimension(int shape) {
    return shape == i_Shape_Rectangular || shape == i_Shape_Circular || shape == i_Shape_Pipe || shape == i_Shape_Embedded_Pole;
}

LinearProperty outer_dimension(const PileSection& sec) {
    if (sec.i_Elastic_Shape == i_Shape_Rectangular) return {sec.SectionDepthTop, sec.SectionDepthBottom};
    return {sec.WidthTop, sec.WidthBottom};
}

// Moment capacity of a node at depth x inside the section, by shape.
double node_moment_capacity(const PileSection& sec, double x) {
    const double Mp = sec.PlasticMomentTop;
    const LinearProperty h = outer_dimension(sec);
    const double hx = h.at(x, sec);
    const double c = hx / 2.0;
    switch (sec.i_Elastic_Shape) {
        case i_Shape_Rectangular: {
            // sigma = Mp (d_top / 2) / I_top; M = sigma b h^3 / 12 / c
            const LinearProperty b{sec.WidthTop, sec.WidthBottom};
            if (!b.changes() && !h.changes()) return Mp;
            const double sigma = Mp * (sec.SectionDepthTop / 2.0) / sec.InertiaTop;
            return sigma * b.at(x, sec) * hx * hx * hx / 12.0 / c;
        }
        case i_Shape_Circular:
        case i_Shape_Embedded_Pole: {
            // sigma = Mp (D_top / 2) / I_top; M = sigma pi h^4 / 64 / c
            if (!h.changes()) return Mp;
            const double sigma = Mp * (sec.WidthTop / 2.0) / sec.InertiaTop;
            return sigma * Pi * hx * hx * hx * hx / 64.0 / c;
        }
        case i_Shape_Pipe: {
            // M = sigma pi (h^4 - (h - 2w)^4) / 64 / c
            const LinearProperty w{sec.SectionDepthTop, sec.SectionDepthBottom};
            if (!h.changes() && !w.changes()) return Mp;
            const double sigma = Mp * (sec.WidthTop / 2.0) / sec.InertiaTop;
            const double hi = hx - 2.0 * w.at(x, sec);
            return sigma * Pi * (hx * hx * hx * hx - hi * hi * hi * hi) / 64.0 / c;
        }
        case i_Shape_AISC_Strong:
        case i_Shape_AISC_Weak:
            return LinearProperty{sec.PlasticMomentTop, sec.PlasticMomentBottom}.at(x, sec);
        default:
            return Mp;
    }
}

// The node map exists only in runs that build the node grid; an EI-only run
// has none (and may hold the map of an earlier run), so no node gets values.
bool section_has_nodes(int s) {
    const auto& m = model();
    if (m.options.i_Analysis_Type != m.codes.i_Analysis_With_EI) return false;
    const int top = m.node_sections.i_TopNodeInSection(s), bottom = m.node_sections.i_BottomNodeInSection(s);
    return top >= 1 && bottom >= top && bottom <= m.grid.i_Number_of_Nodes;
}

void node_message(int i, double capacity, double ei) {
    msg().text("Node ").integer(i, 3).text("   Mom. Cap. = ").fixed(capacity, 15, 1).text("   EI = ").sci(ei, 15, 6).end_line();
}

void set_node_capacities(int s) {
    auto& m = model();
    const PileSection& sec = m.sections(s);
    auto& nodes = m.nodes;
    const LinearProperty EI{sec.ElasticModulus * sec.InertiaTop, sec.ElasticModulus * sec.InertiaBottom};
    const LinearProperty V{sec.ShearCapacityTop, sec.ShearCapacityBottom};
    auto shear_at = [&](double x) { return sec.b_Tapered ? V.at(x, sec) : sec.ShearCapacityTop; };
    for (int i = m.node_sections.i_TopNodeInSection(s); i <= m.node_sections.i_BottomNodeInSection(s); ++i) {
        if (i == 1) {
            // The pile head takes the top values whatever its depth.
            nodes.MCapAtNode(1) = sec.PlasticMomentTop;
            nodes.VCapAtNode(1) = shear_at(0.0);
            node_message(1, nodes.MCapAtNode(1), EI.top);
            continue;
        }
        const double x = m.grid.XNode(i);
        if (!in_interval_below_top(x, sec.XSectionTop, sec.XSectionBottom)) continue;
        nodes.VCapAtNode(i) = shear_at(x);
        nodes.MCapAtNode(i) = node_moment_capacity(sec, x);
        node_message(i, nodes.MCapAtNode(i), EI.at(x, sec));
    }
}

// The properties the elastic-plastic stiffness divides by must be positive
// (and numbers): otherwise non-finite values would reach the solver's tables.
bool elastic_plastic_input_usable(int s) {
    const PileSection& sec = model().sections(s);
    const std::string section = "Section " + fmt::int0(s) + " (elastic pile with specified moment capacity) has ";
    auto refuse = [&](const char* what) {
        Raise_Error(ErrorId::InpElasticPlasticSection, {section + what + " that is not positive."});
        return false;
    };
    if (!(sec.SectionLength > 0.0)) return refuse("a section length");
    if (!(sec.ElasticModulus > 0.0)) return refuse("a modulus of elasticity");
    if (!(sec.InertiaTop > 0.0)) return refuse("a moment of inertia at the top");
    if (!(sec.PlasticMomentTop > 0.0)) return refuse("a plastic moment capacity at the top");
    if (shape_has_outer_dimension(sec.i_Elastic_Shape)) {
        const LinearProperty h = outer_dimension(sec);
        if (!(h.top > 0.0)) return refuse("an outside dimension at the top");
        if (!(h.bottom > 0.0)) return refuse("an outside dimension at the bottom");
    }
    return true;
}

}  // namespace

int Number_of_Section_Curves() {
    const auto& m = model();
    return lrfd_combinations_analysed() ? m.lrfd_factored.i_Number_of_Unique_Thrusts : m.thrusts.i_Number_of_Thrusts;
}

void Write_Elastic_Section_MEI(int& s) {
    auto& m = model();
    const PileSection& sec = m.sections(s);
    const bool us = section_us_customary_units();
    const int nC = Number_of_Section_Curves();
    const double EI = sec.ElasticModulus * sec.InertiaTop;  // the top value serves the whole section
    for (int t = 1; t <= nC; ++t) {
        for (int p = 1; p <= kMaxMEICurvePoints; ++p) {
            const double curvature = 10.0 * p;  // 10, 20, ..., 1500 rad/in or rad/m
            store_mei_point(s, t, p, curvature, EI, zero_if_tiny(curvature * EI), us);
        }
        close_mei_curve(s, t);
    }
    write_plot_records(s, nC, us ? kElasticUS : kElasticSI);
    report().line("Moment-curvature properties were derived from elastic section properties");
    report().empty(2);
}

void Compute_Elastic_Plastic_EI(int& s) {
    auto& m = model();
    if (!elastic_plastic_input_usable(s)) return;
    msg().text("Start of computing elastic-plastic stiffness and moment capacity of Section ").int0(s).end_line();
    if (section_has_nodes(s)) set_node_capacities(s);

    const PileSection& sec = m.sections(s);
    const bool us = section_us_customary_units();
    const int nC = Number_of_Section_Curves();
    const double Mp = sec.PlasticMomentTop;
    const double EI_top = sec.ElasticModulus * sec.InertiaTop;
    const double phi_y = Mp / EI_top;  // yield curvature
    for (int t = 1; t <= nC; ++t) {
        // Elastic branch: 100 points up to phi_y at EI_top.
        for (int p = 1; p <= 100; ++p) {
            const double curvature = p * phi_y / 100.0;
            store_mei_point(s, t, p, curvature, EI_top, zero_if_tiny(curvature * EI_top), us);
        }
        // Plastic branch: 50 points to 11 phi_y, M = (1 + 2e-8 k) Mp, secant EI = M / phi.
        for (int p = 101; p <= kMaxMEICurvePoints; ++p) {
            const int k = p - 100;
            const double curvature = phi_y + k * phi_y / 5.0;
            const double moment = (1.0 + 2.0e-8 * k) * Mp;
            store_mei_point(s, t, p, curvature, moment / curvature, moment, us);
        }
        close_mei_curve(s, t);
    }
    write_plot_records(s, nC, us ? kPlasticUS : kPlasticSI);
    report().line("Moment-curvature properties were derived from elastic-plastic section properties");
    report().empty(2);
    msg().text("Completed computing elastic-plastic stiffness of Section ").int0(s).end_line();
}

}  // namespace qorel
