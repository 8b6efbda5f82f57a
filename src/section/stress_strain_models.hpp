// Stress-strain models of the materials of a sliced section: slice strains,
// unconfined, cover, confined and core-fill concrete, reinforcing bars with or
// without strain hardening, prestressing steel, and elastic-perfectly-plastic
// steel parts (core ring, H section, casing or pipe).
#pragma once

namespace qorel {

// SliceStrain(i) = phi (c - SliceCentreDepth(i)), compression positive.
void Compute_Slice_Strains(double& phi, double& c);

// Concrete members: unconfined concrete of the section, cover and confined
// core of the confined kinds, concrete filling a pipe core.
void Compute_Concrete_Slice_Stresses();
void Compute_Cover_Slice_Stresses();
void Compute_Confined_Core_Slice_Stresses();
void Compute_Core_Concrete_Slice_Stresses();

// Bars of the confined kinds, with strain hardening when asked for.
void Compute_Rebar_Slice_Stresses();

// Bars or strands of the other concrete kinds, by steel class.
void Compute_Steel_Slice_Stresses();

// Elastic-perfectly-plastic steel parts.
void Compute_Core_Ring_Slice_Stresses();
void Compute_HPile_Slice_Stresses();
void Compute_Casing_Slice_Stresses();

// Stress of prestressing steel of class 4..9 at strand strain eps_s, in ksi.
double fn_Strand_Stress_ksi(int section_class, double eps_s, double fpu_class9);

}  // namespace qorel
