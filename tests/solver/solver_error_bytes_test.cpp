// The error blocks of the load-case loop and the node grid byte for byte, each
// driven once on the elastic pipe pile, with the decimal point and with the
// decimal comma: excess head deflection (Runtime Error No. 9), deflections
// that are not a number (No. 28), no convergence (No. 10), a pile tip above
// the ground (Input Data Error No. 41), with the line that ends the case;
// and the balance warnings 5501 and 550 of each unit system.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "solver/balance_check.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/node_grid.hpp"
#include "support/elastic_pipe_model.hpp"
#include "support/golden.hpp"

namespace qorel {
namespace {

// Sets up the common starting point of the rows in SolverErrorBytes: the elastic pipe in US
// customary units with a single load case. Only the shear is given here; the second load and the
// axial load stay as elastic_pipe_model leaves them. It has to run before a row's set_up, which
// then spoils one or two settings of this otherwise solvable pile.
void one_case(double shear) {
    testing::elastic_pipe_model(1);
    auto& m = model();
    // Type 1 is shear and moment, so LoadCase_Load1 is read as a shear in lb.
    m.load_cases.i_LoadCase_Type_BC(1) = 1;
    m.load_cases.LoadCase_Load1(1) = shear;
    m.load_cases.i_Number_of_Load_Cases = 1;
    m.counters.i_Number_of_Analysis_Cases = 1;
}

// The drive step of the rows whose error arises inside the load-case loop. It takes no arguments,
// so that it fits Row::drive, and works on whatever one_case and set_up left in the shared model.
// Both the returned flag and the converged count are dropped; a wrong ending shows up as a
// difference in the texts.
void run_cases() {
    int converged = 0;
    static_cast<void>(Run_Load_Case_Loop(model().pile.PileLength, converged));  // the rows compare status and blocks
}

// One error block and the way to provoke it. The two functions are separate because the test first
// puts the model in its common state, then lets set_up break it, then lets drive run the code that
// notices. Lambdas without captures are enough, since everything goes through the global model.
struct Row {
    const char* what;
    std::function<void()> set_up;   // the model, after the channels are set
    std::function<void()> drive;
    const char* report;             // the whole report ('#': the decimal separator)
    // Held apart from the report text because the two channels differ in more than content: in the
    // No. 9 block the blank lines fall in different places, and the iteration lines of No. 10 are
    // padded differently. One literal cannot serve for both.
    const char* msg;                // the whole message file
};

// Each row is driven twice from a newly set up model, and both channels are compared in full, so
// an extra or missing line fails as well as a changed one. Three rows go through the load-case
// loop. The No. 10 row uses a limit of 5 because the loop makes more than five passes before it
// accepts a solution: the change is already zero in pass 2, yet the case still ends as not
// converged. The No. 41 row calls the tip check directly, so its texts have no load case title and
// no iteration lines.
TEST(SolverErrorBytes, BlocksAsTheyWereWritten) {
    const Row rows[] = {
        {"No. 9, excess head deflection", [] {
             auto& m = model();
             // A tolerance below zero cannot be met even by the zero change printed from pass 2
             // on, so the solution never counts as converged and the deflection limit is left to
             // end it. The expected message file shows this happening after pass 11, although the
             // head stands at 1.5984E-02 in from pass 1: the limit is not applied to the early
             // passes.
             m.options.rd_Convergence_Tolerance = -1.0;
             // Must stay below the 1.5984E-02 in that the 20000 lb shear of one_case produces, or
             // the error is not reached.
             m.options.rd_Max_Deflection_Limit = 0.01;
         },
         run_cases,
         R"~(

--------------------------------------------------------------------------------
                   Lateral Loading Analysis for Load Case Number 1
--------------------------------------------------------------------------------



**** Runtime Error No. 9 ****

An error in the analysis was detected by the program. 

Problem:  The computed deflection is larger than the specified excess deflection limit.

          The computed deflection of the pile head is   1#5984E-02 in 
          The specified excess deflection limit is      1#0000E-02 in 
          This error may be due to overloading the pile or bad input data.

Solution: Please check input values for pile loading and soil properties for accuracy 
          and/or increase the diameter and/or length of the pile if necessary.


The analysis ended due to runtime error No. 9.

)~",
         R"~(Computing lateral response of pile for load number 1
Iteration 1,    Y(top) =  1#5984E-02, dYmax =  1#5984E-02 at node 2, Delta dYmax =  1#5984E-02
Iteration 2,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  1#5984E-02
Iteration 3,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 4,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 5,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 6,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 7,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 8,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 9,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 10,   Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 11,   Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00


**** Runtime Error No. 9 ****

An error in the analysis was detected by the program. 

Problem:  The computed deflection is larger than the specified excess deflection limit.
          The computed deflection of the pile head is   1#5984E-02 in 
          The specified excess deflection limit is      1#0000E-02 in 

          This error may be due to overloading the pile or bad input data.

Solution: Please check input values for pile loading and soil properties for accuracy 

          and/or increase the diameter and/or length of the pile if necessary.


The analysis ended due to runtime error No. 9.

)~"},
        {"No. 28, head deflection not a number", [] {
             auto& m = model();
             // The modulus is kept both at the section points (1 and 2 are the top and bottom of
             // section 1) and in the section itself. All are set to zero so that no bending
             // stiffness is left from either source. The expected message file then names all 41
             // nodes in pass 1, and the case ends without a second pass.
             m.section_table.SectionModulus(1) = 0.0;
             m.section_table.SectionModulus(2) = 0.0;
             m.sections(1).ElasticModulus = 0.0;
         },
         run_cases,
         R"~(

--------------------------------------------------------------------------------
                   Lateral Loading Analysis for Load Case Number 1
--------------------------------------------------------------------------------

**** Runtime Error No. 28 ****

An error has occured when computing pile-top deflection.
Top deflection is Not-A-Number after iteration 1

The analysis ended due to runtime error No. 28.

)~",
         R"~(Computing lateral response of pile for load number 1
Iteration 1, computed deflection Y is not-a-number at node 1
Iteration 1, computed deflection Y is not-a-number at node 2
Iteration 1, computed deflection Y is not-a-number at node 3
Iteration 1, computed deflection Y is not-a-number at node 4
Iteration 1, computed deflection Y is not-a-number at node 5
Iteration 1, computed deflection Y is not-a-number at node 6
Iteration 1, computed deflection Y is not-a-number at node 7
Iteration 1, computed deflection Y is not-a-number at node 8
Iteration 1, computed deflection Y is not-a-number at node 9
Iteration 1, computed deflection Y is not-a-number at node 10
Iteration 1, computed deflection Y is not-a-number at node 11
Iteration 1, computed deflection Y is not-a-number at node 12
Iteration 1, computed deflection Y is not-a-number at node 13
Iteration 1, computed deflection Y is not-a-number at node 14
Iteration 1, computed deflection Y is not-a-number at node 15
Iteration 1, computed deflection Y is not-a-number at node 16
Iteration 1, computed deflection Y is not-a-number at node 17
Iteration 1, computed deflection Y is not-a-number at node 18
Iteration 1, computed deflection Y is not-a-number at node 19
Iteration 1, computed deflection Y is not-a-number at node 20
Iteration 1, computed deflection Y is not-a-number at node 21
Iteration 1, computed deflection Y is not-a-number at node 22
Iteration 1, computed deflection Y is not-a-number at node 23
Iteration 1, computed deflection Y is not-a-number at node 24
Iteration 1, computed deflection Y is not-a-number at node 25
Iteration 1, computed deflection Y is not-a-number at node 26
Iteration 1, computed deflection Y is not-a-number at node 27
Iteration 1, computed deflection Y is not-a-number at node 28
Iteration 1, computed deflection Y is not-a-number at node 29
Iteration 1, computed deflection Y is not-a-number at node 30
Iteration 1, computed deflection Y is not-a-number at node 31
Iteration 1, computed deflection Y is not-a-number at node 32
Iteration 1, computed deflection Y is not-a-number at node 33
Iteration 1, computed deflection Y is not-a-number at node 34
Iteration 1, computed deflection Y is not-a-number at node 35
Iteration 1, computed deflection Y is not-a-number at node 36
Iteration 1, computed deflection Y is not-a-number at node 37
Iteration 1, computed deflection Y is not-a-number at node 38
Iteration 1, computed deflection Y is not-a-number at node 39
Iteration 1, computed deflection Y is not-a-number at node 40
Iteration 1, computed deflection Y is not-a-number at node 41

The analysis ended due to runtime error No. 28.

)~"},
        {"No. 10, iteration limit", [] { model().options.i_Iterations_Limit = 5; }, run_cases,
         R"~(

Analysis Case 1 has failed to converge within 5 iterations.

The following lines are a few of the results from the last five iterations.

Iteration 1,     Y(top) =  1#5984E-02, dYmax =  1#5984E-02 at node 2, Delta dYmax =  1#5984E-02
Iteration 2,     Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  1#5984E-02
Iteration 3,     Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 4,     Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 5,     Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00


--------------------------------------------------------------------------------
                   Lateral Loading Analysis for Load Case Number 1
--------------------------------------------------------------------------------



------------------------------------
  ****  Runtime Error No. 10  ****  
------------------------------------

The analysis failed to converge within the limit of 5 iterations.

Maximum change in nodal deflections                      =   0#0000E+00 in

Maximum change in nodal deflections from prior iteration =   0#0000E+00 in

Minimum change in nodal deflections in all interations   =   0#0000E+00 in

Specified convergence tolerance on nodal deflections     =   1#0000E-05 in


-----------------------------------------------------------------------------
         Analysis of Convergence Performance and Recommendations for         
         Modification of Iterations Limit and Convergence Tolerance          
-----------------------------------------------------------------------------

The following recommendations are made on the basis of an analysis of 
convergence performance for the last analysis. 

The estimated number of iterations needed to obtain a solution cannot be computed.
for the current convergence limit values.

The current value for convergence tolerance is less than the recommended upper limit of 
0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value 
greater than   0#0000E+00 in.

It is recommended that the convergence tolerance not be raised above 0.0001 inches.


The analysis ended due to runtime error No. 10.

)~",
         R"~(Computing lateral response of pile for load number 1
Iteration 1,    Y(top) =  1#5984E-02, dYmax =  1#5984E-02 at node 2, Delta dYmax =  1#5984E-02
Iteration 2,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  1#5984E-02
Iteration 3,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 4,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00
Iteration 5,    Y(top) =  1#5984E-02, dYmax =  0#0000E+00 at node 2, Delta dYmax =  0#0000E+00

The analysis ended due to runtime error No. 10.

)~"},
        {"No. 41, tip above the ground", [] { model().site.XGroundSurface = 600.0; },
         [] { EXPECT_FALSE(Check_Pile_Tip_Below_Ground()); },
         R"~(

**** Input Data Error No. 41 ****

Problem:  The ground surface is below the pile tip.
Solution: Correct the pile length or the depth of the ground surface in the input data.



Qorel ended prematurely due to input error number INP00041
)~",
         R"~(

**** Input Data Error No. 41 ****

Problem:  The ground surface is below the pile tip.
Solution: Correct the pile length or the depth of the ground surface in the input data.

)~"},
    };
    for (const Row& row : rows) {
        // The inner loop repeats the whole set-up for each separator, so the changes a row made in
        // its first run are made again on a new model in the second.
        for (bool comma : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (comma ? ", decimal comma" : ", decimal point"));
            // The numbers in the expected texts depend on this shear: 20000 lb gives the head
            // deflection 1.5984E-02 in seen in the No. 9 and No. 10 blocks. Changing it means
            // rewriting those texts.
            one_case(20000.0);
            // The report and the message file each have their own separator setting. Both are set
            // after one_case has set up the model and before drive writes, so that the whole text
            // comes out in one mode.
            model().io.report.set_decimal_comma(comma);
            model().io.msg.set_decimal_comma(comma);
            row.set_up();
            row.drive();
            const std::string rep = model().io.report.contents(), msgs = model().io.msg.contents();
            // Only the marks '#' follow the mode: 1#5984E-02 is expected as 1.5984E-02 or
            // 1,5984E-02. Points that belong to fixed wording, as in "No. 9" or the "0.0001
            // inches" of No. 10, are typed as points and stay so with the decimal comma. EXPECT
            // rather than ASSERT lets the message file be compared even when the report differs.
            EXPECT_EQ(rep, testing::with_separator(row.report, comma));
            EXPECT_EQ(msgs, testing::with_separator(row.msg, comma));
        }
    }
}

