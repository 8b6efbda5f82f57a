// Section values that a later computation divides by (or takes a root of) are
// refused while the section is read, with a block that names the section and
// the value as it was given; values that nothing divides by stay legal and the
// pile is analysed. The stiffness matrix from a zero input displacement and a
// pile without any axial thrust level end in their own input errors.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "support/run_fixture.hpp"

namespace qorel {
namespace {

using Values = std::map<std::string, std::string>;

// `text` with every "{name}" replaced by its value: the row's own values first,
// then the defaults of the section.
std::string fill(std::string text, const Values& row, const Values& defaults) {
    for (const Values* v : {&row, &defaults}) {
        for (const auto& [name, value] : *v) {
            const std::string key = "{" + name + "}";
            for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
                text.replace(at, key.size(), value);
        }
    }
    return text;
}

const std::string kConcrete =
    "{fc}\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
const std::string kBarCircle =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n{fy}\n{Es}\n12\n1\n0\n{db}\n{Ab}\n3.0\n{offset}\n";

// One pile section per kind, each value a placeholder with a sound default.
const std::map<std::string, std::string> kSections = {
    {"rectangular concrete",
     "0\n{L}\n0.0\n{d}\n{b}\n" + kConcrete +
         "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n{fy}\n{Es}\n8\n1\n3\n3\n0\n{db}\n{Ab}\n"
         "3.0\n0.0\nUnconfined Section\n"},
    {"confined drilled shaft",
     "1\n{L}\n0.0\n{D}\n" + kConcrete + kBarCircle +
         "Confined Section\n2\n0\n1\n{fyh}\n{dh}\n{Ah}\n{sh}\nNo strain hardening\n"},
    {"drilled shaft, bars by hand",
     "1\n{L}\n0.0\n36.0\n" + kConcrete +
         "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n{fy}\n{Es}\n4\n"
         "1, 0, {db}, {Ab}, 12.0, 0.0\n2, 0, 1.128, 1.0, 0.0, 12.0\n3, 0, 1.128, 1.0, -12.0, 0.0\n"
         "4, 0, 1.128, 1.0, 0.0, -12.0\nUnconfined Section\n"},
    {"cased shaft", "2\n{L}\n0.0\n{D}\n{t}\n{Fy}\n{E}\n" + kConcrete + kBarCircle},
    {"cased shaft with a pipe core",
     "3\n{L}\n0.0\n36.0\n0.5\n36000.0\n29000000.0\nSteel Pipe Section Core\n12.0\n0.5\n{cFy}\n{cE}\n"
     "Core filled with concrete\n" +
         kConcrete + kBarCircle},
    {"steel pipe", "4\n{L}\n0.0\n{D}\n{t}\n{Fy}\n{E}\n"},
    {"round prestressed with a void",
     "6\n{L}\n0.0\n{D}\n{void}\n" + kConcrete + "Autoposition strands\n1\n{size}\n12\n347000.0\n0.2\n3.0\n0\n"},
    {"square prestressed",
     "7\n{L}\n0.0\n{w}\n{chamfer}\n" + kConcrete + "Autoposition strands\n1\n3\n12\n347000.0\n0.2\n3.0\n1\n"},
    {"elastic pipe", "11\n{L}\n3\n{E}\n{D}\n24.0\n0.5\n0.5\n{A}\n36.91\n{I}\n{Ib}\n"},
    {"elastic-plastic pipe",
     "12\n{L}\n0.0\n0.0\n3\n{E}\n1.2e7\n1.2e7\n{D}\n24.0\n0.5\n0.5\n36.91\n36.91\n{I}\n2549.3\n"},
    {"input bending curves", "13\n{L}\n0.0\n{D}\n1\n0.0\n3\n0.0\n7.4e10\n4.0e6\n7.4e10\n8.0e6\n5.0e10\n"},
    {"strong-axis H-pile", "15\n{L}\n0.0\n{bf}\n{d}\n{tf}\n{tw}\n{Fy}\n{E}\n"},
    {"strong-axis AISC section",
     "17\n{L}\n0.0\n1\n0\nW\nW14X89\n{bf}\n14.7\n0.615\n0.615\n26.1\n{I}\n163.0\n{Fy}\n{E}\n"},
};

const Values kDefaults = {
    {"L", "40.0"},    {"D", "24.0"},         {"d", "24.0"},    {"b", "18.0"},       {"w", "18.0"},
    {"fc", "5000.0"}, {"fy", "60000.0"},     {"Es", "29000000.0"}, {"db", "1.0"},  {"Ab", "0.79"},
    {"offset", "0.0"}, {"fyh", "60000.0"},   {"dh", "0.5"},    {"Ah", "0.2"},       {"sh", "4.0"},
    {"t", "0.5"},     {"Fy", "36000.0"},     {"E", "29000000.0"}, {"cFy", "36000.0"}, {"cE", "29000000.0"},
    {"void", "8.0"},  {"size", "3"},         {"chamfer", "1.0"}, {"A", "36.91"},     {"I", "2549.3"},
    {"Ib", "2549.3"}, {"bf", "14.585"},      {"tf", "0.615"},  {"tw", "0.615"},
};

// A lateral run of one section in soft clay under one head shear, without axial load.
std::string pile_input(const std::string& section, const Values& row, const std::string& extra_options = "",
                       const std::string& extra_sections = "") {
    return "QORELP10\nTITLE\nsection values\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n" +
           extra_options +
           "NumberPileIncrements\n80\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n0.0001\n"
           "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n" +
           fill(kSections.at(section), row, kDefaults) +
           "SOIL LAYERS\n1\n1, 0.0, 60.0\n50.0, 400.0, 0.02\n50.0, 1000.0, 0.01\nLOADING\n1\n1, 1, 10000.0, 0.0, 0.0, 0\n" +
           extra_sections + "END\n";
}

std::string refused(const std::string& what, const std::string& value) {
    return "Problem:  Section 1 has a " + what + " of " + value + ", which must be greater than zero.\n";
}

struct Row {
    const char* section;    // the kind of section (a key of kSections)
    Values values;          // the values that differ from the defaults
    int value;              // what ZUV returns: 143 refused, <= 0 analysed
    std::string problem;    // the Problem line of the block ("" when analysed)
};

TEST(SectionValues, RefusedWhileReadingOrAnalysed) {
    const Row rows[] = {
        // Section length: the stiffness and width are interpolated over it.
        {"elastic pipe", {{"L", "0.0"}}, 143, refused("section length", "0.0 ft")},
        {"confined drilled shaft", {{"L", "-10.0"}}, 143, refused("section length", "-10.0 ft")},
        // was refused only in the section analysis (Input Data Error No. 39)
        {"elastic-plastic pipe", {{"L", "0.0"}}, 143, refused("section length", "0.0 ft")},
        // Outside dimensions: p-y width, slice height, room of the bar layout.
        // A shaft of no diameter stopped at the bar layout (Runtime Error No. 39).
        {"confined drilled shaft", {{"D", "0.0"}}, 143, refused("section diameter", "0.0 in")},
        {"rectangular concrete", {{"d", "0.0"}}, 143, refused("section depth", "0.0 in")},
        {"rectangular concrete", {{"b", "-18.0"}}, 143, refused("section width", "-18.0 in")},
        {"cased shaft", {{"D", "0.0"}}, 143, refused("casing diameter", "0.0 in")},
        {"steel pipe", {{"D", "0.0"}}, 143, refused("pipe diameter", "0.0 in")},
        {"round prestressed with a void", {{"D", "0.0"}}, 143, refused("section diameter", "0.0 in")},
        {"square prestressed", {{"w", "0.0"}}, 143, refused("section width", "0.0 in")},
        {"elastic pipe", {{"D", "0.0"}}, 143, refused("diameter at the top", "0.0 in")},
        {"elastic-plastic pipe", {{"D", "-24.0"}}, 143, refused("diameter at the top", "-24.0 in")},
        {"input bending curves", {{"D", "0.0"}}, 143, refused("section diameter", "0.0 in")},
        {"strong-axis H-pile", {{"bf", "0.0"}}, 143, refused("flange width", "0.0 in")},
        {"strong-axis H-pile", {{"d", "0.0"}}, 143, refused("section depth", "0.0 in")},
        {"strong-axis AISC section", {{"bf", "0.0"}}, 143, refused("flange width", "0.0 in")},
        // A steel pipe without a wall has no stiffness.
        {"steel pipe", {{"t", "0.0"}}, 143, refused("wall thickness", "0.0 in")},
        // f'c: the concrete modulus is its square root (-4000 psi stopped at the
        // axial capacity check, Runtime Error No. 24).
        {"confined drilled shaft", {{"fc", "-4000.0"}}, 143, refused("concrete strength f'c", "-4000.0 psi")},
        {"rectangular concrete", {{"fc", "0.0"}}, 143, refused("concrete strength f'c", "0.0 psi")},
        {"square prestressed", {{"fc", "0.0"}}, 143, refused("concrete strength f'c", "0.0 psi")},
        // Yield stresses and moduli of bars, casings, cores and steel piles.
        {"confined drilled shaft", {{"fy", "0.0"}}, 143, refused("rebar yield stress", "0.0 psi")},
        {"confined drilled shaft", {{"Es", "0.0"}}, 143, refused("rebar modulus", "0.0 psi")},
        {"drilled shaft, bars by hand", {{"fy", "-60000.0"}}, 143, refused("rebar yield stress", "-60000.0 psi")},
        {"cased shaft", {{"Fy", "0.0"}}, 143, refused("casing yield stress", "0.0 psi")},
        {"cased shaft", {{"E", "0.0"}}, 143, refused("casing modulus", "0.0 psi")},
        {"cased shaft with a pipe core", {{"cFy", "0.0"}}, 143, refused("core yield stress", "0.0 psi")},
        {"cased shaft with a pipe core", {{"cE", "0.0"}}, 143, refused("core modulus", "0.0 psi")},
        {"steel pipe", {{"Fy", "0.0"}}, 143, refused("steel yield stress", "0.0 psi")},
        {"strong-axis H-pile", {{"E", "0.0"}}, 143, refused("steel modulus", "0.0 psi")},
        {"strong-axis AISC section", {{"Fy", "0.0"}}, 143, refused("steel yield stress", "0.0 psi")},
        {"elastic pipe", {{"E", "0.0"}}, 143, refused("modulus of elasticity", "0.0 psi")},
        {"elastic-plastic pipe", {{"E", "-29000000.0"}}, 143, refused("modulus of elasticity", "-29000000.0 psi")},
        // Bar and strand sizes.
        {"confined drilled shaft", {{"db", "0.0"}}, 143, refused("bar diameter", "0.0 in")},
        {"confined drilled shaft", {{"Ab", "0.0"}}, 143, refused("bar area", "0.0 in2")},
        {"drilled shaft, bars by hand", {{"db", "0.0"}}, 143, refused("bar diameter", "0.0 in")},
        {"drilled shaft, bars by hand", {{"Ab", "-1.0"}}, 143, refused("bar area", "-1.0 in2")},
        {"round prestressed with a void", {{"size", "9"}}, 133, "Problem:  Invalid strand size code 9.\n"},
        // Transverse steel of a confined section: its volumetric ratio divides
        // by the spacing and the bar size.
        {"confined drilled shaft", {{"sh", "0.0"}}, 143, refused("transverse bar spacing", "0.0 in")},
        {"confined drilled shaft", {{"dh", "0.0"}}, 143, refused("transverse bar diameter", "0.0 in")},
        {"confined drilled shaft", {{"Ah", "0.0"}}, 143, refused("transverse bar area", "0.0 in2")},
        {"confined drilled shaft", {{"fyh", "0.0"}}, 143, refused("transverse yield stress", "0.0 psi")},
        // Moments of inertia, given or made of the dimensions.
        {"elastic pipe", {{"I", "0.0"}}, 143, refused("moment of inertia at the top", "0.0 in4")},
        {"elastic pipe", {{"Ib", "-2549.3"}}, 143, refused("moment of inertia at the bottom", "-2549.3 in4")},
        {"elastic-plastic pipe", {{"I", "0.0"}}, 143, refused("moment of inertia at the top", "0.0 in4")},
        {"strong-axis AISC section", {{"I", "0.0"}}, 143, refused("moment of inertia", "0.0 in4")},
        {"strong-axis H-pile", {{"tf", "0.0"}, {"tw", "0.0"}}, 143,
         refused("moment of inertia (from the flanges and the web)", "0.0 in4")},
        // Zeros that nothing divides by stay legal and the pile is analysed.
        {"square prestressed", {{"chamfer", "0.0"}}, 0, ""},
        {"confined drilled shaft", {{"offset", "0.0"}}, 0, ""},
        {"elastic pipe", {{"A", "0.0"}}, 0, ""},
        {"steel pipe", {}, 0, ""},
        {"strong-axis H-pile", {{"tw", "0.0"}}, 0, ""},
        {"cased shaft", {{"t", "0.0"}}, 0, ""},
        {"round prestressed with a void", {{"void", "0.0"}}, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.section) + ": " + (r.values.empty() ? "" : r.values.begin()->first + " = " + r.values.begin()->second));
        const auto run = testing::run_input(pile_input(r.section, r.values));
        if (r.value > 0) {
            EXPECT_EQ(run.value, r.value) << run.messages;
            // The block in both files, and nothing computed: no section
            // chapter, no load case.
            EXPECT_NE(run.messages.find(r.problem), std::string::npos) << r.problem << run.messages;
            EXPECT_NE(run.report.find(r.problem), std::string::npos) << r.problem;
            EXPECT_EQ(run.messages.find("Output of input data begun"), std::string::npos);
            EXPECT_EQ(run.messages.find("Computing lateral response"), std::string::npos);
        } else {
            EXPECT_LE(run.value, 0) << run.messages;
            EXPECT_NE(run.value, -500);
            EXPECT_EQ(run.messages.find("Error"), std::string::npos) << run.messages;
            EXPECT_EQ(run.report.find("Not-a-Number"), std::string::npos);
        }
    }
}

// SI dimensions are quoted in the millimetres they were given in.
TEST(SectionValues, SiValueQuotedAsGiven) {
    const std::string input =
        "QORELP10\nTITLE\nSI pipe\n\n\n\n\nOPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n80\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n0.25\nEND OPTIONS\nSECTIONS\n1\n1\n4\n12.0\n0.0\n"
        "610.0\n-12.7\n248000.0\n200000000.0\nEND\n";
    const auto run = testing::run_input(input);
    EXPECT_EQ(run.value, 143);
    EXPECT_NE(run.messages.find("\n\n**** Input Data Error No. 43 ****\n\n" + refused("wall thickness", "-12.7 mm") +
                                "Solution: Correct the properties of section 1 in the input data.\n\n"),
              std::string::npos)
        << run.messages;
}

// The stiffness terms divide the head reactions by the largest deflection and
// rotation: an input zero is refused at the end of the input.
TEST(SectionValues, StiffnessMatrixDisplacements) {
    struct Case {
        const char* name;
        std::string options;
        std::string sections;
        int value;
        std::string text;  // in the message file
    };
    const std::string k2 = "FOUNDATION STIFFNESS\n2\n3\n1\n";
    const Case cases[] = {
        {"zero deflection", "ComputeKmatrix YES\n", k2 + "0.0\n0.005\n", 144,
         "Problem:  The pile-head stiffness matrix is to be computed from a maximum pile-head deflection (in) of zero.\n"},
        {"zero rotation", "ComputeKmatrix YES\n", k2 + "0.5\n0.0\n", 144,
         "Problem:  The pile-head stiffness matrix is to be computed from a maximum pile-head rotation (radians) of "
         "zero.\n"},
        // only the size matters: the terms are absolute values
        {"negative displacements", "ComputeKmatrix YES\n", k2 + "-0.5\n-0.005\n", 0, "Computing pile-head stiffness"},
        // the control data are read but the matrix is not asked for
        {"zero deflection, no matrix asked", "ComputeKmatrix NO\n", k2 + "0.0\n0.0\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = testing::run_input(pile_input("elastic pipe", {}, c.options, c.sections));
        EXPECT_EQ(run.value, c.value) << run.messages;
        EXPECT_NE(run.messages.find(c.text), std::string::npos) << run.messages;
        EXPECT_EQ(run.report.find("Not-a-Number"), std::string::npos);
        EXPECT_EQ(run.plot.find("NaN"), std::string::npos);
        if (c.value > 0) {
            EXPECT_EQ(run.messages.find("Computing lateral response"), std::string::npos);
        }
    }
}

// A bending-stiffness-only run of one section at the thrusts `thrusts` (a
// thrust section, or nothing).
std::string ei_only_input(const std::string& section, const std::string& extra_options, const std::string& thrusts) {
    return "QORELP10\nTITLE\nthrust levels\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n" + extra_options +
           "NumberPileIncrements\n80\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\n" +
           "PrintSummaryOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n" + fill(kSections.at(section), {}, kDefaults) + thrusts +
           "END\n";
}

// Every section whose bending stiffness is a curve per thrust level needs a
// level (Input Data Error No. 45), in lateral and bending-stiffness-only runs
// alike; an elastic section has one stiffness at every thrust and needs none.
TEST(SectionValues, ThrustLevelsForTheBendingStiffness) {
    const std::string interaction = "ComputeInteraction YES\nACI318\n";
    const std::string lateral_cases =
        "Solution: Use ComputeInteraction NO, so that the thrust levels are taken from the axial loads of the load "
        "cases.\n";
    const std::string no_level = "Problem:  There is no axial thrust level for the bending stiffness of section 1.\n";
    struct Case {
        const char* name;
        std::string input;
        int value;
        std::string text;  // in the message file
    };
    const Case cases[] = {
        // the levels are kept from an earlier call: a fresh process has none
        {"lateral, levels kept, none there", pile_input("steel pipe", {}, interaction), 145, no_level + lateral_cases},
        // the levels come from the load cases, and the one case is taken away
        {"lateral, no load case", pile_input("steel pipe", {}, "", "LOADING\n0\n"), 145,
         no_level + "Solution: Give at least one pile-head load case, whose axial load sets the thrust level.\n"},
        {"lateral elastic-plastic section, no load case", pile_input("elastic-plastic pipe", {}, "", "LOADING\n0\n"),
         145, no_level},
        {"lateral elastic section, levels kept, none there", pile_input("elastic pipe", {}, interaction), 0,
         "The convergence criteria have been met for load case 1"},
        {"lateral elastic section, no load case", pile_input("elastic pipe", {}, "", "LOADING\n0\n"), 0,
         "The analysis ended normally."},
        // bending stiffness only: the levels come from a thrust section
        {"stiffness only, levels kept, none there", ei_only_input("steel pipe", interaction, ""), 145,
         no_level + "Solution: Use ComputeInteraction NO, so that the thrust levels are taken from AXIAL THRUST "
                    "LOADING.\n"},
        {"stiffness only, no thrust", ei_only_input("steel pipe", "", ""), 145,
         no_level + "Solution: Give at least one axial thrust in AXIAL THRUST LOADING.\n"},
        {"stiffness only, one thrust", ei_only_input("steel pipe", "", "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1, 0.1\n"), 0,
         "Completed computing nonlinear bending stiffness of EI only section 1"},
        {"stiffness only, elastic section, no thrust", ei_only_input("elastic pipe", interaction, ""), 0,
         "Completed computing nonlinear bending stiffness of EI only section 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = testing::run_input(c.input);
        EXPECT_EQ(run.value, c.value) << run.messages;
        EXPECT_NE(run.messages.find(c.text), std::string::npos) << run.messages;
        EXPECT_EQ(run.report.find("Not-a-Number"), std::string::npos);
        EXPECT_EQ(run.plot.find("NaN"), std::string::npos);
        if (c.value > 0) {
            EXPECT_NE(run.report.find(c.text), std::string::npos);
            EXPECT_EQ(run.messages.find("Computing lateral response"), std::string::npos);
            EXPECT_EQ(run.messages.find("nonlinear bending stiffness"), std::string::npos);
        }
    }
}

// A pushover of an elastic pile needs no load case and no thrust level: the
// 24-in pipe, 100 ft long, in an elastic subgrade of 100 pci (Es = k b = 2400
// lb/in2) is a long beam on an elastic foundation, beta = (Es / 4 EI)^(1/4) =
// 9.491e-3 /in, whose free head moves 0.05 in under V = y Es / (2 beta).
TEST(SectionValues, PushoverOfAnElasticPileWithoutLoadCase) {
    std::string input = pile_input("elastic pipe", {{"L", "100.0"}}, "ComputePushover YES\n");
    input.replace(input.find("SOIL LAYERS"), input.find("END\n") - input.find("SOIL LAYERS"),
                  "SOIL LAYERS\n1\n16, 0, 100\n60, 100\n60, 100\nLOADING\n0\n"
                  "PILE PUSHOVER ANALYSIS DATA\n0\n2\n1\n0.05\n0\n");
    const auto run = testing::run_input(input);
    ASSERT_EQ(run.value, 0) << run.messages;
    const auto at = run.plot.find("Line 17");
    ASSERT_NE(at, std::string::npos) << run.plot;
    const std::string record = run.plot.substr(run.plot.rfind('\n', at) + 1, 40);
    const double y = std::stod(record.substr(10, 15)), v = std::stod(record.substr(25, 15));
    const double ei = 29.0e6 * 2549.3, es = 100.0 * 24.0;
    const double beta = std::pow(es / (4.0 * ei), 0.25);
    EXPECT_DOUBLE_EQ(y, 0.05);
    // 6321 lbs; the 80 increments (beta h = 0.14) stiffen the head by about 0.5 %
    EXPECT_NEAR(v, y * es / (2.0 * beta), 0.01 * y * es / (2.0 * beta)) << record;
}

// Method 1 takes the largest displacements from load case 1. A case that
// holds the head at zero slope (the usual fixed head) gives the translational
// half of the matrix and a note in place of the rotational half; a case that
// holds it at zero deflection gives the rotational half; a head that neither
// moves nor rotates gives no stiffness table. Nothing is written as a value
// that is not a number: a term not computed is 0 in "Line 15".
TEST(SectionValues, StiffnessFromALoadCaseWithoutDeflectionOrRotation) {
    struct Row {
        const char* name;
        const char* load_case;  // LOADING line of case 1
        bool translation, rotation;  // halves computed
    };
    const Row rows[] = {
        {"deflection 0.5 in, slope 0", "1, 5, 0.5, 0.0, 0.0, 0", true, false},
        {"shear 10 kips, slope 0", "1, 2, 10000.0, 0.0, 0.0, 0", true, false},
        {"deflection 0, slope 0.001", "1, 5, 0.0, 0.001, 0.0, 0", false, true},
        {"no load: neither", "1, 1, 0.0, 0.0, 0.0, 0", false, false},
        {"shear 10 kips, free head: both", "1, 1, 10000.0, 0.0, 0.0, 0", true, true},
    };
    const std::string translation_table = "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)\n";
    const std::string rotation_table = "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)\n";
    const std::string translation_note =
        "\nThe K[2,2] and K[3,2] stiffnesses were not computed: they are based on the\n"
        "pile-head deflection of load case 1, which is zero.\n\n";
    const std::string rotation_note =
        "\nThe K[2,3] and K[3,3] stiffnesses were not computed: they are based on the\n"
        "pile-head rotation of load case 1, which is zero.\n\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string input = pile_input("elastic pipe", {}, "ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n1\n3\n1\n");
        const std::string load = "1, 1, 10000.0, 0.0, 0.0, 0";
        input.replace(input.find(load), load.size(), row.load_case);
        const auto run = testing::run_input(input);
        EXPECT_LE(run.value, 0) << run.messages;
        EXPECT_EQ(run.report.find("Not-a-Number"), std::string::npos);
        EXPECT_EQ(run.plot.find("NaN"), std::string::npos);
        EXPECT_EQ(run.plot.find("nan"), std::string::npos);
        const bool any = row.translation || row.rotation;
        EXPECT_NE(run.plot.find((any ? "    3" : "    0") + std::string(99, ' ') + "Line 14"), std::string::npos) << run.plot;
        EXPECT_EQ(run.report.find("Computed Pile-head Stiffness Matrix Values") != std::string::npos, any);
        if (!any) {
            EXPECT_NE(run.report.find("of load case 1, whose pile-head deflection and rotation are both zero."),
                      std::string::npos);
            continue;
        }
        EXPECT_EQ(run.report.find(translation_table) != std::string::npos, row.translation);
        EXPECT_EQ(run.report.find(translation_note) != std::string::npos, !row.translation) << run.report;
        EXPECT_EQ(run.report.find(rotation_table) != std::string::npos, row.rotation);
        EXPECT_EQ(run.report.find(rotation_note) != std::string::npos, !row.rotation) << run.report;
        EXPECT_EQ(run.messages.find(translation_note) != std::string::npos, !row.translation);
        EXPECT_EQ(run.messages.find(rotation_note) != std::string::npos, !row.rotation);

        // "Line 15": V, M, K22, K23, K32, K33, ytop, theta; a half not computed is 0
        int records = 0;
        for (std::size_t at = run.plot.find("  Line 15:"); at != std::string::npos; at = run.plot.find("  Line 15:", at + 1)) {
            ++records;
            const std::string r = run.plot.substr(at - 120, 120);
            double f[8];
            for (int k = 0; k < 8; ++k) f[k] = std::stod(r.substr(15 * k, 15));
            if (row.translation) {
                EXPECT_GT(f[6], 0.0) << r;
                EXPECT_NEAR(f[2], f[0] / f[6], 1e-6 * f[2]) << r;  // K22 = V / y
                EXPECT_GT(f[4], 0.0) << r;
            } else {
                EXPECT_EQ(f[0], 0.0) << r;
                EXPECT_EQ(f[2], 0.0) << r;
                EXPECT_EQ(f[4], 0.0) << r;
                EXPECT_EQ(f[6], 0.0) << r;
            }
            if (row.rotation) {
                EXPECT_GT(f[7], 0.0) << r;
                EXPECT_NEAR(f[5], f[1] / f[7], 1e-6 * f[5]) << r;  // K33 = M / theta
                EXPECT_GT(f[3], 0.0) << r;
            } else {
                EXPECT_EQ(f[1], 0.0) << r;
                EXPECT_EQ(f[3], 0.0) << r;
                EXPECT_EQ(f[5], 0.0) << r;
                EXPECT_EQ(f[7], 0.0) << r;
            }
        }
        EXPECT_EQ(records, 3);
        // only the cases of the computed halves are solved
        EXPECT_EQ(run.messages.find("Computing pile response for pile-head stiffness matrix case 1\n") != std::string::npos,
                  row.translation);
        EXPECT_EQ(run.messages.find("Computing pile response for pile-head stiffness matrix case 4\n") != std::string::npos,
                  row.rotation);
    }
}

}  // namespace
}  // namespace qorel
