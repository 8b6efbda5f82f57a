// The stops of frozen soil at a layer boundary. Frozen soil has no p-y model,
// no strength and no unit weight: a strength-based model directly under it has
// no interface rule at the boundary, and Reese sand under frozen soil alone
// has no weight above its top. The models meet these faults at a node on the
// boundary only, so the run decides them here, from the layering, before any
// curve is computed: the same stop at every node count.
#include "soil/frozen_soil_boundaries.hpp"

#include "core/codes.hpp"
#include "core/depth_boundaries.hpp"
#include "core/error_catalogue.hpp"
#include "core/node_depths.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "soil/massive_rock.hpp"
#include "soil/py_frame.hpp"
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

}  // namespace

bool check_frozen_soil_boundaries() {
    auto& m = model();
    const auto& layers = m.layers;
    const double tip = pile_tip_vertical_depth();
    for (int k = 2; k <= layers.i_Number_of_Layers; ++k) {
        double X = layers.XLayerTop(k);
        if (!below_boundary(tip, X)) break;  // this boundary and all below it at or below the tip
        if (!of_type(k - 1, SoilType::FrozenSoil)) continue;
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
    }
    return true;
}

}  // namespace qorel
