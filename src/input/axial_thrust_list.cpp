// The axial thrust list of the moment-curvature computation: the axial loads of
// the load cases, pounds turned into kips in US customary runs, sorted ascending
// and freed of repeats. Built once the whole input has been read; the load-case
// loop later picks the two curves that bracket the axial load of each case.
#include "input/axial_thrust_list.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/codes.hpp"
#include "core/state.hpp"

namespace qorel {

void Collect_Axial_Thrusts_From_Load_Cases() {
    auto& m = model();
    auto& list = m.thrusts;
    const auto& cases = m.load_cases;
    list.i_Number_of_Thrusts = 0;
    list.AxialThrust.fill(0.0);

    // A negative case count means no case; no more values than the case table holds.
    const int n = std::clamp(cases.i_Number_of_Load_Cases, 0, kLoadCaseSlots);
    std::vector<double> values(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) values[static_cast<std::size_t>(i - 1)] = cases.LoadCase_AxialLoad(i);

    // Pounds to kips, except the thrusts of a bending-stiffness-only run whose
    // input option says they are given in kips (or as fractions of capacity).
    const bool kips_as_read =
        m.options.i_Analysis_Type == m.codes.i_Analysis_EI_Only && list.i_Axial_Thrust_Input_Option <= code_of(ThrustInputOption::Fractions);
    if (us_customary_units() && !kips_as_read)
        for (double& v : values) v /= 1000.0;

    // Exchange sort: position i against every later position j.
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            if (values[i] > values[j]) std::swap(values[i], values[j]);

    // Keep a value only when it differs from every value kept so far (exact
    // equality). The list holds 100 levels: with more distinct values the 100
    // smallest are kept.
    std::vector<double> kept;
    for (double v : values) {
        if (std::find(kept.begin(), kept.end(), v) != kept.end()) continue;
        if (static_cast<int>(kept.size()) == decltype(list.AxialThrust)::size) break;
        kept.push_back(v);
    }
    for (std::size_t k = 0; k < kept.size(); ++k) list.AxialThrust(static_cast<long long>(k) + 1) = kept[k];
    list.i_Number_of_Thrusts = static_cast<int>(kept.size());
    // In this input's unit system, or fractions where the input gave them so.
    list.i_Thrust_Units = m.units.IUNITS;
    list.b_Thrust_Fractions = kips_as_read;
}

}  // namespace qorel
