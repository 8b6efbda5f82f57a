// SECTIONS: the lines of every section type in US customary and SI units, the
// rows of the section property table, the concrete, bar, confinement, strand
// and elastic sub-readers, and the input errors for order, codes and counts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/codes.hpp"
#include "core/state.hpp"
#include "driver/run_driver.hpp"
#include "input/read_sections.hpp"
#include "support/run_fixture.hpp"

namespace qorel {
namespace {

// Reads `fragment` with the section reader (see testing::read_fragment).
int read_fragment(const std::string& fragment, int units, std::string* next = nullptr,
                  const std::function<void()>& prepare = nullptr) {
    // The arguments change places here: prepare goes before next. The status of the read is
    // returned, and next receives the line that follows the last one consumed.
    return testing::read_fragment(Read_Sections, fragment, units, prepare, next);
}

// The section reader tests pass the unit system as a plain integer, so the enum values are
// converted once here.
constexpr int kUS = static_cast<int>(UnitCode::USCustomary);
constexpr int kSI = static_cast<int>(UnitCode::SI);

// One section numbered 1 of the given type code; the line "NEXT" follows it.
std::string one_section(const std::string& type, const std::string& body) {
    // The leading lines are the section count, the section number and the type code. The body must
    // end with a newline, or NEXT would join its last line.
    return "1\n1\n" + type + "\n" + body + "NEXT\n";
}

// Strength, aggregate size, and one option line each for the tensile strength and the
// stress-strain curve. These two options need no further lines, so the reinforcement or strand
// lines can follow directly.
const std::string kConcrete =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// Same four lines with SI values. The aggregate size is given in millimetres, so 19 is stored as
// 0.019.
const std::string kConcreteSI =
    "30000\n19\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// This one line replaces the whole rebar block. For type 3 nothing follows it, while type 1 still
// reads a confinement line, as the "Partly confined" error case shows.
const std::string kNoRebar = "No rebar\n";

// Reads the global model, so it shows the result of the latest read. Sections count from 1.
const PileSection& sec(int k = 1) { return model().sections(k); }
const SectionPropertyTable& rows() { return model().section_table; }

// Rows 1 and 2 of section 1: depth and p-y width.
void expect_rows(double length, double width) {
    // A section fills two rows of the table, its top and its bottom. This helper fits an input of
    // one section with the same width at both ends.
    EXPECT_DOUBLE_EQ(rows().XSectionDepth(1), 0.0);
    EXPECT_DOUBLE_EQ(rows().XSectionDepth(2), length);
    EXPECT_DOUBLE_EQ(rows().SectionWidth(1), width);
    EXPECT_DOUBLE_EQ(rows().SectionWidth(2), width);
    EXPECT_DOUBLE_EQ(model().pile.PileLength, length);
    EXPECT_EQ(model().pile.i_Number_of_Sections, 1);
    EXPECT_EQ(rows().i_Number_of_Section_Points, 2);
    // The counter ends one past the last section read: 2 after one section, 3 after the two of the
    // stacking test.
    EXPECT_EQ(model().counters.i_Section, 2);
}

// Steel rows: I, A and E at top and bottom.
void expect_stiffness_rows(double I, double A, double E) {
    // Compares both rows with the same numbers, so it cannot be used where top and bottom differ.
    for (int r : {1, 2}) {
        EXPECT_DOUBLE_EQ(rows().SectionInertia(r), I) << "row " << r;
        EXPECT_DOUBLE_EQ(rows().SectionArea(r), A) << "row " << r;
        EXPECT_DOUBLE_EQ(rows().SectionModulus(r), E) << "row " << r;
    }
}

struct RoundTrip {
    const char* name;
    int units;
    std::string input;
    std::function<void()> check;
    // Runs before the read and puts an old value into the model. Cases use it to show that the
    // reader resets a flag and does not merely leave it alone.
    std::function<void()> prepare = nullptr;
};

// Two touching bars of diameter 1 on a radius of 14.5 are 1/14.5 radians apart, so each lies half
// of that, 0.5/14.5, to one side of the bundle's centre.
const double kCos = std::cos(0.5 / 14.5), kSin = std::sin(0.5 / 14.5);

std::vector<RoundTrip> round_trips() {
    return {
        {"type 0 rectangular pile: depth before width, rectangle of bars, unconfined", kUS,
         one_section("0", "30\n0\n24\n18\n" + kConcrete +
                              "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
                              "60000\n29000000\n10\n1\n4\n3\n0\n1\n0.79\n2\n0\nUnconfined Section\n"),
         [] {
             const auto& s = sec();
             // The input gives the depth 24 before the width 18, and the table takes the 18.
             expect_rows(30.0, 18.0);
             EXPECT_EQ(s.i_Section_Type, 0);
             EXPECT_DOUBLE_EQ(s.SectionDepth_d, 24.0);
             EXPECT_DOUBLE_EQ(s.SectionWidth_b, 18.0);
             // For the rectangular pile the diameter field receives the depth, not the width.
             EXPECT_DOUBLE_EQ(s.SectionDiameter, 24.0);
             EXPECT_DOUBLE_EQ(s.XSectionTop, 0.0);
             EXPECT_DOUBLE_EQ(s.XSectionBottom, 30.0);
             // The second line of the body is the shear capacity, and 0 there means none was
             // given. The next case has 100000 and expects true.
             EXPECT_FALSE(s.b_Shear_Capacity_Given);
             EXPECT_DOUBLE_EQ(s.ConcreteStrength, 4000.0);
             EXPECT_TRUE(s.b_Rebar_Rectangular);
             EXPECT_FALSE(s.b_Rebar_Circle);
             EXPECT_EQ(s.i_Number_of_Bars, 10);
             // w = (18 - 1)/2 - 2 = 6.5, h = (24 - 1)/2 - 2 = 9.5; 4 x 3 grid, 10 perimeter positions
             EXPECT_DOUBLE_EQ(s.BarX(1), -6.5);
             EXPECT_DOUBLE_EQ(s.BarY(1), -9.5);
             // Bars are numbered row by row along the perimeter: 1 to 4 in the first row, 5 and 6
             // at the two ends of the middle row, 7 to 10 in the last row. Bar 5 is therefore at
             // the left edge at half height.
             EXPECT_DOUBLE_EQ(s.BarX(5), -6.5);
             EXPECT_DOUBLE_EQ(s.BarY(5), 0.0);
             EXPECT_DOUBLE_EQ(s.BarX(6), 6.5);
             EXPECT_DOUBLE_EQ(s.BarX(10), 6.5);
             EXPECT_DOUBLE_EQ(s.BarY(10), 9.5);
             EXPECT_DOUBLE_EQ(s.BarAreas(10), 0.79);
             EXPECT_FALSE(s.b_Confined);
         }},
        {"type 1 drilled shaft: input concrete curve, circle of bundles with cage offset, ties and hardening", kUS,
         one_section("1", "50\n100000\n36\n4000\n0.75\nOverride concrete tensile strength\n500\n"
                          "Input stress-strain curve for concrete\n2\n1 0.001 3000\n2, 0.002, 4000\n"
                          "Rebar Arrangement Same As Section Above\nRebar in circle\n60000\n29000000\n8\n2\n0\n1\n0.79\n"
                          "3\n2\nConfined Section\n1\n0\n2\n3\n4\n60000\n0.5\n0.2\n6\n"
                          "Strain Hardening for Longitudinal Reinforcement\n1.5\n0.008\n0.09\n"),
         [] {
             const auto& s = sec();
             expect_rows(50.0, 36.0);
             EXPECT_TRUE(s.b_Shear_Capacity_Given);
             // The value read after "Override concrete tensile strength" is stored as the modulus
             // of rupture.
             EXPECT_DOUBLE_EQ(s.ModulusOfRupture, 500.0);
             // The two curve lines are written differently, one with blanks and one with commas,
             // and both must be read. The leading number is the line's place in the sequence and
             // is not stored as data.
             EXPECT_EQ(s.i_Num_Concrete_Curve_Points, 2);
             EXPECT_DOUBLE_EQ(s.ConcreteCurveStrain(2), 0.002);
             EXPECT_DOUBLE_EQ(s.ConcreteCurveStress(2), 4000.0);
             EXPECT_TRUE(s.b_Rebar_Circle);
             // Eight bundles of two bars make 16 bars. The bar limit applies to this product, not
             // to the bundle count.
             EXPECT_EQ(s.i_Number_of_Bars, 16);
             EXPECT_EQ(s.i_Num_Bundles, 8);
             // R = (36 - 1)/2 - 3 = 14.5; a bundle of two at +-alpha/2, alpha = 1/14.5; offset 2 along y
             EXPECT_DOUBLE_EQ(s.BarX(1), 14.5 * kCos);
             // The half angle puts the first bar about 0.5 below the axis, and the cage offset
             // then lifts it to about 1.5. Its partner ends at about 2.5.
             EXPECT_DOUBLE_EQ(s.BarY(1), -14.5 * kSin + 2.0);
             EXPECT_DOUBLE_EQ(s.BarY(2), 14.5 * kSin + 2.0);
             // Entry 17 is one past the last bar. It must stay 0, which shows that the offset of 2
             // is added only to bars that were placed.
             EXPECT_DOUBLE_EQ(s.BarY(17), 0.0);
             EXPECT_TRUE(s.b_Confined);
             EXPECT_EQ(s.i_Transverse_Type, 1);
             // For transverse type 1 the two leg counts, 3 and 4, stand between the bars per set
             // and the yield stress. The type 2 input in the next case does not have them.
             EXPECT_EQ(s.i_Transverse_Bars_Per_Set, 2);
             EXPECT_EQ(s.i_Tie_Legs_X, 3);
             EXPECT_EQ(s.i_Tie_Legs_Y, 4);
             EXPECT_DOUBLE_EQ(s.TransverseSpacing, 6.0);
             EXPECT_TRUE(s.b_Strain_Hardening);
             EXPECT_DOUBLE_EQ(s.UltimateToYieldRatio, 1.5);
             EXPECT_DOUBLE_EQ(s.StrainAtUltimate, 0.09);
         }},
        {"type 1 in SI: millimetres stored as metres, spiral without legs, other text means no hardening", kSI,
         one_section("1", "15\n500\n900\n" + kConcreteSI +
                              "Rebar Arrangement Not Same As Section Above\nRebar in circle\n420000\n200000000\n10\n1\n0\n"
                              "25\n500\n75\n0\nConfined Section\n2\n0\n1\n420000\n12\n113\n100\nNo hardening\n"),
         [] {
             const auto& s = sec();
             expect_rows(15.0, 0.9);
             // Millimetres are divided by 1000, so 19 becomes 0.019.
             EXPECT_DOUBLE_EQ(s.MaxAggregateSize, 0.019);
             EXPECT_DOUBLE_EQ(s.BarDiameter, 0.025);
             // Areas are divided by the square of that factor: 500 mm² is 0.0005 m².
             EXPECT_DOUBLE_EQ(s.BarAreas(10), 500.0 / 1.0e6);
             EXPECT_DOUBLE_EQ(s.CoverThickness, 0.075);
             // R = (0.9 - 0.025)/2 - 0.075 = 0.3625
             EXPECT_DOUBLE_EQ(s.BarX(1), 0.3625);
             EXPECT_EQ(s.BarY(1), 0.0);  // a cage offset of 0 moves nothing
             EXPECT_DOUBLE_EQ(s.TransverseBarDiameter, 0.012);
             EXPECT_DOUBLE_EQ(s.TransverseBarArea, 113.0 / 1.0e6);
             EXPECT_DOUBLE_EQ(s.TransverseSpacing, 0.1);
             // The spiral input goes from the bars per set, 1, straight to the yield stress
             // 420000. If leg counts were read here, the 420000 would be taken as one, and every
             // later value would be shifted.
             EXPECT_EQ(s.i_Tie_Legs_X, 0);
             // The text "No hardening" is still consumed as a line, since NEXT must come after it,
             // but only the strain hardening text is followed by three values.
             EXPECT_FALSE(s.b_Strain_Hardening);
         }},
        {"type 2 cased shaft with manual bars", kUS,
         one_section("2", "40\n0\n30\n0.5\n36000\n29000000\n" + kConcrete +
                              "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29000000\n2\n"
                              "1 0 1.0 0.79 5 0\n2 0 1.27 1.0 -5 1\n"),
         [] {
             const auto& s = sec();
             expect_rows(40.0, 30.0);
             EXPECT_DOUBLE_EQ(s.WallThickness, 0.5);
             EXPECT_DOUBLE_EQ(s.SteelYieldStress, 36000.0);
             // Manual layout has no flag of its own; it shows as circle and rectangle both being
             // false. No confinement line follows the bars of this cased shaft.
             EXPECT_FALSE(s.b_Rebar_Circle);
             EXPECT_FALSE(s.b_Rebar_Rectangular);
             EXPECT_EQ(s.i_Number_of_Bars, 2);
             // A manual bar line holds number, size code, diameter, area, x and y. The second line
             // thus gives diameter 1.27 and the position (-5, 1).
             EXPECT_DOUBLE_EQ(s.BarDiameters(2), 1.27);
             EXPECT_DOUBLE_EQ(s.BarX(2), -5.0);
             EXPECT_DOUBLE_EQ(s.BarY(2), 1.0);
         }},
        {"type 3 with a pipe core filled with concrete", kUS,
         one_section("3", "40\n0\n48\n0.75\n36000\n29000000\nSteel Pipe Section Core\n12.75\n0.375\n50000\n29000000\n"
                          "Core filled with concrete\n" + kConcrete + kNoRebar),
         [] {
             const auto& s = sec();
             expect_rows(40.0, 48.0);
             EXPECT_EQ(s.i_Core_Type, static_cast<int>(CoreType::Pipe));
             EXPECT_DOUBLE_EQ(s.CoreDiameter, 12.75);
             EXPECT_DOUBLE_EQ(s.CoreWallThickness, 0.375);
             EXPECT_DOUBLE_EQ(s.CoreYieldStress, 50000.0);
             // The pipe core named in the text is followed by a line saying whether it is filled.
             // The other core texts in the cases below have no such line.
             EXPECT_TRUE(s.b_FillCoreWithConcrete);
             EXPECT_TRUE(s.b_Steel_Pipe);
             EXPECT_EQ(s.i_Number_of_Bars, 0);
         }},
        {"type 3 with a weak-axis H core reads four dimensions and no fill line", kUS,
         one_section("3", "40\n0\n48\n0.75\n36000\n29000000\nSteel H Weak Axis Section Core\n10\n9.5\n0.5\n0.4\n"
                          "50000\n29000000\n" + kConcrete + kNoRebar),
         [] {
             const auto& s = sec();
             EXPECT_EQ(s.i_Core_Type, static_cast<int>(CoreType::HWeak));
             // The four H dimensions are flange width, depth, flange thickness and web thickness.
             // The two lines after them are yield stress and modulus.
             EXPECT_DOUBLE_EQ(s.SectionWidth_b, 10.0);
             EXPECT_DOUBLE_EQ(s.SectionDepth_d, 9.5);
             EXPECT_DOUBLE_EQ(s.WebThickness, 0.4);
             EXPECT_FALSE(s.b_FillCoreWithConcrete);
             EXPECT_FALSE(s.b_Steel_Pipe);
         }},
        {"type 3 with an AISC core in SI: area, inertia and names", kSI,
         one_section("3", "12\n0\n1200\n20\n250000\n200000000\nSteel AISC Strong Axis Section Core\n1\n5\nW\nW360X134\n"
                          "369\n356\n18\n11.2\n17100\n415000000\n2330000\n345000\n200000000\n" +
                          kConcreteSI + kNoRebar),
         [] {
             const auto& s = sec();
             // The p-y width is the outer diameter, 1200 mm, even though the core's flange width
             // is stored in the section's width field.
             expect_rows(12.0, 1.2);
             EXPECT_EQ(s.i_Core_Type, static_cast<int>(CoreType::AiscStrong));
             EXPECT_EQ(s.AISC_Section_Name, "W360X134");
             EXPECT_DOUBLE_EQ(s.SectionWidth_b, 0.369);
             EXPECT_DOUBLE_EQ(s.CoreArea, 17100.0 / 1.0e6);
             // Inertias are divided by 1.0e12, the fourth power of 1000, so 415000000 becomes
             // 0.000415. The modulus below is stored as it was read.
             EXPECT_DOUBLE_EQ(s.CoreInertia, 415000000.0 / 1.0e12);
             EXPECT_DOUBLE_EQ(s.CoreModulus, 200000000.0);
             EXPECT_FALSE(s.b_Steel_Pipe);
         }},
        {"type 3 with an AISC pipe core: diameter and wall thickness, a pipe, but no fill line", kUS,
         one_section("3", "40\n0\n48\n0.75\n36000\n29000000\nSteel AISC Weak Axis Section Core\n12\n7\nPipe\n"
                          "Pipe12XS\n12.75\n0.5\n19.2\n362\n57.4\n35000\n29000000\n" + kConcrete + kNoRebar),
         [] {
             const auto& s = sec();
             expect_rows(40.0, 48.0);
             EXPECT_EQ(s.i_Core_Type, static_cast<int>(CoreType::AiscWeak));
             // Subtype 12 marks an AISC pipe. Diameter and wall thickness then take the place of
             // the four flange and web dimensions, and the area comes right after them.
             EXPECT_EQ(s.i_AISC_Subtype, 12);
             EXPECT_DOUBLE_EQ(s.CoreDiameter, 12.75);
             EXPECT_DOUBLE_EQ(s.CoreWallThickness, 0.5);
             EXPECT_DOUBLE_EQ(s.CoreArea, 19.2);
             EXPECT_DOUBLE_EQ(s.CoreInertia, 362.0);
             EXPECT_DOUBLE_EQ(s.CoreYieldStress, 35000.0);
             EXPECT_TRUE(s.b_Steel_Pipe);
             // The case sets this flag to true before the read. Since no fill line is read for an
             // AISC core, the reader has to clear it itself.
             EXPECT_FALSE(s.b_FillCoreWithConcrete);
         },
         [] { model().sections(1).b_FillCoreWithConcrete = true; }},
        {"type 3 with a core text naming no core: a pipe core without the fill line", kUS,
         one_section("3", "40\n0\n48\n0.75\n36000\n29000000\nSteel Tube Core\n12\n0.5\n50000\n29000000\n" + kConcrete +
                              kNoRebar),
         [] {
             const auto& s = sec();
             EXPECT_EQ(s.i_Core_Type, static_cast<int>(CoreType::Pipe));
             EXPECT_DOUBLE_EQ(s.CoreDiameter, 12.0);
             // The unknown text falls back to the pipe core for the values to be read, but the
             // steel pipe flag stays false, unlike the named pipe core above. Without a fill line
             // the concrete lines follow at once.
             EXPECT_FALSE(s.b_Steel_Pipe);
             EXPECT_FALSE(s.b_FillCoreWithConcrete);
         }},
        {"type 4 steel pipe: I and A from D and t", kUS, one_section("4", "60\n0\n12\n0.5\n36000\n29000000\n"),
         [] {
             expect_rows(60.0, 12.0);
             // With D = 12 and t = 0.5 the inner diameter is 11. I = pi/64 (20736 - 14641) =
             // 299.19 and A = pi/4 (144 - 121) = 18.06.
             expect_stiffness_rows(299.18761286921546, 18.06415775814131, 29000000.0);
         }},
        {"type 4 in SI", kSI, one_section("4", "20\n0\n324\n12.7\n248000\n200000000\n"),
         [] {
             expect_rows(20.0, 0.324);
             EXPECT_DOUBLE_EQ(sec().WallThickness, 0.0127);
             // The expected inertia is worked out in metres from the converted dimensions, with
             // pi/64 written as a number. Converting an inertia found in millimetres could differ
             // in the last digits.
             const double D = 0.324, Di = 0.324 - 2 * 0.0127;
             EXPECT_DOUBLE_EQ(rows().SectionInertia(1), 0.04908738521234052 * (D * D * D * D - Di * Di * Di * Di));
         }},
        {"type 5 round prestressed: twelve strands on a circle", kUS,
         one_section("5", "40\n0\n24\n" + kConcrete + "Autoposition strands\n1\n3\n12\n300000\n0.2\n3\n0\n"),
         [] {
             const auto& s = sec();
             expect_rows(40.0, 24.0);
             EXPECT_TRUE(s.b_Autoposition_Strands);
             // The strand lines are type, size, count, force, loss fraction, cover and layout.
             // Type 1 with size 3 selects the 0.5 diameter and the 0.153 area from the reader's
             // strand table.
             EXPECT_EQ(s.i_Number_of_Strands, 12);
             EXPECT_EQ(s.i_Strand_Size(12), 3);
             // Strands share the bar arrays with reinforcing bars. Entry 12 is the last strand, so
             // the loop has to cover the full count.
             EXPECT_DOUBLE_EQ(s.BarDiameters(12), 0.5);
             EXPECT_DOUBLE_EQ(s.BarAreas(12), 0.153);
             EXPECT_DOUBLE_EQ(s.StrandDiameter, 0.5);
             EXPECT_DOUBLE_EQ(s.StrandArea, 0.153);
             EXPECT_DOUBLE_EQ(s.StrandUltimateStrength, 270000.0);
             EXPECT_DOUBLE_EQ(s.RebarModulus, 28000.0);
             EXPECT_DOUBLE_EQ(s.InitialPrestressForce, 300000.0);
             // R = (24 - 0.5)/2 - 3 = 8.75
             EXPECT_DOUBLE_EQ(s.BarX(1), 8.75);
             // Twelve strands are 30 degrees apart, which puts the fourth at 90 degrees. A
             // tolerance is used because sine and cosine round.
             EXPECT_NEAR(s.BarY(4), 8.75, 1e-12);
         }},
        {"type 6 with manual strands of two sizes clears a stale autoposition flag", kUS,
         one_section("6", "40\n0\n24\n10\n" + kConcrete + "Manually-positioned strands\n5\n2\n200000\n0.15\n"
                                                           "1 0 3 0\n2 1 -3 0.5\n"),
         [] {
             const auto& s = sec();
             EXPECT_DOUBLE_EQ(s.VoidDiameter, 10.0);
             // The case sets this flag before the read, so false shows that the manual option
             // clears it.
             EXPECT_FALSE(s.b_Autoposition_Strands);
             EXPECT_EQ(s.i_Strand_Type, 5);
             EXPECT_EQ(s.i_Strand_Size(1), 0);
             EXPECT_EQ(s.i_Strand_Size(2), 1);
             // Each manual strand looks up its own size: size 0 gives 0.625 and 0.28, size 1 gives
             // an area of 0.85. One diameter for all strands would fail here.
             EXPECT_DOUBLE_EQ(s.BarDiameters(1), 0.625);
             EXPECT_DOUBLE_EQ(s.BarAreas(1), 0.28);
             EXPECT_DOUBLE_EQ(s.BarAreas(2), 0.85);
             EXPECT_DOUBLE_EQ(s.BarY(2), 0.5);
             EXPECT_DOUBLE_EQ(s.StrandUltimateStrength, 150000.0);  // fpu of the last strand's size
             EXPECT_DOUBLE_EQ(s.RebarModulus, 29000.0);
         },
         [] { model().sections(1).b_Autoposition_Strands = true; }},
        {"type 7 square prestressed: four strands at the corners", kUS,
         one_section("7", "40\n0\n14\n0.75\n" + kConcrete + "Autoposition strands\n1\n3\n4\n100000\n0.2\n2\n1\n"),
         [] {
             const auto& s = sec();
             expect_rows(40.0, 14.0);
             EXPECT_DOUBLE_EQ(s.CornerChamfer, 0.75);
             // The layout code is the last strand line, and 1 selects this square layout.
             EXPECT_EQ(s.i_Strand_Layout, static_cast<int>(StrandLayout::Square1));
             // a = (14 - 0.5)/2 - 2 = 4.75
             EXPECT_DOUBLE_EQ(s.BarX(1), -4.75);
             EXPECT_DOUBLE_EQ(s.BarY(1), -4.75);
             // Strand 1 is at the corner where both coordinates are negative and strand 3 at the
             // opposite one, so the numbering runs around the square and does not zigzag between
             // rows.
             EXPECT_DOUBLE_EQ(s.BarX(3), 4.75);
             EXPECT_DOUBLE_EQ(s.BarY(3), 4.75);
         }},
        {"type 7 in SI: strand table in metres, SI modulus", kSI,
         one_section("7", "12\n0\n356\n19\n" + kConcreteSI + "Autoposition strands\n1\n3\n12\n900\n0.2\n50\n2\n"),
         [] {
             const auto& s = sec();
             expect_rows(12.0, 0.356);
             EXPECT_DOUBLE_EQ(s.CornerChamfer, 0.019);
             EXPECT_DOUBLE_EQ(s.StrandCover, 0.05);
             // The strand table is in inches, so an SI run multiplies a diameter by 0.0254 and an
             // area by its square. The cover comes from the input in millimetres and is divided by
             // 1000 instead.
             EXPECT_DOUBLE_EQ(s.BarDiameters(12), 0.5 * 0.0254);
             EXPECT_DOUBLE_EQ(s.BarAreas(12), 0.153 * 0.0254 * 0.0254);
             // The same strand has a modulus of 28000 in the US cases. The SI value is a different
             // number, so the reader must choose it by unit system.
             EXPECT_DOUBLE_EQ(s.RebarModulus, 193053204.0);
             EXPECT_DOUBLE_EQ(s.StrandUltimateStrength, 270000.0);
         }},
        {"type 8 square prestressed with void: width, void, chamfer", kUS,
         one_section("8", "40\n0\n24\n11\n1\n" + kConcrete + "Autoposition strands\n0\n5\n8\n100000\n0.2\n2\n2\n"),
         [] {
             const auto& s = sec();
             expect_rows(40.0, 24.0);
             EXPECT_DOUBLE_EQ(s.VoidDiameter, 11.0);
             EXPECT_DOUBLE_EQ(s.CornerChamfer, 1.0);
             // Strand type 0 with size 5 gives 250000 here, while type 1 with size 3 gives 270000.
             // The strength follows the codes that were read and is not an input line.
             EXPECT_DOUBLE_EQ(s.StrandUltimateStrength, 250000.0);
             EXPECT_DOUBLE_EQ(s.BarAreas(8), 0.144);
         }},
        {"type 9 octagonal prestressed", kUS,
         one_section("9", "40\n0\n20\n" + kConcrete + "Autoposition strands\n3\n0\n8\n100000\n0.2\n2\n0\n"),
         [] {
             expect_rows(40.0, 20.0);
             EXPECT_DOUBLE_EQ(sec().StrandUltimateStrength, 145000.0);
             // This strand type has the modulus 29000, where type 1 has 28000, so the modulus
             // depends on the type as well as on the units.
             EXPECT_DOUBLE_EQ(sec().RebarModulus, 29000.0);
         }},
        {"type 10 octagonal prestressed with void", kUS,
         one_section("10", "40\n0\n20\n8\n" + kConcrete + "Autoposition strands\n2\n4\n8\n100000\n0.2\n2\n0\n"),
         [] {
             expect_rows(40.0, 20.0);
             EXPECT_DOUBLE_EQ(sec().VoidDiameter, 8.0);
             EXPECT_DOUBLE_EQ(sec().BarDiameters(1), 0.6);
         }},
        {"type 11 rectangular, tapered", kUS,
         one_section("11", "30\n1\n3000000\n12\n10\n24\n20\n288\n200\n13824\n6666.67\n"),
         [] {
             const auto& s = sec();
             EXPECT_DOUBLE_EQ(rows().SectionWidth(1), 12.0);
             // The dimensions come in pairs, top before bottom: widths 12 and 10, depths 24 and
             // 20, then areas and inertias. The two rows differ, which is why the shared row
             // helpers are not used.
             EXPECT_DOUBLE_EQ(rows().SectionWidth(2), 10.0);
             EXPECT_DOUBLE_EQ(rows().SectionArea(2), 200.0);
             EXPECT_DOUBLE_EQ(rows().SectionInertia(1), 13824.0);
             // The modulus is read once and must be copied to the bottom row too.
             EXPECT_DOUBLE_EQ(rows().SectionModulus(2), 3000000.0);
             EXPECT_DOUBLE_EQ(s.SectionDepthBottom, 20.0);
             EXPECT_TRUE(s.b_Tapered);
         }},
        {"type 11 circular in SI", kSI, one_section("11", "10\n2\n25000000\n600\n600\n282743\n282743\n6.36e9\n6.36e9\n"),
         [] {
             expect_rows(10.0, 0.6);
             // The circular shape has no second dimension: two diameters are followed at once by
             // two areas and two inertias. Each pair is converted with its own factor.
             expect_stiffness_rows(6.36e9 / 1.0e12, 282743.0 / 1.0e6, 25000000.0);
             EXPECT_FALSE(sec().b_Tapered);
         }},
        {"type 11 circular pipe", kUS, one_section("11", "30\n3\n29000000\n12\n12\n0.5\n0.5\n18\n18\n299\n299\n"),
         [] {
             expect_rows(30.0, 12.0);
             // For the pipe shape the second dimension is the wall thickness, and it is kept in
             // the depth field.
             EXPECT_DOUBLE_EQ(sec().SectionDepthTop, 0.5);
         }},
        {"type 11 strong-axis H: one area and inertia, never tapered", kUS,
         one_section("11", "30\n4\n29000000\n10\n9.7\n0.56\n0.55\n15.5\n271\n"),
         [] {
             expect_rows(30.0, 10.0);
             // The H shapes give one area and one inertia, and both rows receive them.
             expect_stiffness_rows(271.0, 15.5, 29000000.0);
             EXPECT_FALSE(sec().b_Tapered);
         }},
        {"type 11 weak-axis H: p-y width is the depth", kUS,
         one_section("11", "30\n5\n29000000\n10\n9.7\n0.56\n0.55\n15.5\n94\n"), [] { expect_rows(30.0, 9.7); }},
        {"type 11 embedded pole: hole diameter as width, pole diameters as second dimension", kUS,
         one_section("11", "30\n6\n1500000\n24\n20\n452\n314\n16286\n7854\n36\n"),
         [] {
             // The hole diameter is the last line, after the inertias. It replaces the pole
             // diameter as the p-y width, so the width is known only once the whole block has been
             // read.
             expect_rows(30.0, 36.0);
             EXPECT_DOUBLE_EQ(rows().SectionDim2(1), 24.0);
             EXPECT_DOUBLE_EQ(rows().SectionDim2(2), 20.0);
             EXPECT_DOUBLE_EQ(sec().SectionDiameter, 36.0);
             // The pole narrows from 24 to 20, so the section is tapered although both width rows
             // hold 36.
             EXPECT_TRUE(sec().b_Tapered);
         }},
        {"type 11 strong-axis AISC", kUS,
         one_section("11", "30\n7\n29000000\n1\n3\nW\nW14X89\n14.5\n14.7\n0.71\n0.44\n26.1\n904\n"),
         [] {
             expect_rows(30.0, 14.5);
             // The AISC names and dimensions are followed by one area and one inertia, which serve
             // the top and the bottom row.
             expect_stiffness_rows(904.0, 26.1, 29000000.0);
             EXPECT_EQ(sec().AISC_Section_Type, "W");
         }},
        {"type 11 weak-axis AISC pipe: diameter and wall thickness, width the diameter", kUS,
         one_section("11", "30\n8\n29000000\n12\n7\nPipe\nPipe12STD\n12.75\n0.375\n14.6\n279\n"),
         [] {
             expect_rows(30.0, 12.75);
             // As in the type 3 core, subtype 12 means a pipe, so only two dimensions are read.
             // The wall thickness goes to the depth fields.
             EXPECT_DOUBLE_EQ(sec().SectionDepthBottom, 0.375);
             expect_stiffness_rows(279.0, 14.6, 29000000.0);
         }},
        {"type 12 H section: two shear capacities, one plastic moment for top and bottom", kUS,
         one_section("12", "30\n50000\n0\n4\n29000000\n3000000\n10\n9.7\n0.56\n0.55\n15.5\n271\n"),
         [] {
             const auto& s = sec();
             expect_rows(30.0, 10.0);
             EXPECT_DOUBLE_EQ(s.ShearCapacityTop, 50000.0);
             EXPECT_FALSE(s.b_Shear_Capacity_Given);  // the bottom capacity decides
             EXPECT_DOUBLE_EQ(s.PlasticMomentTop, 3000000.0);
             // The H shape reads a single plastic moment, and the bottom value is a copy of it.
             // The circular case below reads two.
             EXPECT_DOUBLE_EQ(s.PlasticMomentBottom, 3000000.0);
             EXPECT_DOUBLE_EQ(s.XSectionTop, 0.0);
             EXPECT_DOUBLE_EQ(s.XSectionBottom, 30.0);
         }},
        {"type 12 circular: two plastic moments", kUS,
         one_section("12", "30\n0\n40000\n2\n3000000\n5000000\n4000000\n24\n24\n452\n452\n16286\n16286\n"),
         [] {
             // The capacities are 0 at the top and 40000 at the bottom, the reverse of the case
             // before, and the flag is now true.
             EXPECT_TRUE(sec().b_Shear_Capacity_Given);
             EXPECT_DOUBLE_EQ(sec().PlasticMomentTop, 5000000.0);
             EXPECT_DOUBLE_EQ(sec().PlasticMomentBottom, 4000000.0);
             expect_rows(30.0, 24.0);
         }},
        {"type 13 moment-EI curves: curvature derived", kUS,
         one_section("13", "30\n0\n24\n2\n0\n2\n1000000\n2.0e10\n2000000\n1.0e10\n100000\n1\n500000\n1.0e10\n"),
         [] {
             const auto& s = sec();
             expect_rows(30.0, 24.0);
             EXPECT_EQ(s.i_Section_Type, 13);
             // Type 13 gives pairs of moment and bending stiffness, type -13 pairs of moment and
             // curvature. Later code can tell them apart only by these two flags, since both are
             // stored as 13.
             EXPECT_TRUE(s.b_MEI_vs_EI);
             EXPECT_FALSE(s.b_MEI_vs_Curvature);
             EXPECT_EQ(s.i_Num_MEI_Thrusts, 2);
             EXPECT_EQ(s.i_Num_MEI_Points(1), 2);
             EXPECT_DOUBLE_EQ(s.InputThrust(2), 100000.0);
             // Curvature is moment divided by stiffness: 2000000 / 1.0e10 = 0.0002. The first
             // index is the point and the second the thrust, so (2, 1) is the second point of the
             // first curve.
             EXPECT_DOUBLE_EQ(s.InputCurvature(2, 1), 2000000.0 / 1.0e10);
             EXPECT_DOUBLE_EQ(s.InputEI(1, 2), 1.0e10);
         }},
        {"type -13 moment-curvature curves: stored as 13, EI derived", kUS,
         one_section("-13", "30\n0\n24\n1\n0\n1\n1000000\n0.0001\n"),
         [] {
             const auto& s = sec();
             EXPECT_EQ(s.i_Section_Type, 13);
             EXPECT_FALSE(s.b_MEI_vs_EI);
             EXPECT_TRUE(s.b_MEI_vs_Curvature);
             // The reverse derivation: 1000000 / 0.0001 gives a stiffness of 1.0e10.
             EXPECT_DOUBLE_EQ(s.InputEI(1, 1), 1000000.0 / 0.0001);
         }},
        {"type 15 strong-axis H-pile", kUS, one_section("15", "50\n0\n10\n10\n0.5\n0.5\n50000\n29000000\n"),
         [] {
             expect_rows(50.0, 10.0);
             // With bf = d = 10 and both thicknesses 0.5 the web is 9 high. A = 2 (10)(0.5) + 0.5
             // (9) = 14.5 and I = (10 x 1000 - 9.5 x 729)/12 = 256.21.
             expect_stiffness_rows(256.20833333333337, 14.5, 29000000.0);
         }},
        {"type 16 weak-axis H-pile: p-y width is still bf", kUS,
         one_section("16", "50\n0\n10\n12\n0.5\n0.5\n50000\n29000000\n"),
         [] {
             // The depth is 12 here, so a width of 10 can only be the flange width. The weak-axis
             // H shape of type 11 takes the depth instead, so the two types must not share this
             // rule.
             expect_rows(50.0, 10.0);
             // hw = 11: I = 2 (0.5) 10^3/12 + 11 (0.5)^3/12, A = 2 (10)(0.5) + 0.5 (11)
             expect_stiffness_rows(2 * 0.5 * 1000.0 / 12.0 + 11 * 0.125 / 12.0, 15.5, 29000000.0);
         }},
        {"type 16 weak-axis H-pile with bf = d = 10", kUS,
         one_section("16", "50\n0\n10\n10\n0.5\n0.5\n50000\n29000000\n"),
         [] { EXPECT_DOUBLE_EQ(rows().SectionInertia(1), 83.42708333333333); }},
        {"type 17 AISC pipe: D and t instead of flange dimensions, width D", kUS,
         one_section("17", "50\n0\n12\n7\nPipe\nPipe12XS\n12.75\n0.5\n19.2\n362\n57.4\n35000\n29000000\n"),
         [] {
             const auto& s = sec();
             expect_rows(50.0, 12.75);
             // Area and inertia are taken from the input lines and not computed from D and t as
             // they are for type 4.
             expect_stiffness_rows(362.0, 19.2, 29000000.0);
             EXPECT_TRUE(s.b_Steel_Pipe);
             EXPECT_DOUBLE_EQ(s.PlasticModulusZ, 57.4);
             EXPECT_EQ(s.AISC_Section_Name, "Pipe12XS");
         }},
        {"type 18 AISC wide flange: width bf", kUS,
         one_section("18", "50\n0\n1\n3\nW\nW14X89\n14.5\n14.7\n0.71\n0.44\n26.1\n304\n75.6\n50000\n29000000\n"),
         [] {
             expect_rows(50.0, 14.5);
             expect_stiffness_rows(304.0, 26.1, 29000000.0);
             // The case sets this flag to true before the read, as if a pipe had been there
             // earlier. A wide flange must reset it.
             EXPECT_FALSE(sec().b_Steel_Pipe);
         },
         [] { model().sections(1).b_Steel_Pipe = true; }},
        {"type 17 in SI: areas, inertias and plastic moduli by their own factors", kSI,
         one_section("17", "15\n0\n1\n3\nW\nW360X134\n369\n356\n18\n11.2\n17100\n415000000\n2330000\n345000\n200000000\n"),
         [] {
             const auto& s = sec();
             expect_rows(15.0, 0.369);
             expect_stiffness_rows(415000000.0 / 1.0e12, 17100.0 / 1.0e6, 200000000.0);
             // A plastic modulus is a volume, so its factor is 1.0e9: 2330000 mm³ becomes 0.00233
             // m³.
             EXPECT_DOUBLE_EQ(s.PlasticModulusZ, 2330000.0 / 1.0e9);
             EXPECT_DOUBLE_EQ(s.FlangeThickness, 0.018);
         }},
    };
}

TEST(ReadSections, EverySectionTypeReadsItsLinesIntoTheState) {
    for (const RoundTrip& c : round_trips()) {
        SCOPED_TRACE(c.name);
        std::string next;
        // ASSERT because the checks of a case mean little after a failed read; it also ends the
        // loop over the remaining cases.
        ASSERT_EQ(read_fragment(c.input, c.units, &next, c.prepare), 0) << report().contents();
        // Shows that the section took exactly its own lines. One line too many or too few leaves
        // something other than NEXT here, even if all the stored values are right.
        EXPECT_EQ(next, "NEXT");
        c.check();
    }
}

TEST(ReadSections, SectionsStackFromThePileHead) {
    // A steel pipe 10.1 long lies above an elastic-plastic circular section 20.3 long. The lengths
    // have no exact binary form, so the order of additions and subtractions shows in the last
    // digits.
    const std::string input = "2\n1\n4\n10.1\n0\n12\n0.5\n36000\n29000000\n"
                              "2\n12\n20.3\n0\n0\n2\n29000000\n100\n100\n12\n12\n113\n113\n1018\n1018\nNEXT\n";
    std::string next;
    ASSERT_EQ(read_fragment(input, kUS, &next), 0);
    EXPECT_EQ(next, "NEXT");
    const auto& t = rows();
    EXPECT_EQ(t.i_Number_of_Section_Points, 4);
    EXPECT_DOUBLE_EQ(model().pile.PileLength, 10.1 + 20.3);
    EXPECT_EQ(t.XSectionDepth(2), 10.1);
    // the top of a section is the running length less its own length
    EXPECT_EQ(t.XSectionDepth(3), (10.1 + 20.3) - 20.3);
    EXPECT_EQ(t.XSectionDepth(4), 10.1 + 20.3);
    EXPECT_EQ(sec(2).XSectionTop, t.XSectionDepth(3));
    EXPECT_EQ(sec(2).XSectionBottom, t.XSectionDepth(4));
    // Section k uses rows 2k - 1 and 2k, so row 3 is the top of the second section.
    EXPECT_DOUBLE_EQ(t.SectionWidth(3), 12.0);
    EXPECT_EQ(model().counters.i_Section, 3);
    // The general progress line and the one for the section type must follow each other directly,
    // and both must carry the section number.
    EXPECT_NE(msg().contents().find("Reading section properties for Section 2\n"
                                    "Reading elastic-plastic section properties for Section 2\n"),
              std::string::npos);
}

// A count of 0 is valid input. Only the count line is consumed, and length and row count are 0.
TEST(ReadSections, NoSectionsLeavesAnEmptyPile) {
    std::string next;
    ASSERT_EQ(read_fragment("0\nNEXT\n", kUS, &next), 0);
    EXPECT_EQ(next, "NEXT");
    EXPECT_EQ(model().pile.i_Number_of_Sections, 0);
    EXPECT_EQ(model().pile.PileLength, 0.0);
    EXPECT_EQ(rows().i_Number_of_Section_Points, 0);
}

// ---------------------------------------------------------------- errors

struct ErrorCase {
    const char* name;
    std::string input;
    int status;
    std::string report_text;  // must appear in the report
    // Cases in US units leave this out.
    int units = kUS;
};

// Expected text of a numbered input error. The heading is written with its asterisks, but newlines
// in front of it are not part of the block, because the tests search for the text inside the
// report.
std::string error_block(int n, const std::string& problem, const std::string& solution) {
    return "**** Input Data Error No. " + std::to_string(n) + " ****\n\nProblem:  " + problem + "\nSolution: " +
           solution + "\n\n";
}

// The heading is a parameter, and the problem and solution texts have to bring their own labels,
// unlike in error_block.
std::string runtime_block(const std::string& heading, const std::string& problem, const std::string& solution) {
    return heading + "\n\n" + problem + "\n" + solution + "\n\n";
}

std::string line_block(const std::string& line) {
    // The quoted line is filled with blanks to 256 characters, for example 12 characters and 244
    // blanks for "Use my curve". The subtraction is unsigned, so the line must not be longer than
    // 256.
    return "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" + line +
           std::string(256 - line.size(), ' ') + "\n\n\n";
}

// The lines up to the bar modulus. A case goes on with bundles, bars per bundle, size code,
// diameter, area, cover and cage offset.
const std::string kCircleHead = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n";

// Input errors return 100 plus their number and layout errors 200 plus theirs: 33 gives 133, 43
// gives 243. Some inputs end right after the bad value, so a reader that went on would run out of
// lines and report a different error.
std::vector<ErrorCase> error_cases() {
    return {
        {"section numbered 3 in second place",
         "2\n1\n4\n10\n0\n12\n0.5\n36000\n29000000\n3\n4\n10\n0\n12\n0.5\n36000\n29000000\n", 199,
         "SECTION DATA OUT-OF-ORDER\n\nExpecting section number 2, but section number 3 was found\n\n\n"
         "***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\n\n"},
        {"micropile", one_section("14", "10\n0\n"), 133,
         error_block(33, "Invalid section type code 14.", "Correct the section type code in the input data.")},
        {"type code above 18", one_section("19", "10\n0\n"), 133, "Invalid section type code 19."},
        {"negative type code other than -13", one_section("-1", "10\n0\n"), 133, "Invalid section type code -1."},
        {"more than 300 bars in a circle", one_section("1", "50\n0\n36\n" + kConcrete + kCircleHead +
                                                                "101\n3\n0\n1\n0.79\n3\n0\n"),
         132, error_block(32, "Number of bars is 303, more than the limit of 300.",
                          "Reduce the number of bars in the input data.")},
        {"more than 300 bars in a rectangle",
         one_section("0", "30\n0\n200\n200\n" + kConcrete +
                              "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n60000\n29000000\n"
                              "196\n2\n50\n50\n0\n1\n0.79\n2\n0\n"),
         132, "Number of bars is 392, more than the limit of 300."},
        {"more than 300 bars one by one",
         one_section("1", "50\n0\n36\n" + kConcrete +
                              "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29000000\n"
                              "301\n"),
         132, "Number of bars is 301, more than the limit of 300."},
        {"more than 100 concrete curve points",
         one_section("1", "50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
                          "Input stress-strain curve for concrete\n101\n"),
         132, "Number of points in concrete stress-strain curve is 101, more than the limit of 100."},
        {"strand type outside the table",
         one_section("5", "40\n0\n24\n" + kConcrete + "Autoposition strands\n6\n0\n8\n100000\n0.2\n3\n0\n"), 133,
         error_block(33, "Invalid strand type code 6.", "Correct the strand type code in the input data.")},
        {"strand size beyond the type's table",
         one_section("5", "40\n0\n24\n" + kConcrete + "Autoposition strands\n2\n5\n8\n100000\n0.2\n3\n0\n"), 133,
         "Invalid strand size code 5."},
        {"negative strand size",
         one_section("5", "40\n0\n24\n" + kConcrete + "Autoposition strands\n1\n-1\n8\n100000\n0.2\n3\n0\n"), 133,
         "Invalid strand size code -1."},
        {"manual strand size beyond the type's table",
         one_section("5", "40\n0\n24\n" + kConcrete + "Manually-positioned strands\n3\n2\n100000\n0.2\n1 0 3 0\n2 6 -3 0\n"),
         133, "Invalid strand size code 6."},
        {"manual strand type outside the table",
         one_section("5", "40\n0\n24\n" + kConcrete + "Manually-positioned strands\n-1\n2\n"), 133,
         "Invalid strand type code -1."},
        {"more than 300 strands",
         one_section("5", "40\n0\n24\n" + kConcrete + "Autoposition strands\n1\n3\n301\n100000\n0.2\n3\n0\n"), 132,
         "Number of strands is 301, more than the limit of 300."},
        {"strand layout code outside 0..2",
         one_section("7", "40\n0\n14\n0.75\n" + kConcrete + "Autoposition strands\n1\n3\n8\n100000\n0.2\n2\n3\n"), 133,
         "Invalid strand layout code 3."},
        {"strands out of order", one_section("5", "40\n0\n24\n" + kConcrete +
                                                      "Manually-positioned strands\n1\n3\n1\n0.2\n1 3 3 0\n2 3 -3 0\n4 3 0 3\n"),
         195, "INPUT ERROR - Input lines out-of-order for strand no. 3\n"},
        {"unrecognised strand option", one_section("5", "40\n0\n24\n" + kConcrete + "Autoposition strand\n"), 195,
         "INPUT ERROR - Unrecognized input for strand no. 1\n\n"},
        {"elastic shape outside 1..8", one_section("11", "30\n9\n"), 133, "Invalid elastic shape code 9."},
        {"more than 100 input bending curves", one_section("13", "30\n0\n24\n101\n"), 132,
         "Number of bending stiffness curves is 101, more than the limit of 100."},
        {"more than 150 points in an input bending curve", one_section("13", "30\n0\n24\n1\n0\n151\n"), 132,
         "Number of points in bending stiffness curve is 151, more than the limit of 150."},
        {"unrecognised tensile strength option",
         one_section("1", "50\n0\n36\n4000\n0.75\nUse default tensile strength\n"), 199,
         "\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n" +
             line_block("Use default tensile strength")},
        {"concrete curve lines out of sequence",
         one_section("1", "50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
                          "Input stress-strain curve for concrete\n3\n1 0.001 2000\n2 0.002 3000\n4 0.003 4000\n"),
         199,
         "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
         "Expecting line no. 3 but line no. 4 was read\n\n\n" +
             line_block("Input stress-strain curve for concrete")},
        {"unrecognised stress-strain option",
         one_section("1", "50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nUse my curve\n"), 199,
         "\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" + line_block("Use my curve")},
        {"unrecognised rebar continuation", one_section("1", "50\n0\n36\n" + kConcrete + "Rebar as above\n"), 195,
         "\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n"},
        {"unrecognised rebar layout",
         one_section("1", "50\n0\n36\n" + kConcrete + "Rebar Arrangement Not Same As Section Above\nRebar in spiral\n"),
         199, line_block("Rebar in spiral")},
        {"unrecognised confinement option",
         one_section("1", "50\n0\n36\n" + kConcrete + kNoRebar + "Partly confined\n"), 195,
         "\nINPUT ERROR - Unrecognized command for confined option\n"},
        {"bars per bundle 0: the layout check raises its own error",
         one_section("1", "50\n0\n36\n" + kConcrete + kCircleHead + "8\n0\n0\n1\n0.79\n3\n0\n"), 243,
         runtime_block("**** Runtime Error No. 43 ****",
                       "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                       "Solution: Correct pile geometry data.")},
        {"bar larger than the pile stops the section at the layout",
         one_section("1", "50\n0\n36\n" + kConcrete + kCircleHead + "8\n1\n0\n40\n0.79\n3\n0\n"), 239,
         "**** Runtime Error No. 39 ****"},
        {"rectangle bundle count differing from the perimeter positions",
         one_section("0", "30\n0\n24\n18\n" + kConcrete +
                              "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
                              "60000\n29000000\n8\n1\n4\n3\n0\n1\n0.79\n2\n0\nUnconfined Section\n"),
         242, "Problem:  Number of bar bundles differs from the number of bar positions on the perimeter."},
        {"unreadable section length", one_section("4", "ten\n"), 134, "Unable to read section length"},
    };
}

TEST(ReadSections, BadInputStopsWithItsErrorBlockAndStatus) {
    for (const ErrorCase& c : error_cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read_fragment(c.input, c.units), c.status);
        // A search and not a comparison, because the report also holds lines before and after the
        // block. The text separates the many cases that share a status, such as 132 or 133.
        EXPECT_NE(report().contents().find(c.report_text), std::string::npos) << report().contents();
    }
}

TEST(ReadSections, MoreThanTwentySectionsStopBeforeAnySectionIsRead) {
    std::string next;
    // Each section needs two points, so 21 sections ask for 42 and exceed the 40 that are allowed.
    // Twenty sections are the most that can pass.
    EXPECT_EQ(read_fragment("21\n1\n4\n", kUS, &next), 117);
    // Only the count line has been consumed; the number of the first section is still unread.
    EXPECT_EQ(next, "1");
    const std::string block =
        "\n\n**** Input Data Error No. 17 ****\n\n"
        "The number of points to define the pile properties is 2 to 40, not the input value of 42\n\n";
    // The message file holds this block alone, while the report begins with it and then adds the
    // closing lines.
    EXPECT_EQ(msg().contents(), block);
    EXPECT_EQ(report().contents().substr(0, block.size()), block);
    EXPECT_NE(report().contents().find("input error number INP00017"), std::string::npos);
    // The refused count must not be stored, or later code could loop over sections that were never
    // read.
    EXPECT_EQ(model().pile.i_Number_of_Sections, 0);

    // A count so negative that twice it is no integer: the same block, with 2N in full
    EXPECT_EQ(read_fragment("-1500000000\n1\n", kUS, &next), 117);
    EXPECT_EQ(next, "1");
    EXPECT_NE(msg().contents().find("not the input value of -3000000000\n"), std::string::npos) << msg().contents();
    EXPECT_EQ(rows().i_Number_of_Section_Points, 0);
}

TEST(ReadSections, LayoutErrorsThatLetTheBarsBePlacedStillStopTheRun) {
    // Zero cover: error 41 is raised, the bars are placed and offset, and the
    // section reader returns before the confinement lines.
    std::string next;
    // The last two numbers of the rebar block are the cover, 0, and the cage offset, 2.
    const std::string input =
        one_section("1", "50\n0\n36\n" + kConcrete + kCircleHead + "4\n1\n0\n1\n0.79\n0\n2\nUnconfined Section\n");
    EXPECT_EQ(read_fragment(input, kUS, &next), 241);
    // The confinement line is still unread, which shows that the error raised by the layout stops
    // the section at that point.
    EXPECT_EQ(next, "Unconfined Section");
    EXPECT_DOUBLE_EQ(sec().BarX(1), 17.5);  // R = (36 - 1)/2 - 0
    // The first bar lies on the x axis, so its y is the cage offset alone. The value 2 shows that
    // the offset was applied in spite of the error.
    EXPECT_DOUBLE_EQ(sec().BarY(1), 2.0);
}

TEST(ReadSections, ConcreteErrorsQuoteTheLineInTheMessageFileToo) {
    // The status is not looked at here, since the table of error cases covers it. This test is
    // about which file receives which part of the text.
    read_fragment(one_section("1", "50\n0\n36\n4000\n0.75\nUse default tensile strength\n"), kUS);
    EXPECT_EQ(msg().contents().find("INPUT ERROR"), std::string::npos);  // the tensile option message is report-only
    // The quoted line goes to the message file even though the heading for the same error does
    // not.
    EXPECT_NE(msg().contents().find(line_block("Use default tensile strength")), std::string::npos);
    read_fragment(one_section("1", "50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nUse my curve\n"), kUS);
    // For the stress-strain option heading and quoted line both go to the message file, one
    // directly after the other. The two errors thus differ in where their heading is written.
    EXPECT_NE(msg().contents().find("\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" +
                                    line_block("Use my curve")),
              std::string::npos);
}

}  // namespace
}  // namespace qorel
