// Moment-curvature analysis through whole runs of the engine: the drilled
// shaft example in US customary and SI units gives the same capacity, and
// its curve file and plot records carry the curve in their own units.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "support/run_fixture.hpp"

namespace qorel {
namespace {

using testing::read_file;
using testing::run_in;
using testing::temp_dir;
using testing::write_file;

std::string example(const std::string& name) { return read_file(std::string(QOREL_EXAMPLES_DIR) + "/" + name); }

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size()) s.replace(p, from.size(), to);
    return s;
}

// The drilled shaft example in SI units: the same shaft in mm, kPa and kN.
std::string si_shaft() {
    std::string s = example("drilled_shaft_ei_only.qin");
    s = replace_all(s, "Units USCS", "Units SI");
    s = replace_all(s, "MaxDeflectionLimit\n10.0", "MaxDeflectionLimit\n0.254");
    s = replace_all(s, "ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n0.000000254");
    s = replace_all(s, "50.0\n0.0\n36.0\n4000.0\n0.75", "15.24\n0.0\n914.4\n27579.0291\n19.05");
    s = replace_all(s, "60000.0\n29000000.0\n12\n1\n0\n1.128\n1.0\n3.0\n0.0",
                    "413685.437\n199947961.4\n12\n1\n0\n28.6512\n645.16\n76.2\n0.0");
    // 200 and 500 kips in kN
    s = replace_all(s, "2, 200000.0\n3, 500000.0", "2, 889.6443\n3, 2224.1108");
    return s;
}

struct ShaftRun {
    testing::RunResult r;
    std::string curve;
};

ShaftRun run_shaft(const std::string& input) {
    const std::string dir = temp_dir();
    write_file(dir + "/input.qin", input);
    write_file(dir + "/NAMES.DAT", dir + "/input.qin\nout-report.txt\nout-plot.txt\nout-messages.txt\n");
    write_file(dir + "/M_vs_EI_report_names.txt", "curve1.txt\n");
    ShaftRun s{run_in(dir), ""};
    s.curve = read_file(dir + "/curve1.txt");
    return s;
}

// Nominal moment of row `level` of the capacity summary.
double capacity(const std::string& report, int level = 1) {
    const std::string head = " ----         ----------------     ------------------     ------------\n";
    const auto p = report.find(head);
    if (p == std::string::npos) return NAN;
    std::istringstream rows(report.substr(p + head.size()));
    std::string line;
    for (int k = 1; k <= level; ++k)
        if (!std::getline(rows, line)) return NAN;
    std::istringstream row(line);
    int t = 0;
    double P = 0, M = 0;
    if (!(row >> t >> P >> M) || t != level) return NAN;
    return M;
}

TEST(MomentCurvatureRuns, SameShaftInBothUnitSystems) {
    const ShaftRun us = run_shaft(example("drilled_shaft_ei_only.qin"));
    const ShaftRun si = run_shaft(si_shaft());
    ASSERT_EQ(us.r.value, 0) << us.r.report;
    ASSERT_EQ(si.r.value, 0) << si.r.report;
    // the three thrust levels 0, 200 and 500 kips; 1 in-kip = 0.1129848 kN-m
    for (int level = 1; level <= 3; ++level) {
        const double M_us = capacity(us.r.report, level), M_si = capacity(si.r.report, level);
        EXPECT_NEAR(M_si, M_us * 0.11298483, 2e-4 * M_si) << "level " << level << ": " << M_us << " " << M_si;
    }
    EXPECT_GT(capacity(us.r.report, 1), 9000.0);
    // compression raises the capacity of the shaft below its balance point
    EXPECT_GT(capacity(us.r.report, 3), capacity(us.r.report, 2));
    EXPECT_GT(capacity(us.r.report, 2), capacity(us.r.report, 1));
    EXPECT_NE(us.r.report.find("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.978 kips    \n"),
              std::string::npos);
}

TEST(MomentCurvatureRuns, CurveFileAndPlotRecordsOfTheLevel) {
    const ShaftRun us = run_shaft(example("drilled_shaft_ei_only.qin"));
    ASSERT_EQ(us.r.value, 0);
    const std::string label4 = "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1";
    const auto p4 = us.r.plot.find(label4);
    ASSERT_NE(p4, std::string::npos) << us.r.plot;
    const auto line_start = us.r.plot.rfind('\n', p4) + 1;
    const int n = std::stoi(us.r.plot.substr(line_start, 5));
    ASSERT_GT(n, 10);
    // One file line per point, moment in in-lb (ES15.8) and curvature.
    std::istringstream file(us.curve);
    std::string line;
    int lines = 0;
    double M_last = 0, phi_last = 0;
    while (std::getline(file, line)) {
        ASSERT_EQ(line.size(), 30u) << line;
        M_last = std::stod(line.substr(0, 15));
        phi_last = std::stod(line.substr(15, 15));
        ++lines;
    }
    EXPECT_EQ(lines, n);
    // The last plot record of the level holds the same point in kip-in.
    const std::string label5 = "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=" +
                               std::to_string(n) + "\n";
    const auto p5 = us.r.plot.find(label5);
    ASSERT_NE(p5, std::string::npos);
    const std::string rec = us.r.plot.substr(us.r.plot.rfind('\n', p5) + 1, 45);
    EXPECT_NEAR(std::stod(rec.substr(0, 15)) * 1000.0, M_last, 1e-6 * M_last);
    EXPECT_NEAR(std::stod(rec.substr(30, 15)), phi_last, 1e-6 * phi_last);
}

}  // namespace
}  // namespace qorel
