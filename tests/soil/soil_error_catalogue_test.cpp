// The error blocks of the soil models against their entries of the error
// catalogue: the model is driven into the error, then the catalogue raises the
// same entry with the same values on fresh channels, and both files must hold
// the same bytes, with the decimal point and with the decimal comma.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/report_writers.hpp"
#include "core/state.hpp"
#include "soil/soil_fixture.hpp"

namespace qorel::testing {
namespace {

void uniform(Table<double, 1, 80>& column, int a, double v) { set_profile(column, a, v, v); }

// One error reached in two ways. setup puts layer a into a state the model rejects, and raise then
// reports the same error straight from the catalogue. Both get the number add_layer returned and
// work on the same model, so raise may read what setup left there, as the k_rm case does with the
// profile.
struct CatalogueCase {
    const char* name;
    int type;
    std::function<void(int)> setup;  // soil values of layer a
    std::function<void(int)> raise;  // the catalogue's raise of the same block for layer a
};

// A slope of 31 degrees in radians, about 0.54105, one degree steeper than the friction angle of
// 30 used in the slope cases. The raises turn it back into degrees from this value instead of
// writing 31.0, so that any rounding of the two conversions is in the value they pass.
const double kSlope = 31.0 * 3.141592653589793 / 180.0;

const CatalogueCase kCases[] = {
    {"API sand: zero friction angle (1)", 7, [](int a) { uniform(model().profile.EffUnitWeight, a, 0.04); },
     [](int a) { Raise_Error(ErrorId::InpApiSandZeroFriction, {a}); }},
    {"API sand: slope steeper than the friction angle (2, with the slope note)", 7,
     [](int a) {
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.FrictionAngle, a, 30.0);
         // The fixture's pile is vertical, so the ground slope and the slope less the batter are
         // the same angle and are set together.
         model().site.GroundSlope = model().site.SlopeMinusBatter = kSlope;
     },
     [](int a) {
         // The slope note belongs between the block and the stop, so the error is raised in three
         // steps here instead of by one Raise_Error. The last call is for the main entry, because
         // the status compared at the end is that of the slope error. The Reese sand slope case
         // follows the same order with its own note.
         Write_Error_Block(ErrorId::InpApiSandSlopeAboveFriction, {a});
         Raise_Error(ErrorId::InpSlopeAboveFrictionNote, {a, kSlope * 180.0 / 3.141592653589793, 30.0});
         Apply_Error_Stop(ErrorId::InpApiSandSlopeAboveFriction);
     }},
    {"massive rock: Poisson's ratio of one half (86, a real in sci form)", 13,
     [](int a) {
         uniform(model().profile.qu_MassiveRock, a, 5000.0);
         uniform(model().profile.PoissonRatio, a, 0.5);
         // A modulus is given so that Poisson's ratio is the only bad value: with neither modulus
         // set the layer would be a case of error 82, the next entry.
         uniform(model().profile.IntactRockModulus, a, 2e6);
     },
     [](int a) {
         // This entry takes the error number and both texts as values, in the order they are
         // passed, with the layer number between the texts and the offending ratio last. Changing
         // a text here without the model's own text breaks the comparison.
         Raise_Error(ErrorId::InpMassRockNegative,
                     {86, "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ", a,
                      "Interpolated value of Poisson's ratio = ", 0.5});
     }},
    {"massive rock: neither modulus (82, other texts per file, status only)", 13,
     [](int a) {
         uniform(model().profile.qu_MassiveRock, a, 5000.0);
         uniform(model().profile.PoissonRatio, a, 0.25);
     },
     [](int) { Raise_Error(ErrorId::InpMassRockBothModuliZero); }},
    {"Reese sand: zero friction angle (8, message file only)", 6,
     [](int a) { uniform(model().profile.EffUnitWeight, a, 0.04); },
     [](int) { Raise_Error(ErrorId::InpReeseSandZeroFriction); }},
    {"Reese sand: slope steeper than the friction angle (9, with its slope note)", 6,
     [](int a) {
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.FrictionAngle, a, 30.0);
         model().site.GroundSlope = model().site.SlopeMinusBatter = kSlope;
     },
     [](int a) {
         Write_Error_Block(ErrorId::InpReeseSandSlopeAboveFriction, {a});
         Raise_Error(ErrorId::InpReeseSandSlopeNote, {a, kSlope * 180.0 / 3.141592653589793, 30.0});
         Apply_Error_Stop(ErrorId::InpReeseSandSlopeAboveFriction);
     }},
    {"stiff clay: zero cohesion below the top (13, report first)", 4,
     [](int a) { uniform(model().profile.EffUnitWeight, a, 0.04); },
     [](int) { Raise_Error(ErrorId::InpStiffClayZeroCohesion); }},
    {"stiff clay with k: zero cohesion below the top (13, message file first, other Solution)", 5,
     [](int a) { uniform(model().profile.EffUnitWeight, a, 0.04); },
     [](int) { Raise_Error(ErrorId::InpStiffClayZeroCohesionWithK); }},
    {"cemented silt: slope steeper than the friction angle (runtime 23)", 15,
     [](int a) {
         uniform(model().profile.EffUnitWeight, a, 0.04);
         uniform(model().profile.Cohesion, a, 10.0);
         uniform(model().profile.FrictionAngle, a, 30.0);
         model().site.GroundSlope = model().site.SlopeMinusBatter = kSlope;
     },
     [](int a) { Raise_Error(ErrorId::RunCementedSiltSlope, {a}); }},
    {"weak rock: zero strength (62)", 10,
     [](int a) {
         // Cohesion is left unset, which is the zero strength. RQD and k_rm get the values that
         // the other weak rock cases use when those are not the fault.
         uniform(model().profile.RQD, a, 50.0);
         uniform(model().profile.krm, a, 0.0005);
     },
     [](int a) { Raise_Error(ErrorId::InpWeakRockZeroStrength, {a}); }},
    {"weak rock: RQD above 100 (49, a real in sci form)", 10,
     [](int a) {
         uniform(model().profile.Cohesion, a, 1000.0);
         uniform(model().profile.RQD, a, 120.0);
         uniform(model().profile.krm, a, 0.0005);
     },
     [](int) { Raise_Error(ErrorId::InpWeakRockRqdRange, {120.0}); }},
    {"weak rock: k_rm out of range at the head (63, report-only Solution and the input table as the tail)", 10,
     [](int a) {
         uniform(model().profile.Cohesion, a, 1000.0);
         uniform(model().profile.RQD, a, 50.0);
         uniform(model().profile.krm, a, 0.02);
         model().layers.kpyTop(a) = model().layers.kpyBottom(a) = 1e5;
     },
     [](int a) {
         const auto& s = model().profile;
         // The modulus is asked for at node 11, but the block names the depth of node 1: k_rm is
         // the same over the whole layer, so the head is already in error.
         Raise_Error(ErrorId::InpWeakRockKrm, {a, model().grid.XNode(1), fmt::trim_right(model().units.c_Unit_Length)},
                     [&](Channel&, bool) {
                         // One row for each profile point, depth and then k_rm. The single layer
                         // has two points, so the rows hold 0 and 600 in, each with 0.02.
                         for (int k = 1; k <= s.i_Number_of_Profile_Points; ++k) {
                             Write_Real_Auto_Format(s.XSoilProfile(k), 10);
                             Write_Blanks(3);
                             Write_Real_Auto_Format(s.krm(k), 10);
                             End_Report_Line();
                         }
                     });
     }},
};

