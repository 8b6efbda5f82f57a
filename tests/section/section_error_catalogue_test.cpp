// The section analysis's error and warning blocks against their entries of the
// error catalogue: the site writes its block (through ZUV, or called on a
// prepared model), and the block the catalogue raises for the same values
// stands byte for byte in its report and message file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bending_fixture.hpp"
#include "core/error_catalogue.hpp"
#include "core/state.hpp"
#include "section/mphi_output.hpp"
#include "section/prestress_strains.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

struct Written {
    std::string report;
    std::string messages;
    int status;
};

// What `site` writes to the two files of a model prepared by `prepare`.
Written written_by(const std::function<void()>& prepare, const std::function<void()>& site) {
    testing::fresh_bending_model();
    prepare();
    report().to_memory();
    msg().to_memory();
    site();
    return {report().contents(), msg().contents(), model().status.i_Run_Status};
}

void expect_catalogue_bytes(const Written& w, const std::function<void()>& raise) {
    reset_model();
    report().to_memory();
    msg().to_memory();
    raise();
    ASSERT_FALSE(report().contents().empty() && msg().contents().empty());
    EXPECT_NE(w.report.find(report().contents()), std::string::npos) << report().contents() << "\n---\n" << w.report;
    EXPECT_NE(w.messages.find(msg().contents()), std::string::npos) << msg().contents() << "\n---\n" << w.messages;
    EXPECT_EQ(w.status, model().status.i_Run_Status);
}

TEST(SectionErrorCatalogue, PrestressAreaBlocks) {
    // No slice: the concrete area is zero (14).
    expect_catalogue_bytes(written_by([] {}, Calc_Bending_Strains_Due_To_Prestressing),
                           [] { Raise_Error(ErrorId::RunPrestressConcreteArea, {0.0}); });
    // Concrete without strands: the steel area is zero (15).
    expect_catalogue_bytes(written_by(
                               [] {
                                   model().section_control.i_Number_of_Slices = 1;
                                   model().bending.slices.ConcreteSliceArea(1) = 2.5;
                               },
                               Calc_Bending_Strains_Due_To_Prestressing),
                           [] { Raise_Error(ErrorId::RunPrestressSteelArea, {0.0}); });
}

TEST(SectionErrorCatalogue, CurvePointWarning) {
    expect_catalogue_bytes(written_by([] { model().section_control.i_Max_Curve_Points = 98; },
                                      [] { Write_Curve_Point_Warning(3); }),
                           [] { Raise_Error(ErrorId::WarnCurvePointLimit, {98, 3}); });
}

// The thrust checks (24, 25) of a steel pipe under an axial load beyond its
// capacities, through ZUV: the capacity printed by the block is read back.
TEST(SectionErrorCatalogue, ThrustBlocksThroughZuv) {
    struct Row {
        const char* name;
        const char* axial;
        ErrorId id;
        const char* capacity_label;
        double thrust;
    };
    const Row rows[] = {
        {"compression (24)", "5000000.0", ErrorId::RunThrustAboveCompression, "Nominal axial compressive capacity = ", 5000.0},
        {"tension (25)", "-5000000.0", ErrorId::RunThrustAboveTension, "Nominal axial tensile capacity = ", -5000.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string input =
            "QORELP10\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
            "MaxDeflectionLimit\n10.0\nEND OPTIONS\nSECTIONS\n1\n1\n4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
            "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\nLOADING\n1\n1, 1, 20000.0, 0.0, " +
            std::string(r.axial) + ", 1\nEND\n";
        const auto run = testing::run_input(input);
        const std::size_t at = run.report.find(r.capacity_label);
        ASSERT_NE(at, std::string::npos) << run.report;
        const double capacity = std::stod(run.report.substr(at + std::string(r.capacity_label).size(), 15));
        expect_catalogue_bytes({run.report, run.messages, run.value},
                               [&] { Raise_Error(r.id, {1, r.thrust, capacity, "kips    "}); });
    }
}

}  // namespace
}  // namespace qorel
