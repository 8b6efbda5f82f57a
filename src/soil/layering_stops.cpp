// The stops of the layering. Frozen soil has no p-y model, no strength and no
// unit weight: a strength-based model directly under it has no interface rule
// at the boundary, and Reese sand under frozen soil alone has no weight above
// its top. A sand or silt without friction at the top of its layer has no
// wedge. The models meet these faults at a node on the boundary only, so the
// run decides them here, from the layering, before any curve is computed: the
// same stop at every node count.
#include "soil/layering_stops.hpp"

#include <algorithm>

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/node_depths.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "soil/massive_rock.hpp"
#include "soil/py_frame.hpp"
#include "soil/soil_limits.hpp"
#include "soil/soil_profiles.hpp"

namespace qorel {

namespace {

bool of_type(int layer, SoilType t) { return model().layers.i_SoilLayer_py_Type(layer) == code_of(t); }

// True when every layer from the ground surface down to layer k is frozen soil.
bool frozen_from_the_surface(int k) {
    for (int a = 1; a <= k; ++a)
        if (!of_type(a, SoilType::FrozenSoil)) return false;
    return true;
}

// The boundary at the top of layer k (k >= 2) with frozen soil above; false
// after its stop.
bool frozen_soil_boundary(int k) {
    const auto& layers = model().layers;
    double X = layers.XLayerTop(k);  // the lookups take the depth by reference
    if (!of_type(k - 1, SoilType::FrozenSoil)) return true;
    // A strength asked for at the boundary, as the layer's model asks for it
    // at a node there: with frozen soil above, the lookup stops the run with
    // its block, naming the depth and the two layers.
    const InterfaceGroup below = soil_interface_group(layers.i_SoilLayer_py_Type(k));
    if (below == InterfaceGroup::Cohesive || below == InterfaceGroup::Rock) {
        if (of_type(k, SoilType::MassiveRock))
            fn_HB_qu_at_Depth_X(X);
        else
            fn_c(X);
        if (run_failed()) return false;
    }
    if (of_type(k, SoilType::ReeseSand) && frozen_from_the_surface(k - 1))
        return Raise_Error(ErrorId::RunFrozenSoilOverSand, {k, py_report_depth(X), py_report_depth_unit(), k - 1});
    return true;
}

// The friction angle of layer k where the pile leaves it, at `end` (its bottom
// or the tip above it), degrees: linear from its top value to its bottom value.
double friction_angle_at_end(int k, double end) {
    const auto& m = model();
    const double top = m.layers.XLayerTop(k), bottom = m.layers.XLayerBottom(k);
    const double at_top = m.profile.FrictionAngle(2 * k - 1), at_bottom = m.profile.FrictionAngle(2 * k);
    if (!above_boundary(end, bottom)) return at_bottom;
    return at_top + (end - top) * (at_bottom - at_top) / (bottom - top);
}

bool no_friction_degrees(double phi) { return no_friction(phi * 3.141592653589793 / 180.0); }

// Layer k of a model that needs a friction angle, crossed from its top to
// `end`: false after the stop of a friction angle of zero or less.
bool friction_along_crossing(int k, double end) {
    const bool reese = of_type(k, SoilType::ReeseSand), api = of_type(k, SoilType::ApiSand);
    if (!reese && !api && !of_type(k, SoilType::CementedSilt)) return true;
    const double at_top = model().profile.FrictionAngle(2 * k - 1);
    // API sand lets a zero stand at the layer's first point only.
    const bool top_fault = api ? at_top < 0.0 : no_friction_degrees(at_top);
    if (!top_fault && !no_friction_degrees(friction_angle_at_end(k, end))) return true;
    if (reese) return Raise_Error(ErrorId::InpReeseSandZeroFriction);
    if (api) return Raise_Error(ErrorId::InpApiSandZeroFriction, {k});
    return Raise_Error(ErrorId::InpCementedSiltZeroFriction);
}

}  // namespace

bool check_layering_stops() {
    const auto& layers = model().layers;
    const double tip = pile_tip_vertical_depth();
    for (int k = 1; k <= layers.i_Number_of_Layers; ++k) {
        if (!above_pile_tip(layers.XLayerTop(k))) break;  // this layer and all below it at or below the tip
        if (k > 1 && !frozen_soil_boundary(k)) return false;
        if (!friction_along_crossing(k, std::min(layers.XLayerBottom(k), tip))) return false;
    }
    return true;
}

}  // namespace qorel
