// Stress-strain models of the sliced section, compression positive.
// Unconfined concrete: Hognestad-type parabola f'c (2x - x^2), x = eps/eps0, to
// eps0 = 1.7 f'c/Ec, then a straight line down to 0.85 f'c at 0.0038; in
// tension the mirrored parabola until it reaches the modulus of rupture, after
// which the concrete below carries nothing. Confined core: Popovics curve
// f'cc x r / (r - 1 + x^r) of the Mander model. Bars: elastic-perfectly
// plastic, or with the strain-hardening curve. Strands: the PCI power
// formulas. These loops run three times per Newton iteration of the
// neutral-axis search: they allocate nothing.
#include "section/stress_strain_models.hpp"

#include <cmath>

#include "core/codes.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

constexpr double kPaPerKsi = 6894.757291;
constexpr double kEpsConcreteLimit = 0.0038;  // end of the falling branch
constexpr double kResidualStress = 0.001;     // stress left beyond the last strain (ksi|kPa)

int slice_count() { return model().section_control.i_Number_of_Slices; }

double sign_of(double x) { return x < 0.0 ? -1.0 : 1.0; }

// Tension branch of a concrete member at strain eps <= 0; updates cracked.
double tension_stress(double eps, bool& cracked, bool by_axial_tension) {
    const auto& st = model().bending.state;
    const auto& w = model().work;
    if (cracked) return 0.0;
    const double x = std::fabs(eps / st.rd_Eps0);
    const double s = -w.rd_fc * (2.0 * x - x * x);
    if (st.rd_fr > s || by_axial_tension) {
        cracked = true;
        return 0.0;
    }
    return s;
}

// Compression branch of the unconfined concrete.
double compression_stress(double eps) {
    const auto& st = model().bending.state;
    const double fc = model().work.rd_fc, eps0 = st.rd_Eps0;
    if (eps > kEpsConcreteLimit) return kResidualStress;
    const double x = eps / eps0;
    if (x < 1.0) return fc * (2.0 * x - x * x);
    // f'c - 0.15 f'c (eps - eps0) / (0.0038 - eps0)
    return fc - 0.15 * fc * (eps - eps0) / (kEpsConcreteLimit - eps0);
}

// Edge strain opposite the compression edge, at the depth of rd_NA_Trial.
double edge_strain(bool with_prestress) {
    const auto& m = model();
    const auto& cv = m.bending.curves;
    const double phi = cv.MPhi_Curvature(cv.i_MPhi_Point, cv.i_MPhi_Thrust);
    double e = phi * (m.bending.state.rd_NA_Trial - m.bending.slices.rd_Depth);
    if (with_prestress) e += m.bending.state.rd_Eps_Prestress;
    return e;
}

// Standard curve into the target array; the section flag takes the result.
void standard_concrete(SliceTable& target) {
    auto& m = model();
    auto& st = m.bending.state;
    const auto& sl = m.bending.slices;
    bool cracked = edge_strain(true) < st.rd_Eps_Crack;
    const bool axial = st.b_Cracked_By_Axial_Tension;
    for (int i = 1; i <= slice_count(); ++i) {
        const double eps = sl.SliceStrain(i);
        target(i) = eps <= 0.0 ? tension_stress(eps, cracked, axial) : compression_stress(eps);
    }
    st.b_Concrete_Cracked = cracked;
}

// Elastic-perfectly-plastic over slices first..last.
void elastic_plastic(SliceTable& target, int first, int last, double E, double fy) {
    auto& st = model().bending.state;
    const auto& sl = model().bending.slices;
    for (int i = first; i <= last; ++i) {
        double s = E * sl.SliceStrain(i);
        if (s > fy) {
            s = fy;
            st.b_Steel_Yielded = true;
        } else if (s < -fy) {
            s = -fy;
            st.b_Steel_Yielded = true;
        }
        target(i) = s;
    }
}