// What one raise left behind. The texts are copies, so the model's result survives the rewinding
// of the channels before the catalogue writes.
struct Written {
    std::string report, msg;
    int status = 0;
};

Written written() { return {model().io.report.contents(), model().io.msg.contents(), model().status.i_Run_Status}; }

TEST(SoilErrorCatalogue, ModelBlocksAreTheCatalogueBytes) {
    for (const CatalogueCase& k : kCases) {
        for (bool comma : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (comma ? ", decimal comma" : ", decimal point"));
            soil_model(1, 24.0, 600.0, 100);
            // The separator is chosen after soil_model, which resets the model and sets up the
            // channels, and before anything is written to be compared.
            model().io.report.set_decimal_comma(comma);
            model().io.msg.set_decimal_comma(comma);
            const int a = add_layer(k.type, 0.0, 600.0);
            k.setup(a);
            // The call is made for the error it triggers, and the modulus it returns is dropped.
            // With 600 in over 100 increments, node 11 lies 60 in below the head.
            Es_at(11, 0.1);
            const Written site = written();
            // Without this check a setup that no longer causes an error would go on to a
            // comparison that has lost its meaning. Being an ASSERT, it ends the whole test, so
            // the cases after it do not run.
            ASSERT_GT(site.status, 0);

            // The status is cleared so that a raise that sets none cannot pass on the model's
            // leftover value. The layer and profile stay as they are, since the raises may read
            // them.
            model().status.i_Run_Status = 0;
            model().io.report.rewind();
            model().io.msg.rewind();
            k.raise(a);
            const Written catalogue = written();
            EXPECT_EQ(catalogue.report, site.report);
            EXPECT_EQ(catalogue.msg, site.msg);
            EXPECT_EQ(catalogue.status, site.status);
        }
    }
}

}  // namespace
}  // namespace qorel::testing
