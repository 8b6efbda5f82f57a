// The pile structural properties chapter: section blocks by type, the
// completion of input bending curves, the diameter table and Input Data Error
// No. 27, and loops bounded by the tables.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/codes.hpp"
#include "core/format.hpp"
#include "core/state.hpp"
#include "echo/pile_properties_echo.hpp"
#include "support/echo_state.hpp"

namespace qorel {
namespace {

using testing::has_lines;

// Builds one expected report line. The label is padded to 55 columns before the equals sign, and
// an empty unit drops the space in front of it too. The field is passed already formatted, so each
// expectation spells out the exact width and digits: the numbers in these tests fill twelve
// characters, as in "   20.000000" or "      50000.".
std::string value_line(const std::string& label, const std::string& field, const std::string& unit) {
    return fmt::text(label, 55) + "= " + field + (unit.empty() ? "" : " " + unit) + "\n";
}

// One section of `type`, echoed; returns the lines after its header.
std::string section_block(int units, void (*fill)(PileSection&)) {
    // The echo reads its input through model(), which is shared, so the model is renewed first.
    // Otherwise a field set for the previous row would show up in this block. Units 1 stands for
    // US and 2 for SI.
    testing::fresh_echo_model(units);
    auto& m = model();
    m.pile.i_Number_of_Sections = 1;
    // Two points of positive width satisfy the diameter check. A width that fails it would cost
    // the chapter its closing empty lines, which the cut at the end of this function relies on.
    m.section_table.i_Number_of_Section_Points = 2;
    m.section_table.SectionWidth(1) = 1.0;
    m.section_table.SectionWidth(2) = 1.0;
    // The row's values go straight into section 1 of the shared model, so this must come before
    // the echo. Fields the row leaves alone keep their fresh values.
    fill(m.sections(1));
    Echo_Pile_Structural_Properties();
    const std::string r = testing::report_text();
    const std::string head = "Pile Section No. 1:\n\n";
    const std::size_t start = r.find(head) + head.size();
    // The last run of four newlines is the end of the final block line plus the three empty lines
    // that close the chapter. Adding 1 keeps that first newline and drops the rest. For a block
    // with no lines, the header's own last newline is the first of the four, so the length becomes
    // 0 and the result is an empty string.
    return r.substr(start, r.rfind("\n\n\n\n") + 1 - start);
}

TEST(SectionBlocks, ConcreteSteelAndPrestressedTypes) {
    struct Row {
        const char* name;
        // A plain function pointer, so the lambdas in the rows cannot capture anything. Shared
        // values such as the length line are joined into the expected block instead.
        void (*fill)(PileSection&);
        std::string block;
    };
    const std::string len = value_line("   Length of section", "   20.000000", "ft");
    // Zero has its own form, with four decimals. This line serves the rows that leave the shear
    // capacity unset and the row that sets it to -50.
    auto shear0 = value_line("   Shear capacity of section", "      0.0000", "lbs");
    const Row rows[] = {
        {"type 0: section line, length and shear only",
         [](PileSection& s) { s.i_Section_Type = 0, s.SectionLength = 20.0; },
         "   Section 1 is a rectangular concrete pile\n" + len + shear0},
        {"type 4: a negative shear capacity prints 0",
         [](PileSection& s) { s.i_Section_Type = 4, s.SectionLength = 20.0, s.SectionDiameter = 24.0, s.ShearCapacityTop = -50.0; },
         "   Section 1 is a steel pipe pile\n" + len + value_line("   Pile diameter", "   24.000000", "in") + shear0},
        {"type 8: width, void and chamfer",
         [](PileSection& s) {
             // The width of the square pile is taken from SectionDiameter, so 18.0 appears under
             // "Pile Width". The shear capacity of 50000 is printed without decimals, unlike the
             // small dimensions.
             s.i_Section_Type = 8, s.SectionLength = 20.0, s.SectionDiameter = 18.0, s.VoidDiameter = 8.0, s.CornerChamfer = 0.75;
             s.ShearCapacityTop = 50000.0;
         },
         "   Section 1 is a square prestressed concrete pile with void\n" + len + value_line("   Pile Width", "   18.000000", "in") +
             value_line("   Void Diameter", "    8.000000", "in") + value_line("   Corner Chamfer", "    0.750000", "in") +
             value_line("   Shear capacity of section", "      50000.", "lbs")},
        {"type 3 with core type 5: no section line",
         [](PileSection& s) { s.i_Section_Type = 3, s.SectionLength = 20.0, s.SectionDiameter = 36.0, s.i_Core_Type = 5; },
         len + value_line("   Section Diameter", "   36.000000", "in") + shear0},
        {"type 3 with an AISC core: name lines after the shear line",
         [](PileSection& s) {
             s.i_Section_Type = 3, s.SectionLength = 20.0, s.SectionDiameter = 36.0, s.i_Core_Type = static_cast<int>(CoreType::AiscWeak);
             // The names are set at 256 columns and echoed with their trailing blanks, so "W" is
             // followed by 255 spaces in the expected text. Trimming them in the echo would break
             // the comparison.
             s.AISC_Section_Type = fmt::text("W", 256), s.AISC_Section_Name = fmt::text("W14X90", 256);
         },
         "   Section 1 is a drilled shaft with casing and AISC section core/insert\n" + len +
             value_line("   Section Diameter", "   36.000000", "in") + shear0 + fmt::text("   Core/Insert AISC Section Type", 55) +
             "= " + fmt::text("W", 256) + "\n" + fmt::text("   Core/Insert AISC Section Name", 55) + "= " + fmt::text("W14X90", 256) + "\n"},
        {"type 18 AISC pipe: diameter",
         [](PileSection& s) {
             // With subtype 12 the section counts as a pipe, and SectionDiameter is printed as the
             // pile diameter.
             s.i_Section_Type = 18, s.SectionLength = 20.0, s.SectionDiameter = 16.0, s.i_AISC_Subtype = 12;
             s.AISC_Section_Type = fmt::text("PIPE", 256), s.AISC_Section_Name = fmt::text("Pipe16STD", 256);
         },
         "   Section 1 is a AISC pipe steel pile\n" + len + fmt::text("   AISC Section Type", 55) + "= " + fmt::text("PIPE", 256) +
             "\n" + fmt::text("   AISC Section Name", 55) + "= " + fmt::text("Pipe16STD", 256) + "\n" +
             value_line("   Pile diameter", "   16.000000", "in") + shear0},
        {"type 18, other subtype: pile width from d",
         [](PileSection& s) {
             // Depth 14 and width 10 differ on purpose: the expected "Pile width" of 14 shows that
             // the depth is used for the weak axis. The names are left unset here and must still
             // print as 256 blanks.
             s.i_Section_Type = 18, s.SectionLength = 20.0, s.SectionDepth_d = 14.0, s.SectionWidth_b = 10.0, s.i_AISC_Subtype = 11;
         },
         "   Section 1 is a AISC weak axis steel pile\n" + len + fmt::text("   AISC Section Type", 55) + "= " +
             std::string(256, ' ') + "\n" + fmt::text("   AISC Section Name", 55) + "= " + std::string(256, ' ') + "\n" +
             value_line("   Pile width", "   14.000000", "in") + shear0},
        {"type 14: micropile block without shear line",
         [](PileSection& s) { s.i_Section_Type = 14, s.SectionLength = 20.0, s.SectionDiameter = 8.0; },
         fmt::text("   Section type", 55) + "= Micropile\n" + len + value_line("   Section Width", "    8.000000", "in")},
        {"type 19: header only", [](PileSection& s) { s.i_Section_Type = 19; }, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The whole block is compared, so an extra, missing or reordered line fails as well as a
        // wrong number. A failing row does not stop the rows after it.
        EXPECT_EQ(section_block(1, r.fill), r.block);
    }
}

TEST(SectionBlocks, ElasticSections) {
    struct Row {
        const char* name;
        void (*fill)(PileSection&);
        std::string block;
    };
    const std::string len = value_line("   Length of section", "   20.000000", "ft");
    // Shear capacities of 0 at the top and 500 at the bottom are expected to print as zero on both
    // lines, while the last row's 1000 and 900 both print as given.
    const Row rows[] = {
        {"type 12, shape 9: section line and the two shear lines",
         [](PileSection& s) { s.i_Section_Type = 12, s.i_Elastic_Shape = 9, s.ShearCapacityTop = 0, s.ShearCapacityBottom = 500; },
         "   Section 1 is an elastic pile with a specified moment capacity\n" +
             value_line("   Shear Capacity at top of section", "      0.0000", "lbs") +
             value_line("   Shear Capacity at bottom of section", "      0.0000", "lbs")},
        {"type 11, shape 0: section line only", [](PileSection& s) { s.i_Section_Type = 11, s.i_Elastic_Shape = 0; },
         "   Section 1 is an elastic pile\n"},
        {"type 11 embedded pole: modulus in lbs/in^2",
         [](PileSection& s) {
             // Top and bottom values differ so that a swap would show. The EI lines are modulus
             // times inertia: 3000 x 1000 = 3000000 at the top and 3000 x 1900 = 5700000 at the
             // bottom. The two inertias also cover a change of number format, since 1000 keeps six
             // decimals and 1900 has none.
             s.i_Section_Type = 11, s.i_Elastic_Shape = 6, s.SectionLength = 20.0, s.SectionDiameter = 30.0, s.WidthTop = 12.0;
             s.WidthBottom = 14.0, s.AreaTop = 113.0, s.AreaBottom = 154.0, s.InertiaTop = 1000.0, s.InertiaBottom = 1900.0;
             s.ElasticModulus = 3000.0;
         },
         "   Section 1 is an elastic pile\n" + fmt::text("   Cross-sectional Shape", 55) + "= Embedded Pole\n" + len +
             value_line("   Diameter of drilled hole", "   30.000000", "in") +
             value_line("   Diameter of pole at top of section", "   12.000000", "in") +
             value_line("   Diameter of pole at bottom of section", "   14.000000", "in") +
             value_line("   Area of pole at top of section", "  113.000000", "sq. in") +
             value_line("   Area of pole area at bottom of section", "  154.000000", "sq. in") +
             value_line("   Moment of inertia of pole at top of section", " 1000.000000", "in^4") +
             value_line("   Moment of inertia of pole at bottom of section", "       1900.", "in^4") +
             value_line("   Elastic modulus of pole", "       3000.", "lbs/in^2") +
             value_line("   Computed EI at top of section", "    3000000.", "lbs-in^2") +
             value_line("   Computed EI at bottom of section", "    5700000.", "lbs-in^2")},
        {"type 12 weak AISC pipe: width and wall in place of the flange lines",
         [](PileSection& s) {
             // Subtype 12 turns WidthTop into the width line and SectionDepthTop into the wall
             // thickness, here 16 and 0.5. The bending stiffness is again modulus times inertia,
             // 3000 x 1000 = 3000000.
             s.i_Section_Type = 12, s.i_Elastic_Shape = 8, s.SectionLength = 20.0, s.i_AISC_Subtype = 12, s.WidthTop = 16.0;
             s.SectionDepthTop = 0.5, s.AreaTop = 24.0, s.InertiaTop = 1000.0, s.ElasticModulus = 3000.0, s.PlasticMomentTop = 9e6;
             s.ShearCapacityTop = 1000.0, s.ShearCapacityBottom = 900.0;
         },
         "   Section 1 is an elastic pile with a specified moment capacity\n" + fmt::text("   Cross-sectional Shape", 55) +
             "=   Weak AISC Section Pile\n" + len + fmt::text("   AISC Section Type", 55) + "= " + std::string(256, ' ') + "\n" +
             fmt::text("   AISC Section Name", 55) + "= " + std::string(256, ' ') + "\n" +
             value_line("   Width of section", "   16.000000", "in") + value_line("   Wall Thickness", "    0.500000", "in") +
             value_line("   Section Area", "   24.000000", "sq. in") + value_line("   Moment of Inertia", " 1000.000000", "in^4") +
             value_line("   Elastic Modulus", "       3000.", "psi") + value_line("   Plastic Moment Capacity", "    9000000.", "in-lb") +
             value_line("   Elastic Bending Stiffness", "    3000000.", "lbs-in^2") +
             value_line("   Shear Capacity at top of section", " 1000.000000", "lbs") +
             value_line("   Shear Capacity at bottom of section", "  900.000000", "lbs")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(section_block(1, r.fill), r.block);
    }
}

// A curve is given as moment with either curvature or EI, and the echo works out the third column
// from EI = moment / curvature. The results are read back from the model, because the echo writes
// them there as well as printing them.
TEST(InputBendingCurves, TheMissingColumnIsCompletedAndStored) {
    testing::fresh_echo_model(1);
    auto& m = model();
    m.pile.i_Number_of_Sections = 2;
    m.section_table.i_Number_of_Section_Points = 4;
    for (int r = 1; r <= 4; ++r) m.section_table.SectionWidth(r) = 24.0;
    // Section 1: moment against curvature (0, 0), (100, 0.001), (150, 0.004).
    auto& a = m.sections(1);
    // The flag says which column was given, here curvature, so EI is the one to fill in. The point
    // count is held per curve.
    a.i_Section_Type = 13, a.b_MEI_vs_Curvature = true, a.i_Num_MEI_Thrusts = 1, a.i_Num_MEI_Points(1) = 3;
    const double mc[3][2] = {{0, 0}, {100, 0.001}, {150, 0.004}};
    // The model's tables count from 1, with the point first and the curve second, while the local
    // array counts from 0.
    for (int i = 1; i <= 3; ++i) a.InputMoment(i, 1) = mc[i - 1][0], a.InputCurvature(i, 1) = mc[i - 1][1];
    // Section 2: moment against EI (0, 5e6), (2e5, 4e6).
    auto& b = m.sections(2);
    // The opposite case: EI is given and curvature has to be derived.
    b.i_Section_Type = 13, b.b_MEI_vs_EI = true, b.i_Num_MEI_Thrusts = 1, b.i_Num_MEI_Points(1) = 2;
    b.InputMoment(1, 1) = 0, b.InputEI(1, 1) = 5e6, b.InputMoment(2, 1) = 2e5, b.InputEI(2, 1) = 4e6;
    Echo_Pile_Structural_Properties();
    EXPECT_EQ(a.InputEI(1, 1), 100000.0);  // EI(1) := EI(2) at the origin
    // 100 / 0.001 = 100000. The first point would be 0 / 0, so it borrows this value.
    EXPECT_EQ(a.InputEI(2, 1), 100000.0);
    // 150 / 0.004 = 37500, computed from the point's own totals and not from the slope between
    // points 2 and 3, which would be about 16667.
    EXPECT_EQ(a.InputEI(3, 1), 37500.0);
    EXPECT_EQ(b.InputCurvature(1, 1), 0.0);
    // 2e5 / 4e6 = 0.05. At the first point 0 / 5e6 gives 0, so no special case is needed there.
    EXPECT_EQ(b.InputCurvature(2, 1), 0.05);
    EXPECT_EQ(m.status.i_Run_Status, 0);
    const std::string r = testing::report_text();
    // The first row already shows the borrowed EI of 100000, so the column has to be completed
    // before the table is printed.
    EXPECT_TRUE(has_lines(r, "   Point         Bending Moment            Computed EI            Bending Curvature \n"
                             "    No.              in-lbs                   lb-in2                 radians/inch   \n"
                             "   -----      --------------------     --------------------     --------------------\n"
                             "      1             0.000000000000                  100000.           0.000000000000\n"))
        << r;
    EXPECT_TRUE(has_lines(r, fmt::text("   Number of Moment-vs.-EI Points on Curve 1", 55) + "=               2\n\n"));
}

TEST(InputBendingCurves, SecondPointAlsoAtZeroCurvatureKeepsZero) {
    testing::fresh_echo_model(2);
    auto& m = model();
    m.pile.i_Number_of_Sections = 1;
    auto& a = m.sections(1);
    a.i_Section_Type = 13, a.b_MEI_vs_Curvature = true, a.i_Num_MEI_Thrusts = 1, a.i_Num_MEI_Points(1) = 2;
    // Both curvatures stay 0, so the second point is 10 / 0. The division must be skipped and EI
    // left at 0, and the first point, which copies the second, then gets 0 too instead of
    // infinity.
    a.InputMoment(2, 1) = 10.0;
    Echo_Pile_Structural_Properties();
    EXPECT_EQ(a.InputEI(1, 1), 0.0);
    EXPECT_EQ(a.InputEI(2, 1), 0.0);
}

TEST(DiameterTable, SiWidthsInMillimetresAndTheCheckOfError27) {
    struct Row {
        const char* name;
        int units;
        double width;
        bool error;
        const char* row;
    };
    // A NaN compares false with everything, so a check written as "width < 0" would let it
    // through. This row holds the check to a form that catches it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In SI the width is scaled by 1000 and has two decimals, so 0.6 becomes 600.00. The two bad
    // widths still have their table row printed along with the error.
    const Row rows[] = {
        {"SI metres print as millimetres", 2, 0.6, false, "  1             0.000            600.00\n"},
        {"US inches with four decimals", 1, 24.0, false, "  1             0.000           24.0000\n"},
        {"a small width passes", 1, 0.0001, false, "  1             0.000            0.0001\n"},
        {"a negative width is error 27", 1, -1.0, true, "  1             0.000           -1.0000\n"},
        {"a width that is not a number is error 27", 1, nan, true, "  1             0.000               NaN\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        testing::fresh_echo_model(r.units);
        auto& m = model();
        m.section_table.i_Number_of_Section_Points = 2;
        m.section_table.SectionWidth(1) = r.width;
        // The second point is valid, so the outcome depends on the first width alone.
        m.section_table.SectionWidth(2) = 1.0;
        m.section_table.XSectionDepth(2) = 10.0;
        Echo_Pile_Structural_Properties();
        const std::string rep = testing::report_text();
        EXPECT_TRUE(has_lines(rep, r.row)) << rep;
        // Error 27 leaves run status 127; a passing table leaves it at 0.
        EXPECT_EQ(m.status.i_Run_Status, r.error ? 127 : 0);
        // Checked in both directions: the message must appear for a bad width and must be absent
        // for a good one.
        EXPECT_EQ(has_lines(testing::message_text(), "**** Input Data Error No. 27 ****\n"), r.error);
        // The chapter ends with three empty lines only when the check passes.
        EXPECT_EQ(rep.size() >= 4 && rep.substr(rep.size() - 4) == "\n\n\n\n", !r.error);
    }
}

TEST(PileProperties, LoopsStayInsideTheTables) {
    testing::fresh_echo_model(1);
    auto& m = model();
    m.pile.i_Number_of_Sections = 25;                     // the reader refuses more than 20
    m.section_table.i_Number_of_Section_Points = 50;      // 40 rows
    // Sections are filled up to 20, the size of the table, although the count above claims 25.
    for (int k = 1; k <= 20; ++k) {
        auto& s = m.sections(k);
        // 500 thrusts and 1000 points are meant to exceed the curve tables, so the loops over them
        // must stop at the table size and not at the counts in the input.
        s.i_Section_Type = 13, s.b_MEI_vs_EI = true, s.i_Num_MEI_Thrusts = 500, s.i_Num_MEI_Points(1) = 1000;
    }
    EXPECT_NO_THROW(Echo_Pile_Structural_Properties());
    // The shared section counter ends one past the last section handled, so 21 shows that the loop
    // stopped after 20. Following the count of 25 would have left 26.
    EXPECT_EQ(m.counters.i_Section, 21);
}

}  // namespace
}  // namespace qorel
