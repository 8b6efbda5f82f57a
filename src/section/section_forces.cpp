// Axial force and part moments of the sliced section: force = stress x area
// per slice, moment = force x (D/2 - z_i) about mid-depth. The innermost loop
// of the moment-curvature analysis; nothing here allocates.
#include "section/section_forces.hpp"

#include "core/codes.hpp"
#include "core/state.hpp"
#include "section/stress_strain_models.hpp"

namespace qorel {

namespace {

// Turns the strain state of the sliced section into an axial force and part moments, all kept in
// the shared model. Compute_Axial_Thrust_Force sets the slice strains, then runs the stress and
// force steps of the section kind and adds up the part totals. The moment functions take no strain
// or curvature: they reuse the slice stresses or forces left by the last force pass, so they
// belong after it. fn_Axial_Force_Residual wraps that pass as the difference from a wanted thrust.
int slice_count() { return model().section_control.i_Number_of_Slices; }

// sum over first..last of stress x area into force; returns the sum
double sum_forces(const SliceTable& stress, const SliceTable& area, SliceTable& force, int first, int last) {
    double total = 0.0;
    for (int i = first; i <= last; ++i) {
        force(i) = stress(i) * area(i);
        total += force(i);
    }
    return total;
}

// sum over first..last of force(i) x (D/2 - z_i)
double moment_of(const SliceTable& force, int first, int last) {
    const auto& sl = model().bending.slices;
    const double half = sl.rd_Depth / 2.0;
    double M = 0.0;
    for (int i = first; i <= last; ++i) M += force(i) * (half - sl.SliceCentreDepth(i));
    return M;
}

// This overload multiplies stress by area afresh instead of reading a stored slice force, so it
// needs current stresses and areas over the full slice count.
double moment_of(const SliceTable& stress, const SliceTable& area) {
    const auto& sl = model().bending.slices;
    const double half = sl.rd_Depth / 2.0;
    double M = 0.0;
    for (int i = 1; i <= slice_count(); ++i) M += stress(i) * area(i) * (half - sl.SliceCentreDepth(i));
    return M;
}

}  // namespace

void Compute_Concrete_Force() {
    auto& sl = model().bending.slices;
    model().bending.state.rd_Force_Concrete =
        sum_forces(sl.ConcreteSliceStress, sl.ConcreteSliceArea, sl.ConcreteSliceForce, 1, slice_count());
}

void Compute_Confined_Concrete_Force() {
    auto& sl = model().bending.slices;
    auto& st = model().bending.state;
    st.rd_Force_Confined_Core =
        sum_forces(sl.ConfinedCoreSliceStress, sl.ConfinedCoreSliceArea, sl.ConfinedCoreSliceForce, 1, slice_count());
    st.rd_Force_Cover = sum_forces(sl.CoverSliceStress, sl.CoverSliceArea, sl.CoverSliceForce, 1, slice_count());
    // The sum goes into the same total that plain concrete uses, so the axial sum of a confined
    // section is still concrete plus rebar.
    st.rd_Force_Concrete = st.rd_Force_Confined_Core + st.rd_Force_Cover;
}

void Compute_Rebar_Force() {
    auto& sl = model().bending.slices;
    model().bending.state.rd_Force_Rebar =
        sum_forces(sl.RebarSliceStress, sl.RebarSliceArea, sl.RebarSliceForce, 1, slice_count());
}

void Compute_Casing_Force() {
    auto& m = model();
    auto& sl = m.bending.slices;
    if (m.work.rd_Wall_Thickness <= 0.0) {
        // The slice forces are cleared along with the total because Compute_Casing_Moment reads
        // them; leftovers from an earlier section would otherwise give a moment to a casing that
        // has no wall.
        m.bending.state.rd_Force_Casing = 0.0;
        sl.CasingSliceForce.fill(0.0);
        return;
    }
    m.bending.state.rd_Force_Casing = sum_forces(sl.CasingSliceStress, sl.CasingSliceArea, sl.CasingSliceForce, 1, slice_count());
}

void Compute_Core_Force() {
    auto& m = model();
    auto& sl = m.bending.slices;
    // A void (no wall and no fill) has no steel ring and carries nothing.
    if (m.work.rd_Inner_Diameter <= 0.0 || (m.work.rd_Core_Wall_Thickness <= 0.0 && !m.work.b_Core_Filled)) {
        // Reached without an inner diameter, or when there is neither wall nor fill; a filled core
        // with zero wall goes on to the sum below. Both total and slice forces are zeroed, since
        // Compute_Core_Moment works from the latter.
        m.bending.state.rd_Force_Core = 0.0;
        sl.CoreSliceForce.fill(0.0);
        return;
    }
    // The sum covers just the slices the core spans. Compute_Core_Moment uses the same two limits,
    // so it never picks up entries outside them.
    m.bending.state.rd_Force_Core =
        sum_forces(sl.CoreSliceStress, sl.CoreSliceArea, sl.CoreSliceForce, sl.Core_Top_Slice, sl.Core_Bottom_Slice);
}

void Compute_Concrete_Force_Inside_Core() {
    auto& m = model();
    auto& sl = m.bending.slices;
    if (m.section_control.i_Core_Concrete_Model == static_cast<int>(ConcreteModel::SteelSection) || !m.work.b_Core_Filled) {
        // A zero total lets the pipe and core cases add this term unconditionally.
        m.bending.state.rd_Force_Core_Concrete = 0.0;
        return;
    }
    m.bending.state.rd_Force_Core_Concrete =
        sum_forces(sl.CoreConcreteSliceStress, sl.CoreConcreteSliceArea, sl.CoreConcreteSliceForce, 1, slice_count());
}

// The H-pile borrows the stress and force tables of the core ring but has its own areas and slice
// limits. This works because no section kind in Compute_Axial_Thrust_Force evaluates both a core
// ring and an H-pile.
void Compute_HPile_Force() {
    auto& sl = model().bending.slices;
    model().bending.state.rd_Force_HPile =
        sum_forces(sl.CoreSliceStress, sl.HPSliceArea, sl.CoreSliceForce, sl.HP_Top_Slice, sl.HP_Bottom_Slice);
}

void Compute_Axial_Thrust_Force(double& c) {
    auto& m = model();
    auto& st = m.bending.state;
    auto& cv = m.bending.curves;
    // The curvature is that of the current curve point and thrust, so both indices and the table
    // entry must be set before the call.
    double phi = cv.MPhi_Curvature(cv.i_MPhi_Point, cv.i_MPhi_Thrust);
    Compute_Slice_Strains(phi, c);
    // These are references, not copies: they are bound before the switch but read after the force
    // functions have stored new totals. Copies would add up the forces of the previous pass.
    const double& C = st.rd_Force_Concrete;
    const double& R = st.rd_Force_Rebar;
    const double& Cas = st.rd_Force_Casing;
    const double& Core = st.rd_Force_Core;
    const double& CC = st.rd_Force_Core_Concrete;
    const double& H = st.rd_Force_HPile;
    using enum SectionKind;
    // In each case a part's stresses must come before its force, while the order between parts is
    // free. Just the parts present are added, so totals left by another section kind do no harm.
    switch (working_section_kind()) {
        case i_Square_Pile:
        case i_Drilled_Shaft:
        case i_Noncircular_Pile:
            Compute_Concrete_Slice_Stresses(); Compute_Steel_Slice_Stresses(); Compute_Concrete_Force(); Compute_Rebar_Force();
            st.rd_Axial_Force_Computed = C + R;
            break;
        case i_Square_Pile_with_Core:
            Compute_Concrete_Slice_Stresses(); Compute_Steel_Slice_Stresses(); Compute_Core_Ring_Slice_Stresses();
            Compute_Concrete_Force(); Compute_Rebar_Force(); Compute_Core_Force();
            st.rd_Axial_Force_Computed = C + R + Core;
            break;
        case i_Drilled_Shaft_with_HPile:
            Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force(); Compute_Steel_Slice_Stresses(); Compute_Rebar_Force();
            Compute_HPile_Slice_Stresses(); Compute_HPile_Force();
            st.rd_Axial_Force_Computed = C + R + H;
            break;
        case i_Drilled_Shaft_with_Pipe:
            Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force(); Compute_Steel_Slice_Stresses(); Compute_Rebar_Force();
            Compute_Core_Ring_Slice_Stresses(); Compute_Core_Force(); Compute_Core_Concrete_Slice_Stresses();
            Compute_Concrete_Force_Inside_Core();
            st.rd_Axial_Force_Computed = C + R + Core + CC;
            break;
        case i_Drilled_Shaft_with_Casing:
            Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force(); Compute_Casing_Slice_Stresses(); Compute_Casing_Force();
            Compute_Steel_Slice_Stresses(); Compute_Rebar_Force();
            st.rd_Axial_Force_Computed = C + Cas + R;
            break;
        case i_Drilled_Shaft_with_Casing_and_Core:
            Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force(); Compute_Casing_Slice_Stresses(); Compute_Casing_Force();
            Compute_Steel_Slice_Stresses(); Compute_Rebar_Force(); Compute_Core_Ring_Slice_Stresses(); Compute_Core_Force();
            Compute_Core_Concrete_Slice_Stresses(); Compute_Concrete_Force_Inside_Core();
            st.rd_Axial_Force_Computed = Cas + Core + CC + C + R;
            break;
        case i_Drilled_Shaft_with_Casing_and_HPile:
        case i_Drilled_Shaft_with_Casing_and_H_Strong_Core:
        case i_Drilled_Shaft_with_Casing_and_H_Weak_Core:
            Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force(); Compute_Casing_Slice_Stresses(); Compute_Casing_Force();
            Compute_Steel_Slice_Stresses(); Compute_Rebar_Force(); Compute_HPile_Slice_Stresses(); Compute_HPile_Force();
            st.rd_Axial_Force_Computed = C + Cas + R + H;
            break;
        case i_Steel_Pipe_Pile:
            Compute_Casing_Slice_Stresses(); Compute_Casing_Force();
            st.rd_Axial_Force_Computed = Cas;
            break;
        case i_Composite_Pile:
            Compute_Concrete_Slice_Stresses(); Compute_Concrete_Force(); Compute_Steel_Slice_Stresses(); Compute_Rebar_Force();
            st.rd_Axial_Force_Computed = C + R;
            break;
        case i_Rectangular_Pile_Confined:
        case i_Drilled_Shaft_Confined:
            // Core and cover have separate stress steps, and both must be done before the one
            // force call that sums them.
            Compute_Confined_Core_Slice_Stresses(); Compute_Cover_Slice_Stresses(); Compute_Rebar_Slice_Stresses();
            Compute_Confined_Concrete_Force(); Compute_Rebar_Force();
            st.rd_Axial_Force_Computed = C + R;
            break;
        case i_Steel_H_Strong_Pile:
        case i_Steel_H_Weak_Pile:
            Compute_HPile_Slice_Stresses(); Compute_HPile_Force();
            st.rd_Axial_Force_Computed = H;
            break;
        default:
            break;
    }
}

void Compute_Concrete_Moment() {
    auto& sl = model().bending.slices;
    model().bending.state.rd_Moment_Concrete = moment_of(sl.ConcreteSliceStress, sl.ConcreteSliceArea);
}

void Compute_Confined_Concrete_Moment() {
    auto& sl = model().bending.slices;
    auto& st = model().bending.state;
    st.rd_Moment_Confined_Core = moment_of(sl.ConfinedCoreSliceStress, sl.ConfinedCoreSliceArea);
    st.rd_Moment_Cover = moment_of(sl.CoverSliceStress, sl.CoverSliceArea);
    st.rd_Moment_Concrete = st.rd_Moment_Confined_Core + st.rd_Moment_Cover;
}

// Works from stored slice forces, so Compute_Rebar_Force must have run for the same strains.
void Compute_Rebar_Moment() {
    model().bending.state.rd_Moment_Rebar = moment_of(model().bending.slices.RebarSliceForce, 1, slice_count());
}

void Compute_Casing_Moment() {
    model().bending.state.rd_Moment_Casing = moment_of(model().bending.slices.CasingSliceForce, 1, slice_count());
}

// The wall of a steel pipe pile is held in the casing tables, as its axial force case shows, so
// the casing moment is already its moment.
void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

void Compute_Core_Moment() {
    const auto& sl = model().bending.slices;
    model().bending.state.rd_Moment_Core = moment_of(sl.CoreSliceForce, sl.Core_Top_Slice, sl.Core_Bottom_Slice);
}

void Compute_Concrete_Core_Moment() {
    auto& sl = model().bending.slices;
    model().bending.state.rd_Moment_Core_Concrete = moment_of(sl.CoreConcreteSliceStress, sl.CoreConcreteSliceArea);
}

// Reads the force table shared with the core ring, so Compute_HPile_Force must be the last to have
// written it.
void Compute_HPile_Moment() {
    const auto& sl = model().bending.slices;
    model().bending.state.rd_Moment_HPile = moment_of(sl.CoreSliceForce, sl.HP_Top_Slice, sl.HP_Bottom_Slice);
}

// Positive when the section carries more than P: a computed 460 against a wanted 450 returns 10,
// and zero means equilibrium at this c. Each call also overwrites the stored strains, stresses and
// forces, so moments taken afterwards belong to the last c tried.
double fn_Axial_Force_Residual(double& c, double& P) {
    Compute_Axial_Thrust_Force(c);
    return model().bending.state.rd_Axial_Force_Computed - P;
}

}  // namespace qorel
