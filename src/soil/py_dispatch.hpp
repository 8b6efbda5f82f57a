// The p-y dispatch: the soil code of a layer selects its p-y model; the pass
// over all layers keeps the count of rock-type layers met from the top down.
#pragma once

namespace qorel {

// The p-y model routine of a soil code; every model takes the layer number.
using PyModelRoutine = void (*)(int& layer);

// The routine of soil type number `type`, or nullptr when the code has no
// model ("Frz Soil", "Undefined", or a number outside the code table).
PyModelRoutine py_model_of(int type);

// Curves a printed depth of soil type `type` gives with two directions: 2 for
// the models that build a curve per direction, 1 for the others, 0 without
// a model.
int py_curves_per_depth(int type);

// Calls the model of layer a. With `bookkeeping` (the SOLVE passes) the node
// range of the layer and one direction are set first and the rock count is
// kept; without it (printed curves) the caller has set the range.
void Dispatch_py_Model(int& layer, bool bookkeeping);

// The p-y pass over all layers after solver pass `iteration` - 1 (iteration 1:
// before the first pass of a solution). Iteration 1 first checks that every
// layer the pile crosses holds a node (Runtime Error No. 29), leaves the nodes
// of a layer whose curve has no stiffness at rest (the liquefied sands) the
// modulus they start with, and clears the moduli that are not a number.
void Compute_py_All_Layers(int& iteration);

}  // namespace qorel
