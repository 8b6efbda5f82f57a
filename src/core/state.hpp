// The model: one global state holding every shared table of the engine, one
// member per shared type. Filled by the input reader, completed by the echo and
// the unit conversion, read and written by every later stage. It lives as long
// as the library is loaded; a run resets only what the run driver names.
#pragma once

#include "core/channel.hpp"
#include "core/input_file.hpp"
#include "core/state_bending.hpp"
#include "core/state_loads.hpp"
#include "core/state_nodes.hpp"
#include "core/state_pile.hpp"
#include "core/state_run.hpp"
#include "core/state_section.hpp"
#include "core/state_soil.hpp"
#include "core/state_special.hpp"

#include <vector>

namespace qorel {

// The files of one run.
struct RunFiles {
    InputFile input;  // input data file
    Channel report;   // output report
    Channel msg;      // runtime message file
    Channel plot;     // plot output file
};

// The sections a later call keeps when its input leaves them out, as the input
// gave them: a run converts their depths to inches, compacts the printed p-y
// depths, may lower the buckling load and solves its special analyses in the
// load-case slots, and a later call must start from the values as read, not
// from what this run made of them.
struct KeptSections {
    bool b_Kept = false;  // the input of this call has been read and its sections kept here
    Table<std::string, 1, 5> c_Problem_Title{"c_Problem_Title"};
    double GroundSlope = 0.0;
    double PileBatter = 0.0;
    double SlopeMinusBatter = 0.0;
    TipShearCurve tip_shear;
    PyModifierTable modifiers;
    PyOutputDepth py_output;
    SoilMovementProfile soil_movement;
    LrfdLoadGroupTable lrfd_groups;
    LrfdCombinationTable lrfd_combinations;
    int i_Axial_Thrust_Input_Option = 0;
    KmatrixControl kmatrix;
    PushoverControl pushover;
    BucklingControl buckling;
    PileHeadLoadCaseTable load_cases;
    DistributedLoadProfileTable dist_loads;
};

struct Model {
    RunStatus status;
    WarningLog warnings;
    RunOptions options;
    UnitSystem units;
    CodeTables codes;
    FileNames files;
    ReportSettings settings;
    RunCounters counters;

    SoilLayerTable layers;
    SoilProfile profile;
    SiteGeometry site;
    LayeringCorrection layering;
    PyModifierTable modifiers;
    PyOutputDepth py_output;
    UserPyCurve user_py;
    TipShearCurve tip_shear;
    SoilMovementProfile soil_movement;
    PyPassControl py_pass;
    PyNodeValues py_node;
    PyNodeCache py_cache;

    PileGeometry pile;
    SectionPropertyTable section_table;
    SectionPropertiesAtDepth section_at_depth;
    Table<PileSection, 1, 20> sections{"PileSection"};
    AxialThrustList thrusts;
    MomentCurvatureTable mei;
    SectionControl section_control;
    SectionWorkData work;

    PileHeadLoadCaseTable load_cases;
    PileHeadCondition head;
    DistributedLoadProfileTable dist_loads;
    LrfdLoadGroupTable lrfd_groups;
    LrfdCombinationTable lrfd_combinations;
    LrfdFactoredLoads lrfd_factored;
    KmatrixControl kmatrix;
    PushoverControl pushover;
    BucklingControl buckling;

    NodeGrid grid;
    NodeSectionMap node_sections;
    NodeState nodes;
    SolverState solver;
    NodalResponse response;
    EquilibriumCheck balance;
    LoadCaseResultTable results;

    BendingAnalysis bending;  // moment-curvature analysis of the current section

    RunFiles io;
    KeptSections kept;  // the kept sections of this call as read

    // LRFD checks and special analyses.
    LrfdTypeTotals lrfd_totals;
    LrfdThrustLevels lrfd_thrusts;
    LrfdDistributedLoads lrfd_dist;
    LrfdPerformanceTable lrfd_perf;
    KmatrixStage kstage;
    PushoverStepTable pushover_steps;
    LengthStudyTable length_study;
    BucklingTrialTable buckling_trials;
};

namespace model_detail {
extern Model* g_model;  // the model once built (at library load); null before
// Builds the model where it is asked for before that: out of line and out of
// the way of the code that asks for it.
[[gnu::cold, gnu::noinline]] Model& build_model();
}  // namespace model_detail

// The one model of the process. Every routine of every solver pass asks for
// it, so it is reached in line: one load of the pointer.
inline Model& model() {
    Model* m = model_detail::g_model;
    if (m == nullptr) [[unlikely]]
        return model_detail::build_model();
    return *m;
}

// Replace the model by a freshly loaded one (as at library load); for tests.
void reset_model();

// A lateral run analysed for its LRFD combinations. "UseLRFD" is an option a
// later call keeps when its file leaves it out; a run that computes bending
// stiffness only has no combinations, so its thrust levels are its own.
inline bool lrfd_combinations_analysed() {
    const Model& m = model();
    return m.options.b_UseLRFD && m.options.i_Analysis_Type != m.codes.i_Analysis_EI_Only;
}

// The thrust levels now hold forces of the run's unit system (kips|kN),
// written by the stage that computed them.
inline void mark_thrust_levels_as_forces() {
    Model& m = model();
    m.thrusts.i_Thrust_Units = m.units.IUNITS;
    m.thrusts.b_Thrust_Fractions = false;
}

// Shorthands for the output channels of the run.
inline Channel& report() { return model().io.report; }
inline Channel& msg() { return model().io.msg; }
inline Channel& plot() { return model().io.plot; }

// The runtime message file and then the report, the two destinations of most
// error blocks and end lines. Before the run files are open both are standard
// error, and a block is written there once.
inline std::vector<Channel*> message_and_report() {
    if (msg().sink() == Channel::Sink::StdErr && report().sink() == Channel::Sink::StdErr) return {&msg()};
    return {&msg(), &report()};
}

}  // namespace qorel