void bars_elastic_plastic() {
    auto& m = model();
    auto& sl = m.bending.slices;
    auto& st = m.bending.state;
    const double Es = m.work.rd_Es_Bar, fy = m.work.rd_fy_Bar;
    for (int i = 1; i <= slice_count(); ++i) {
        double s = Es * sl.SliceStrain(i);
        // steel has yielded only where a slice holds bar area: the cover
        // beyond the outermost bars carries no bar
        const bool bar = sl.RebarSliceArea(i) > 0.0;
        if (s > fy) {
            s = fy;
            if (bar) st.b_Steel_Yielded = true;
        } else if (s < -fy) {
            s = -fy;
            if (bar) st.b_Steel_Yielded = true;
        }
        sl.RebarSliceStress(i) = s;
    }
}

}  // namespace

void Compute_Slice_Strains(double& phi, double& c) {
    auto& sl = model().bending.slices;
    for (int i = 1; i <= slice_count(); ++i) sl.SliceStrain(i) = phi * (c - sl.SliceCentreDepth(i));
}

void Compute_Concrete_Slice_Stresses() {
    auto& m = model();
    if (m.section_control.i_Concrete_Model != static_cast<int>(ConcreteModel::Concrete)) return;
    standard_concrete(m.bending.slices.ConcreteSliceStress);
}

void Compute_Cover_Slice_Stresses() { standard_concrete(model().bending.slices.CoverSliceStress); }

void Compute_Confined_Core_Slice_Stresses() {
    auto& m = model();
    auto& st = m.bending.state;
    auto& sl = m.bending.slices;
    bool cracked = edge_strain(false) < st.rd_Eps_Crack;
    const bool axial = st.b_Cracked_By_Axial_Tension;
    const double fcc = st.rd_fcc, eps_cc = st.rd_Eps_cc, r = st.rd_Mander_r, eps_cu = st.rd_Eps_cu;
    for (int i = 1; i <= slice_count(); ++i) {
        const double eps = sl.SliceStrain(i);
        double s;
        if (eps <= 0.0) {
            s = tension_stress(eps, cracked, axial);
        } else if (eps <= eps_cu) {
            // f'cc x r / (r - 1 + x^r), x = eps / eps_cc
            const double x = eps / eps_cc;
            s = fcc * x * r / (r - 1.0 + std::pow(x, r));
        } else {
            s = kResidualStress;
        }
        sl.ConfinedCoreSliceStress(i) = s;
    }
    st.b_Concrete_Cracked = cracked;
}

void Compute_Core_Concrete_Slice_Stresses() {
    auto& m = model();
    if (m.section_control.i_Core_Concrete_Model == static_cast<int>(ConcreteModel::SteelSection)) return;
    auto& st = m.bending.state;
    auto& sl = m.bending.slices;
    if (edge_strain(true) < st.rd_Eps_Crack) st.b_Concrete_Cracked = true;
    bool cracked = st.b_Concrete_Cracked;
    const double fc = m.work.rd_fc;
    for (int i = 1; i <= slice_count(); ++i) {
        const double eps = sl.SliceStrain(i);
        double s;
        if (eps <= 0.0) {
            s = tension_stress(eps, cracked, false);
        } else if (eps <= kEpsConcreteLimit) {
            // The parabola turns negative beyond 2 eps0: compressed concrete
            // never carries tension, so the stress stops at 0.
            const double x = eps / st.rd_Eps0;
            s = std::fmax(0.0, fc * (2.0 * x - x * x));
        } else {
            s = kResidualStress;
        }
        sl.CoreConcreteSliceStress(i) = s;
    }
    if (cracked) st.b_Concrete_Cracked = true;
}

void Compute_Rebar_Slice_Stresses() {
    auto& m = model();
    auto& st = m.bending.state;
    auto& sl = m.bending.slices;
    sl.RebarSliceStress.fill(0.0);
    if (!st.b_Use_Strain_Hardening) return bars_elastic_plastic();
    const int N = slice_count();
    const double fy = m.work.rd_fy_Bar, Es = m.work.rd_Es_Bar;
    const double eps_y = fy / Es, eps_sh = st.rd_Eps_sh, eps_su = st.rd_Eps_su;
    const double R = eps_su - eps_sh, fsu = fy * st.rd_fsu_to_fy;
    const double k30 = (30.0 * R + 1.0) * (30.0 * R + 1.0);
    // m = ((fsu/fy)(30R + 1)^2 - 60R - 1) / (15 R^2)
    const double mm = ((fsu / fy) * k30 - 60.0 * R - 1.0) / (15.0 * R * R);
    for (int i = 1; i <= N; ++i) {
        const double eps = sl.SliceStrain(i), a = std::fabs(eps);
        double s;
        if (a <= eps_y) s = Es * eps;
        else if (a <= eps_sh) s = sign_of(eps) * fy;
        else if (a <= eps_su) {
            const double d = a - eps_sh;
            s = sign_of(eps) * fy * ((mm * d + 2.0) / (60.0 * d + 2.0) + d * (60.0 - mm) / (2.0 * k30));
        } else s = sign_of(eps) * fsu;
        sl.RebarSliceStress(i) = s;
    }
    // yield at the outermost bar on the tension side: the last slice that
    // holds bar area (the slices below it are concrete cover)
    int last = 0;
    for (int i = N; i >= 1 && !last; --i)
        if (sl.RebarSliceArea(i) > 0.0) last = i;
    st.b_Steel_Yielded = last > 0 && std::fabs(sl.SliceStrain(last)) > eps_y;
}

