// The LRFD LOADS section: the unfactored load groups of an LRFD run, each with
// its load type, pile-head forces and an optional distributed lateral load
// (depths in inches or metres, never converted). The groups and their points
// must come in sequence; each fault writes its block to the report and stops.
#include "input/read_lrfd_loads.hpp"

#include "core/error_catalogue.hpp"
#include "core/input_errors.hpp"
#include "core/state.hpp"
#include "input/input_records.hpp"
#include "input/kept_sections.hpp"

namespace qorel {

namespace {

constexpr int kMaxLrfdLoads = 100;        // load groups of the table
constexpr int kMaxLrfdDistPoints = 50;    // distributed-load points per group
constexpr int kNumberOfLrfdLoadTypes = 13;  // dead, live, ... special

void error_98(int n) { Raise_Error(ErrorId::InpLrfdLoadCount, {n}); }

void error_97(int n, int g) { Raise_Error(ErrorId::InpLrfdLoadOrder, {n, g}); }

void error_96(int g, int m, int i) { Raise_Error(ErrorId::InpLrfdDistributedOrder, {g, m, i}); }

void error_95(int g, int np) { Raise_Error(ErrorId::InpLrfdDistributedCount, {g, np}); }

}  // namespace

void Read_LRFD_Loads() {
    auto& lrfd = model().lrfd_groups;

    msg().line("Reading LRFD unfactored load data");

    int n_groups = 0;
    if (!read_values("number of LRFD loads", n_groups)) return;
    if (n_groups < 1 || n_groups > kMaxLrfdLoads) {
        error_98(n_groups);
        return;
    }
    lrfd.i_Number_of_Lrfd_Loads = n_groups;
    lrfd.i_Lrfd_Load_Units = kUnitsOfThisInput;

    for (int g = 1; g <= n_groups; ++g) {
        int number = 0;
        int type = 0;
        int np = 0;
        double h = 0.0;
        double m = 0.0;
        double p = 0.0;
        if (!read_values("LRFD load", number, type, h, m, p, np)) return;
        if (number != g) {
            error_97(number, g);
            return;
        }
        // A distributed load needs two points at least; the table holds 50 per group.
        if (np != 0 && (np < 2 || np > kMaxLrfdDistPoints)) {
            error_95(g, np);
            return;
        }

        for (int i = 1; i <= np; ++i) {
            int point = 0;
            double depth = 0.0;
            double load = 0.0;
            if (!read_values("LRFD distributed load point", point, depth, load)) return;
            if (point != i) {
                error_96(g, point, i);
                return;
            }
            lrfd.XLrfdDistLoad(i, g) = depth;
            lrfd.LrfdDistLoad(i, g) = load;
        }

        // The type selects the row of the load factors: 1 dead ... 13 special.
        // Checked once the group's own sequence checks have passed, and before
        // the group is stored.
        if (!check_code("LRFD load type", type, 1, kNumberOfLrfdLoadTypes)) return;
        lrfd.i_LrfdLoad_Type(g) = type;
        lrfd.LrfdLoad_H(g) = h;
        lrfd.LrfdLoad_M(g) = m;
        lrfd.LrfdLoad_P(g) = p;
        lrfd.i_LrfdLoad_Num_DistPoints(g) = np;
    }
}

}  // namespace qorel
