// The solver's small-pivot block (Runtime Error No. 11) against its entry of
// the error catalogue: Gauss_Solve on a singular head system writes it, then the
// catalogue raises the entry with the same node, pivot and dump on fresh
// channels; both files must hold the same bytes, with the decimal point and
// with the decimal comma.
#include <gtest/gtest.h>

#include <string>

#include "core/error_catalogue.hpp"
#include "core/state.hpp"
#include "solver/solver_pass.hpp"

namespace qorel {
namespace {

double& at(HeadMatrix& a, int i, int j) { return a((j - 1) * 5 + i); }

TEST(SolverErrorCatalogue, SmallPivotBlockIsTheCatalogueBytes) {
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
        reset_model();
        report().to_memory();
        msg().to_memory();
        report().set_decimal_comma(comma);
        msg().set_decimal_comma(comma);
        HeadMatrix a{"a"};
        HeadVector b{"b"}, x{"x"};
        a.fill(0.0);
        b.fill(0.0);
        x.fill(0.0);
        // rows 1 and 2 are proportional: elimination leaves a zero pivot at node 2
        const double rows[3][3] = {{2.0, 4.0, 1.0}, {1.0, 2.0, 3.0}, {0.0, 1.0, 5.0}};
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) at(a, i, j) = rows[i - 1][j - 1];
        b(1) = 1.5;
        b(2) = 0.75;
        b(3) = -2.25;
        ASSERT_FALSE(Gauss_Solve(a, b, x, 3));
        const std::string site_report = report().contents(), site_msg = msg().contents();
        const int site_status = model().status.i_Run_Status;

        // the state the solver stopped in is the one its dump shows
        model().status.i_Run_Status = 0;
        report().rewind();
        msg().rewind();
        const double pivot = at(a, 2, 2);
        Raise_Error(ErrorId::RunZeroPivot, {2, pivot}, [&](Channel& ch, bool) {
            ch.line("[A] matrix ");
            ch.empty();
            for (int i = 1; i <= 5; ++i) {
                for (int j = 1; j <= 5; ++j) ch.text("A[").int0(i).text(",").int0(j).text("] = ").sci(at(a, i, j), 12, 4).blank(5);
                ch.end_line();
            }
            ch.empty(3);
            ch.line("{b} vector ");
            ch.empty();
            for (int i = 1; i <= 5; ++i) ch.text("b{").int0(i).text("} = ").sci(b(i), 12, 4).end_line();
            ch.empty(3);
            ch.line("{x} vector ");
            ch.empty();
            for (int i = 1; i <= 5; ++i) ch.text("x{").int0(i).text("} = ").sci(x(i), 12, 4).end_line();
            ch.empty();
        });
        EXPECT_EQ(report().contents(), site_report);
        EXPECT_EQ(msg().contents(), site_msg);
        EXPECT_EQ(model().status.i_Run_Status, site_status);
        EXPECT_EQ(site_status, 211);
    }
}

}  // namespace
}  // namespace qorel
