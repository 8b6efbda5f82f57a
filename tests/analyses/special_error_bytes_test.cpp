// The error and warning blocks of the special analyses byte for byte, each
// driven once on the long elastic pile, with the decimal point and with the
// decimal comma: the pushover's iteration limit (Runtime Error No. 248), the
// buckling analysis without a converged trial (No. 47) and its compression
// load reduced to the axial capacity (warning 356).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analyses/pile_buckling.hpp"
#include "analyses/pushover.hpp"
#include "analyses/special_fixture.hpp"

namespace qorel {
namespace {

using namespace qorel::testing;

// `text` with every '#' made the decimal separator of the run.
std::string with_separator(std::string text, bool comma) {
    for (char& c : text)
        if (c == '#') c = comma ? ',' : '.';
    return text;
}

struct Row {
    const char* what;
    std::function<void()> drive;  // on the pile set up, channels set
    const char* report;           // the whole report ('#': the decimal separator)
    const char* msg;              // the whole message file
};

void pushover() {
    auto& m = model();
    m.options.b_ComputePushover = true;
    auto& p = m.pushover;
    p.i_Pushover_BC = 0;
    p.i_Pushover_Distribution = 1;
    p.i_Num_Pushover_Steps = 2;
    p.rd_Pushover_Min_Deflection = 0.05;
    p.rd_Pushover_Max_Deflection = 0.1;
    m.options.i_Iterations_Limit = 3;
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
         R"~(
--------------------------------------------------------------------------------
                        Results of Pile Buckling Analysis
--------------------------------------------------------------------------------

Maximum Compression Loading for Pile Buckling Analysis =     1000000# lbs

Pile-head Condition 0, Shear Force and Moment

Shear      =           1000# lbs
Moment     =              0# in-lbs


**** Runtime Error No. 47 ****

Problem: No computations for pile buckling were successful.
         This may be due to either no pile-head loading being specified or 
         by specification of pile-head loading that is too high to obtain 
         a solution.
Solution: Please revise the input data for control of pile buckling analyses.

)~",
         R"~(Computing lateral response of pile buckling trial 1
)~"},
        {"warning 356 and No. 47", [] { buckling(1, 1.0e6); }, 
         R"~(


WARNING:  The maximum compression loading specified for the pile buckling 
          analysis exceeds the structural capacity of the pile. The maximum 
          compression loading has been reduced to the axial compression 
          capacity of the pile.


--------------------------------------------------------------------------------
                        Results of Pile Buckling Analysis
--------------------------------------------------------------------------------

Maximum Compression Loading for Pile Buckling Analysis =      500000# lbs

Pile-head Condition 0, Shear Force and Moment

Shear      =           1000# lbs
Moment     =              0# in-lbs


**** Runtime Error No. 47 ****

Problem: No computations for pile buckling were successful.
         This may be due to either no pile-head loading being specified or 
         by specification of pile-head loading that is too high to obtain 
         a solution.
Solution: Please revise the input data for control of pile buckling analyses.

)~",
         R"~(Computing lateral response of pile buckling trial 1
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