// The last two lines carry the values set in BalanceWarningsOfEachUnitSystem, in exponent form
// with five places: -12345.678 reads -1#23457E+04 and 98.7654321 reads 9#87654E+01. The double
// space in "pile  solution" is part of the compared text. message_550_si searches this string for
// its header and unit texts, so rewording those here needs the same change there.
const std::string kMessage550US = R"~(

**** Warning - POSSIBLE Solution ERROR 550 ****

Force and moment imbalances may be too large for a good solution.

The cause of the imbalance may be due to extreme changes in magnitude
of nonlinear bending stiffness within three nodal points of the top of the pile
which may affect the finite difference computation of shear force.

Please examine curves and printed output for deflection, moment, shear force,
and number of iterations to determine if computed values are reasonable.
If the shear force shows large changes, increase the number of nodal points
(pile increments) and repeat the analysis.

Maximum internal moment imbalance for pile solution         = -1#23457E+04 in-lbs at node 5
Maximum internal lateral force imbalance for pile  solution =  9#87654E+01 lbs at node 4
)~";

// Warning 550 of an SI run: the US customary text under its own header, with the SI units.
std::string message_550_si() {
    std::string t = kMessage550US;
    // Replaces the first match only. If the text is not found, find gives npos and replace throws
    // std::out_of_range, so a search text that no longer fits ends the test instead of silently
    // leaving the US wording in place.
    const auto swap = [&t](const std::string& from, const std::string& to) { t.replace(t.find(from), from.size(), to); };
    swap("POSSIBLE Solution ERROR 550", "Possible Solution Error 550");
    swap(" in-lbs at", " m-kN at");
    // The leading space keeps this from matching inside "in-lbs at", where a hyphen stands before
    // "lbs"; the order of the two unit swaps therefore does not matter.
    swap(" lbs at", " kN at");
    return t;
}

