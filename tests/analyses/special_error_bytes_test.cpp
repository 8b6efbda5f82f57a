// The error and warning blocks of the special analyses byte for byte, each
// driven once on the long elastic pile, with the decimal point and with the
// decimal comma: the pushover's iteration limit (Runtime Error No. 248), the
// buckling analysis without a converged trial (No. 47) and its compression
// load reduced to the axial capacity (warning 356), the pile-head stiffness
// matrix's iteration limit (No. 45) and its note on a case beyond the
// deflection limit, and deflections that are not a number (No. 28) in the
// stiffness matrix and in the pushover.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analyses/pile_buckling.hpp"
#include "analyses/pile_head_stiffness.hpp"
#include "analyses/pushover.hpp"
#include "analyses/special_fixture.hpp"
#include "support/golden.hpp"

namespace qorel {
namespace {

using namespace qorel::testing;

struct Row {
    const char* what;
    std::function<void()> drive;  // on the pile set up, channels set
    std::string report;           // the whole report ('#': the decimal separator)
    const char* msg;              // the whole message file
};

void pushover() {
    set_up_pushover_steps();
    model().options.i_Iterations_Limit = 3;
    Pushover_Analysis();
}

void buckling(int section_type, double max_compression) {
    auto& m = model();
    auto& b = m.buckling;
    b.i_Buckling_BC = 0;
    b.rd_Buckling_Shear = 1000.0;
    b.i_Buckling_Num_Loads = 8;
    m.load_cases.i_Number_of_Load_Cases = 1;
    m.options.i_Iterations_Limit = 3;
    m.sections(1).i_Section_Type = section_type;
    m.sections(1).NomAxialCompCapacity = 5.0e5;
    b.rd_Buckling_Max_Compression = max_compression;
    Pile_Buckling_Analysis();
}

enum class Limit { None, Iterations, Deflection };

void stiffness(Limit limit) {
    auto& m = model();
    m.options.b_ComputeKmatrix = true;
    m.kmatrix.i_Num_Kmatrix_Points = 2;
    m.kmatrix.i_Kmatrix_Distribution = 1;
    m.load_cases.i_Number_of_Load_Cases = 3;
    m.kmatrix.i_Kmatrix_Method = limit == Limit::None ? 0 : 2;  // 0: the loads of load case 1
    m.load_cases.i_LoadCase_Type_BC(1) = 1;
    m.load_cases.LoadCase_Load1(1) = 1000.0;
    m.kmatrix.rd_Kmatrix_Max_Deflection = 0.1;
    m.kmatrix.rd_Kmatrix_Max_Rotation = 0.001;
    if (limit == Limit::Iterations) m.options.i_Iterations_Limit = 4;
    if (limit == Limit::Deflection) {
        m.options.rd_Max_Deflection_Limit = 0.01;
        m.options.rd_Convergence_Tolerance = -1.0;
    }
    Compute_Pile_Head_Stiffness();
}

// A section without stiffness: the deflections are not a number.
void without_stiffness() {
    auto& m = model();
    m.section_table.SectionModulus(1) = 0.0;
    m.section_table.SectionModulus(2) = 0.0;
    m.sections(1).ElasticModulus = 0.0;
}

// The buckling chapter without a converged trial (Runtime Error No. 47) for
// the largest compression load as printed before its decimal separator.
std::string buckling_without_point(const std::string& max_compression) {
    return R"~(
--------------------------------------------------------------------------------
                        Results of Pile Buckling Analysis
--------------------------------------------------------------------------------

Maximum Compression Loading for Pile Buckling Analysis =)~" + max_compression + R"~(# lbs

Pile-head Condition 0, Shear Force and Moment

Shear      =           1000# lbs
Moment     =              0# in-lbs


**** Runtime Error No. 47 ****

Problem: No computations for pile buckling were successful.
         This may be due to either no pile-head loading being specified or 
         by specification of pile-head loading that is too high to obtain 
         a solution.
Solution: Please revise the input data for control of pile buckling analyses.

)~";
}

TEST(SpecialErrorBytes, BlocksAsTheyWereWritten) {
    const Row rows[] = {
        {"No. 248, pushover iteration limit", pushover,
         R"~(


**** Runtime Error No. 248 ****

The limit on iterations has been reached in computing pile pushover analysis. 
Please increase the maximum number of iterations to 1000 in the Program Options 
and Settings and repeat the analysis.

)~",
         R"~(Computing pile response for pushover case 1
)~"},
        {"No. 47, no buckling point", [] { buckling(11, 1.0e6); },
         buckling_without_point("     1000000"),
         R"~(Computing lateral response of pile buckling trial 1
)~"},
        {"warning 356 and No. 47", [] { buckling(1, 1.0e6); },
         R"~(


WARNING:  The maximum compression loading specified for the pile buckling 
          analysis exceeds the structural capacity of the pile. The maximum 
          compression loading has been reduced to the axial compression 
          capacity of the pile.

)~" + buckling_without_point("      500000"),
         R"~(Computing lateral response of pile buckling trial 1
)~"},
        {"No. 45, stiffness iteration limit", [] { stiffness(Limit::Iterations); },
         R"~(


A computational error occurred when computing the pile-head stiffness matrix

Loading step = 1
Iteration Count = 5

The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat the analysis.
)~",
         R"~(Computing pile response for pile-head stiffness matrix case 1
)~"},
        {"stiffness note, excess deflection", [] { stiffness(Limit::Deflection); },
         R"~(


A computational error occurred when computing the pile-head stiffness matrix

Loading step = 1
Iteration Count = 6

Shear Force =            0#05
Moment      =            0#00

)~",
         R"~(Computing pile response for pile-head stiffness matrix case 1
)~"},
        {"No. 28, stiffness not a number", [] { without_stiffness(); stiffness(Limit::None); },
         R"~(**** Runtime Error No. 28 ****
An error has occured in computing pile-head stiffness matrix.
Either top deflection or the maximum change in deflection is not-a-number 
after iteration 1 in the pile-head stiffness computations.
)~",
         R"~(Computing pile response for pile-head stiffness matrix case 1
)~"},
        {"No. 28, pushover not a number", [] { without_stiffness(); pushover(); },
         R"~(

**** Runtime Error No. 28 ****

An error has occured during pushover analysis.
Either top deflection or maximum change in deflection is not-a-number 
after iteration 1 for pushover analysis.

The pushover analysis step is 1
)~",
         R"~(Computing pile response for pushover case 1
)~"},
    };
    for (const Row& row : rows) {
        for (bool comma : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (comma ? ", decimal comma" : ", decimal point"));
            set_up_special_pile();
            model().io.report.set_decimal_comma(comma);
            model().io.msg.set_decimal_comma(comma);
            row.drive();
            const std::string rep = model().io.report.contents(), msgs = model().io.msg.contents();
            EXPECT_EQ(rep, with_separator(row.report, comma));
            EXPECT_EQ(msgs, with_separator(row.msg, comma));
        }
    }
}

}  // namespace
}  // namespace qorel
