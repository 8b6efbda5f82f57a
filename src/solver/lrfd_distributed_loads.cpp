// Distributed lateral loads of the LRFD load groups: each group's depth profile
// is integrated exactly over the tributary length of every node (half an
// increment at the head and the tip) and divided by that length, giving the mean
// load per unit length at the node, kept per LRFD load type so that each
// combination applies its own load factors. Profile depths are used as read.
#include "solver/lrfd_distributed_loads.hpp"

#include <algorithm>
#include <string>

#include "core/format.hpp"
#include "core/state.hpp"
#include "solver/nodal_loads.hpp"

namespace qorel {

namespace {

constexpr int kLoadTypes = 13;
constexpr int kGroupPoints = 50;

const char* const kCategoryName[kLoadTypes] = {
    "Dead Loads", "Live Loads", "Earthquake Loads", "Impact Loads", "Wind Loads", "Water Loads", "Ice Loads",
    "Horizontal Soil Pressures", "Live Roof Loads", "Rain Loads", "Snow Loads", "Temperature Loads", "Special Loads"};

void write_type_table(int k) {
    auto& m = model();
    auto& rep = report();
    rep.empty(2);
    rep.line("Distributed Lateral Loads for LRFD:");
    rep.line(std::string(35, '-'));
    rep.empty();
    rep.empty();
    rep.text("Sums of Distributed Lateral Load Per Unit Length due to ").text(m.lrfd_dist.LrfdLoadCategoryName(k)).end_line();
    rep.empty();
    rep.line("   Depth     Distributed Load");
    rep.blank(4).text_w(m.units.c_Unit_Length, 3).blank(11).text(fmt::trim(m.units.c_Unit_Force_per_Length)).end_line();
    rep.line("----------   ----------------");
    for (int i = 1; i <= m.grid.i_Number_of_Nodes; ++i) {
        const double v = m.lrfd_dist.LrfdDistLoadAtNode(i, k);
        if (v == 0.0) continue;
        rep.fixed(m.grid.XNode(i), 10, 2).blank(3).fixed(v, 10, 2).end_line();
    }
    rep.empty();
}

}  // namespace

double fn_Profile_Integral(const double* x, const double* q, int n, double a, double b) {
    return profile_integral([&](int k) { return x[k - 1]; }, [&](int k) { return q[k - 1]; }, n, a, b);
}

void Compute_LRFD_Distributed_Loads() {
    auto& m = model();
    auto& g = m.lrfd_groups;
    auto& d = m.lrfd_dist;
    for (int k = 1; k <= kLoadTypes; ++k) d.LrfdLoadCategoryName(k) = fmt::text(kCategoryName[k - 1], 30);
    d.LrfdDistLoadAtNode.fill(0.0);

    const int nodes = m.grid.i_Number_of_Nodes;
    const double h = m.grid.rd_Increment_Length;
    const double length = m.pile.PileLength;
    for (int k = 1; k <= kLoadTypes; ++k) {
        for (int grp = 1; grp <= g.i_Number_of_Lrfd_Loads; ++grp) {
            const int n = std::min(g.i_LrfdLoad_Num_DistPoints(grp), kGroupPoints);
            if (g.i_LrfdLoad_Type(grp) != k || n < 1) continue;
            auto x = [&](int j) { return g.XLrfdDistLoad(j, grp); };
            auto q = [&](int j) { return g.LrfdDistLoad(j, grp); };
            for (int i = 1; i <= nodes; ++i) {
                // tributary interval [max(0, x_i - h/2), min(L, x_i + h/2)]
                const double a = std::max(0.0, m.grid.XNode(i) - h / 2.0);
                const double b = std::min(length, m.grid.XNode(i) + h / 2.0);
                d.LrfdDistLoadAtNode(i, k) += profile_integral(x, q, n, a, b);
            }
        }
    }
    // mean over the whole tributary length: h/2 at the head and the tip, h between
    for (int k = 1; k <= kLoadTypes; ++k)
        for (int i = 1; i <= nodes; ++i)
            d.LrfdDistLoadAtNode(i, k) /= (i == 1 || i == nodes) ? h / 2.0 : h;

    for (int k = 1; k <= kLoadTypes; ++k) {
        bool loaded = false;
        for (int i = 1; i <= nodes && !loaded; ++i) loaded = d.LrfdDistLoadAtNode(i, k) != 0.0;
        if (loaded) write_type_table(k);
    }
}

double fn_Factored_Distributed_Load_at_Node(int& i, int& c) {
    auto& m = model();
    double q = 0.0;
    for (int k = 1; k <= kLoadTypes; ++k) q += m.lrfd_combinations.LrfdLoadFactor(k, c) * m.lrfd_dist.LrfdDistLoadAtNode(i, k);
    return q;
}

}  // namespace qorel