// Warnings 5501 (report) and 550 (message file) of each unit system: the
// verdict given past the tip on imbalances kept from the earlier positions.
TEST(SolverErrorBytes, BalanceWarningsOfEachUnitSystem) {
    struct Case {
        const char* what;
        int units;
        const char* report;
        // A std::string, unlike the report, because the SI text is put together at run time by
        // message_550_si.
        std::string msg;
    };
    // The two 5501 reports are written out in full because they differ in wording and line breaks,
    // not just in units: the US one has "Problem:" and "Solution:" labels that the SI one lacks.
    // Warning 550 differs only in its header and units, so its SI text is derived.
    const Case rows[] = {
        {"US customary", 1,
         R"~(

**** Warning - POSSIBLE Solution ERROR 5501 ****

Problem: The force and moment imbalances may be too large for a good solution.

The cause of the imbalance may be due to extreme changes in magnitude
of nonlinear bending stiffness within three nodal points of the top of the pile
which may affect the finite difference computation of shear force.

Solution: Please examine curves and printed output for deflection, moment, 
shear force, and number of iterations to determine if computed values are 
reasonable. If the shear force shows large changes, increase the number of 
pile increments and repeat the analysis.

Maximum internal moment imbalance for pile        =      -12346# in-lbs
Maximum internal lateral force imbalance for pile =    98#765432 lbs
)~",
         kMessage550US},
        {"SI", 2,
         R"~(

**** Warning - Possible Solution Error 5501 ****

Force and moment imbalances may be too large for a good solution.

The cause of the imbalance may be due to extreme changes in magnitude
of nonlinear bending stiffness within the top three nodal points of the pile
which may affect the finite difference computation of shear force.

Please examine curves and printed output for deflection, moment, shear force,
and number of iterations to determine if computed values are reasonable.
If the shear force shows large changes, increase the number of nodal points
(pile increments) and repeat the analysis.

Maximum internal moment imbalance for pile        =      -12346# m-kN
Maximum internal lateral force imbalance for pile =    98#765432 kN
)~",
         message_550_si()},
    };
    for (const Case& row : rows) {
        for (bool comma : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (comma ? ", decimal comma" : ", decimal point"));
            // The model is set up anew for each separator, so neither the texts nor the imbalances
            // of the previous run carry over into the comparison.
            testing::elastic_pipe_model(row.units);
            auto& m = model();
            m.io.report.set_decimal_comma(comma);
            m.io.msg.set_decimal_comma(comma);
            // The imbalances are put in by hand, with no solution run, so the printed numbers are
            // known exactly. The value has more places than either channel prints: the report
            // rounds it to -12346# with the separator kept at the end, the message file to
            // -1#23457E+04. Being negative, it also shows that the sign is printed and that a
            // large negative imbalance draws the warning.
            m.balance.rd_Max_Moment_Imbalance = -12345.678;
            // The node numbers appear only in the message file. They differ, 5 for the moment and
            // 4 for the force, so that exchanging them would show.
            m.balance.i_Node_Max_Moment_Imbalance = 5;
            m.balance.rd_Max_Force_Imbalance = 98.7654321;
            m.balance.i_Node_Max_Force_Imbalance = 4;
            // Nodes count from 1 to i_Number_of_Nodes, so one more is the first position past the
            // tip. The call both judges the values set above and writes the two warnings, which is
            // why they must be in place before it.
            Verify_Force_Moment_Balance(m.grid.i_Number_of_Nodes + 1, 1);
            const std::string rep = m.io.report.contents(), msgs = m.io.msg.contents();
            // In the report the mark can also end a number: -12346# is expected as "-12346." or
            // "-12346,".
            EXPECT_EQ(rep, testing::with_separator(row.report, comma));
            EXPECT_EQ(msgs, testing::with_separator(row.msg, comma));
        }
    }
}

}  // namespace
}  // namespace qorel