double fn_Strand_Stress_ksi(int section_class, double eps_s, double fpu_class9) {
    const double a = std::fabs(eps_s), sg = sign_of(eps_s);
    using enum SectionClass;
    switch (static_cast<SectionClass>(section_class)) {
        case Pci250Strand: return a <= 0.0076 ? 28500.0 * eps_s : sg * std::fmin(250.0, 250.0 - 0.04 / (a - 0.0064));
        case Pci270Strand: return a <= 0.0086 ? 28500.0 * eps_s : sg * std::fmin(270.0, 270.0 - 0.04 / (a - 0.007));
        case Grade300Strand: return a <= 0.0088846 ? 28500.0 * eps_s : sg * std::fmin(300.0, 300.0 - 0.0835 / (a - 0.0071));
        case Smooth145Bars: return a <= 145.0 / 29000.0 ? 29000.0 * eps_s : sg * 145.0;
        case Smooth160Bars: return a <= 160.0 / 29000.0 ? 29000.0 * eps_s : sg * 160.0;
        case DeformedBars: return a <= fpu_class9 / 29000.0 ? 29000.0 * eps_s : sg * fpu_class9;
        default: return 0.0;
    }
}

void Compute_Steel_Slice_Stresses() {
    auto& m = model();
    auto& sl = m.bending.slices;
    const int cls = m.section_control.i_Section_Class;
    sl.RebarSliceStress.fill(0.0);
    if (cls == static_cast<int>(SectionClass::ReinforcingBars)) return bars_elastic_plastic();
    if (cls < static_cast<int>(SectionClass::Pci250Strand) || cls > static_cast<int>(SectionClass::DeformedBars)) return;
    const bool si = section_si_units();
    // Deformed bars take the ultimate strength of their size as the strand
    // table gave it (rd_fy_Bar, ksi or kPa).
    const double fpu9 = si ? m.work.rd_fy_Bar / kPaPerKsi : m.work.rd_fy_Bar;
    const double eps_pre = m.bending.state.rd_Eps_Strand_Prestress;
    for (int i = 1; i <= slice_count(); ++i) {
        const double f = fn_Strand_Stress_ksi(cls, sl.SliceStrain(i) + eps_pre, fpu9);
        sl.RebarSliceStress(i) = si ? f * kPaPerKsi : f;
    }
}

void Compute_Core_Ring_Slice_Stresses() {
    auto& m = model();
    if (!(m.work.rd_Core_Wall_Thickness > 0.0)) return;
    const auto& sl = m.bending.slices;
    elastic_plastic(m.bending.slices.CoreSliceStress, sl.Core_Top_Slice, sl.Core_Bottom_Slice, m.work.rd_Core_E,
                    m.work.rd_Core_Fy);
}

void Compute_HPile_Slice_Stresses() {
    auto& m = model();
    const auto& sl = m.bending.slices;
    elastic_plastic(m.bending.slices.CoreSliceStress, sl.HP_Top_Slice, sl.HP_Bottom_Slice, m.work.rd_Core_E,
                    m.work.rd_Core_Fy);
}

void Compute_Casing_Slice_Stresses() {
    auto& m = model();
    elastic_plastic(m.bending.slices.CasingSliceStress, 1, slice_count(), m.work.rd_Steel_E, m.work.rd_Steel_Fy);
}

}  // namespace qorel
