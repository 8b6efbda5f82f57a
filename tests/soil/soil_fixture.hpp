// Test support for the soil models: a model state set directly (pile, node
// grid, soil layers and profile) without the input reader or the solver, with
// the report, message and plot channels in memory.
#pragma once

#include <string>

#include "core/codes.hpp"
#include "core/state.hpp"

namespace qorel::testing {

// A fresh model in `units`: code tables, unit labels,
// channels in memory, a vertical pile of width b and length L with n
// increments, its head at the ground surface.
void soil_model(UnitCode units, double b, double L, int n);

// One section of width b over the pile length L in n increments (the section
// table's two rows), in the units the model holds.
void one_section_pile(double L, double b, int n);

// Appends a layer of soil type `type` from top to bottom (below the pile head)
// with its two profile points; returns its number.
int add_layer(int type, double top, double bottom);
inline int add_layer(SoilType type, double top, double bottom) { return add_layer(static_cast<int>(type), top, bottom); }

// A profile column at the top and the bottom point of layer a.
void set_profile(Table<double, 1, 80>& column, int a, double top, double bottom);
// The same value at the top and the bottom of layer a.
inline void uniform(Table<double, 1, 80>& column, int a, double v) { set_profile(column, a, v, v); }

// A US customary pile 24 in wide and 600 in long in 100 increments in one clay
// layer of type `type` over its length: cohesion c_top to c_bottom (psi),
// g' = 0.03 pci, eps50 = 0.01, J = 0.5. Returns the layer number.
int clay_pile(int type, double c_top = 5.0, double c_bottom = 5.0);
inline int clay_pile(SoilType type, double c_top = 5.0, double c_bottom = 5.0) {
    return clay_pile(static_cast<int>(type), c_top, c_bottom);
}

// Node depths from the batter and the first and last node of every layer.
void finish_grid();

// The modulus the first p-y pass of a case gives node i at deflection y (every
// other node at 0): a modulus that is not a number becomes 0, and a layer whose
// curve has no stiffness at rest (the liquefied sands) keeps the node's modulus.
double Es_at(int node, double y);

// p of node i's curve at deflection y: Es(y) y.
double p_at(int node, double y);

// The modulus a pass after the first gives node i at deflection y (every other
// node at 0): every model's curve, a modulus that is not a number as the model
// stored it.
double Es_later(int node, double y);

// p of node i's curve at deflection y from a pass after the first.
double p_later(int node, double y);

// The p-y curves of the layers as set, printed at one depth below the pile
// head (in|m); returns the report.
std::string printed_curves_at(double depth);

}  // namespace qorel::testing
