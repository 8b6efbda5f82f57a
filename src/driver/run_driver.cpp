// The run driver ZUV: checks the interface version, opens the run files, reads
// the input, runs the stages of the analysis in order and carries any failure
// through the status word to the end lines and the return value.
#include "driver/run_driver.hpp"

#include <atomic>
#include <chrono>
#include <exception>
#include <string>

#include "analyses/length_study.hpp"
#include "analyses/lrfd_performance.hpp"
#include "analyses/special_analyses.hpp"
#include "core/codes.hpp"
#include "core/error_catalogue.hpp"
#include "core/format.hpp"
#include "core/internal_error.hpp"
#include "core/node_depths.hpp"
#include "core/plot_records.hpp"
#include "core/report_writers.hpp"
#include "core/run_status.hpp"
#include "core/state.hpp"
#include "core/warnings.hpp"
#include "driver/control_files.hpp"
#include "echo/echo_driver.hpp"
#include "input/kept_sections.hpp"
#include "input/read_input_file.hpp"
#include "input/read_options.hpp"
#include "input/unit_conversion.hpp"
#include "section/section_driver.hpp"
#include "section/section_properties.hpp"
#include "soil/layering_stops.hpp"
#include "soil/layering_correction.hpp"
#include "soil/py_curves_at_depths.hpp"
#include "soil/solver_links.hpp"
#include "solver/load_case_loop.hpp"
#include "solver/node_grid.hpp"
#include "solver/pile_head_summary.hpp"

namespace qorel {

bool Run_Load_Case_Loop(double run_pile_length, int& converged_cases) {
    auto& m = model();
    const int cases = m.counters.i_Number_of_Analysis_Cases;
    for (int lc = 1; lc <= cases; ++lc) {
        const LoadCaseOutcome outcome = Solve_Load_Case(lc, run_pile_length);
        if (outcome == LoadCaseOutcome::EndsRun) return false;
        if (outcome != LoadCaseOutcome::Converged) continue;

        ++converged_cases;
        // A conventional case may be re-solved at trial pile lengths; the
        // pile length and the node grid are restored by the next case's set-up.
        if (!m.options.b_UseLRFD) {
            if (m.load_cases.b_LoadCase_Ytop_vs_Length(lc)) {
                msg().empty();
                msg().text("Computing top deflection vs. pile embedment length for load case ").int0(lc).text(".").end_line();
                Compute_Deflection_vs_Pile_Length(lc);
                if (m.status.i_Run_Status > 0) return false;
            } else {
                Write_Plot_Line_11_Zero(lc, false);
            }
        } else {
            Write_Plot_Line_11_Zero(lc, true);
        }
        msg().empty();
        msg().text("Completed Analysis for Load Case ").int0(lc).end_line();
        msg().empty();
    }
    return true;
}


namespace {

constexpr int kInterfaceVersion = 10002;

// Set while a call of ZUV runs. The model, the run files and the working
// folder belong to the whole process, so a call that starts while another runs
// is refused before it touches any of them. Taking the flag acquires and giving
// it back releases, so every call sees the state as the call before left it.
constinit std::atomic_flag call_running;  // clear when the library is loaded

// Holds the flag for one call, when no other call holds it, and gives it back
// on every way out of the call.
class CallGuard {
public:
    CallGuard() noexcept : held_(!call_running.test_and_set(std::memory_order_acquire)) {}
    ~CallGuard() {
        if (held_) call_running.clear(std::memory_order_release);
    }
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;
    bool held() const { return held_; }

private:
    bool held_;
};

double wall_clock() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Run-level values kept while one call runs.
struct RunValues {
    double t0 = 0.0;         // start of the run (s)
    double tMC = 0.0;        // end of the moment-curvature stage, 0 when it did not run
    int converged = 0;       // load cases that converged
    double pile_length = 0.0;  // pile length used by every load case
};

}  // namespace

// What every call resets: the code tables, the warning counts and the values
// a run must not inherit from the call before.
void Set_Up_Run() {
    auto& m = model();
    Assign_Code_Tables();
    // The kept sections as read, should an earlier call not have reached its end;
    // the soil layers and pile sections of an earlier call are not kept.
    Restore_Kept_Sections();
    Clear_Unkept_Sections();
    m.warnings.i_Warning_Count.fill(0);
    // The count read at the end of the run is this run's: a run without
    // warnings after one with warnings must not say it ended with warnings.
    m.warnings.i_Num_Warnings = 0;
    // The printed-text flags belong to one summary: a text printed by an earlier
    // call must be printed again in this run's summary.
    Clear_Warning_Text_Flags();
    Clear_Ignored_Option_Lines();
    m.nodes.YAtNode.fill(0.0);
    m.py_cache.clear();  // values at the nodes of an earlier call's grid
    // The working record of the section analysis keeps, from one section to the
    // next, what a section type does not set; a run starts from none of an
    // earlier call's sections.
    m.work = SectionWorkData{};
    m.status.i_Run_Status = 0;
    // A stiffness matrix stopped at the deflection limit is this run's finding only.
    m.kstage.b_Kmatrix_At_Deflection_Limit = false;
    m.options.b_PrintSummaryOnly = false;
    m.options.b_PrintMPhiTables = true;
    m.options.b_PrintNarrowReport = false;
    m.options.b_CyclicLoading = false;
    m.options.b_In_Kmatrix_Stage = false;
    m.options.J_Default = 0.5;
    m.section_table.i_Number_of_Section_Points = 0;
    // The per-case nodal results and the per-section maxima.
    m.results.YAtNodeByCase.fill(0.0);
    m.results.MAtNodeByCase.fill(0.0);
    m.results.VAtNodeByCase.fill(0.0);
    m.results.PAtNodeByCase.fill(0.0);
    m.results.EIAtNodeByCase.fill(0.0);
    m.results.Max_Moment_Section.fill(0.0);
    m.results.i_Node_Max_Moment_Section.fill(0);
    m.results.Max_Shear_Section.fill(0.0);
    m.results.i_Node_Max_Shear_Section.fill(0);
    m.layering.XLayerTop_Eq_bgs(1) = 0.0;
    for (int k = 2; k <= 40; ++k) m.layering.XLayerTop_Eq_bgs(k) = -10000.0;
    // No layer of this run has been found below rock yet: only its own p-y
    // passes mark them. The top layer too, which a weak-rock layer of an earlier
    // call marks as its own; a sand curve printed there would otherwise be
    // taken as lying below rock.
    m.layering.b_LayerBelowRock.fill(false);
}

namespace {

// Every layer top is the bottom of the layer above (the profile has no gaps);
// the first layer starts at the ground surface.
void make_layers_contiguous() {
    auto& layers = model().layers;
    for (int k = 1; k <= layers.i_Number_of_Layers; ++k) layers.XLayerTop(k + 1) = layers.XLayerBottom(k);
    layers.XLayerTop(1) = model().site.XGroundSurface;
    // The top profile point of each lower layer (strength, unit weight, subgrade
    // modulus, user p-y curve) moves with its top: across a gap or an overlap
    // the layer's own top values hold from its new top, instead of values
    // interpolated across the gap, a subgrade modulus extrapolated below zero,
    // no user curve at all, or an interface that the strength look-up cannot place.
    auto& s = model().profile;
    for (int k = 1; k < layers.i_Number_of_Layers && 2 * k + 1 <= s.i_Number_of_Profile_Points; ++k) {
        s.XSoilProfile(2 * k + 1) = layers.XLayerTop(k + 1);
        s.XUnitWeightProfile(2 * k + 1) = layers.XLayerTop(k + 1);
        model().user_py.UserPY_p(2 * k + 1, 0) = layers.XLayerTop(k + 1);
    }
}

// The chapter heading and thrust-source lines of the section computations.
void write_section_chapter_head(const char* thrust_source) {
    auto& rep = report();
    Write_Centered_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness", 71);
    rep.line(thrust_source);
    rep.empty();
    rep.text("Number of Pile Sections Analyzed = ").int0(model().pile.i_Number_of_Sections).end_line();
    rep.empty();
}

void write_section_header(int s) {
    report().text("Pile Section No. ").int0(s).text(":").end_line();
    report().line("-------------------");
}

// Every section of a run that computes bending stiffness only. Each
// section starts from the thrust list of the input: a section that kept only
// the levels within its capacities, or that gave its own curves, must not
// shorten the list of the next. False when the run must end.
bool compute_sections_ei_only() {
    auto& m = model();
    auto& list = m.thrusts;
    const AxialThrustList saved = list;  // the levels with what they hold (forces or fractions)
    if (!Start_Section_Stage()) return false;
    for (int s = 1; s <= m.pile.i_Number_of_Sections; ++s) {
        m.counters.i_Section = s;
        msg().text("Start computing nonlinear bending stiffness of EI only section ").int0(s).end_line();
        if (s == 1) write_section_chapter_head("Axial thrust force values were determined from input values");
        write_section_header(s);
        list = saved;
        Compute_Section_Properties_And_Stiffness();
        if (run_failed()) return false;
        msg().text("Completed computing nonlinear bending stiffness of EI only section ").int0(s).end_line();
        msg().empty();
    }
    return true;
}

// The section stage of a lateral run. False when the run must end.
bool compute_sections_with_ei() {
    auto& m = model();
    if (!Start_Section_Stage()) return false;
    const char* source = m.options.b_ComputeInteraction ? "Axial thrust force values were determined from input values"
                         : m.options.b_UseLRFD ? "Axial thrust force values were determined from LRFD load combinations"
                                               : "Axial thrust force values were determined from pile-head loading conditions";
    for (int s = 1; s <= m.pile.i_Number_of_Sections; ++s) {
        m.counters.i_Section = s;
        if (s == 1) write_section_chapter_head(source);
        write_section_header(s);
        msg().text("Starting computation of nonlinear bending stiffness for section ").int0(s).end_line();
        msg().empty();
        Compute_Section_Properties_And_Stiffness();
        if (run_failed()) return false;
        msg().text("Completed computation of nonlinear bending stiffness for section ").int0(s).end_line();
        msg().empty();
    }
    return true;
}

// The stages of the run, from the control files to the special analyses.
// Returns when the run goes to its end. Every stage that can fail says so by
// its result, false when its error has ended the run (the status word carries
// the error to the end lines and the return value): `if (!Stage()) return;`.
void run_stages(RunValues& run) {
    auto& m = model();
    if (!Read_Names_File()) return;
    if (!Open_Run_Files()) return;
    if (!Check_Input_Not_Empty()) return;
    if (!Check_Input_Tag()) return;
    // The sections as read are kept at END, and where the reading stopped at an
    // input error, as far as it read them.
    const bool read = Read_Input_File();
    Keep_Sections_As_Read();
    if (!read) return;
    convert_inherited_sections();
    // A file without an OPTIONS section runs on the options left by an earlier
    // call: they must hold valid controls too (a no-op after END OPTIONS).
    if (!Check_Required_Options()) return;

    msg().line("Reading of input data completed");
    msg().empty();
    if (us_customary_units()) m.units.b_Input_Units_Converted = false;
    if (si_units()) m.units.b_Input_Units_Converted = true;
    Set_Unit_Labels(m.units.IUNITS);
    report().rewind();
    Write_Plot_Line_1();
    make_layers_contiguous();
    if (!Echo_Input_Data()) return;

    // The conversion cannot fail.
    if (us_customary_units())
        Convert_USCS_Input_Units();
    else
        Convert_SI_Input_Units();

    if (m.options.i_Analysis_Type == m.codes.i_Analysis_EI_Only) {
        Write_Plot_Line_2();
        // A run that computes bending stiffness only has no load cases.
        m.counters.i_Number_of_Analysis_Cases = 0;
        if (!compute_sections_ei_only()) return;
        run.tMC = wall_clock();
        run.converged = 0;
        return;
    }

    make_layers_contiguous();
    Write_Plot_Line_2();
    Set_Node_Depths(m.pile.PileLength, m.pile.i_Number_of_Increments, false);
    if (!Check_Pile_Tip_Below_Ground()) return;
    run.pile_length = m.pile.PileLength;

    if (m.options.i_Analysis_Type == m.codes.i_Analysis_With_EI) {
        // The elastic-plastic sections set their node capacities from the section of each node.
        Assign_Nodes_To_Sections(m.grid.i_Number_of_Nodes);
        if (!compute_sections_with_ei()) return;
        run.tMC = wall_clock();
        run.pile_length = m.pile.PileLength;
    }

    if (m.options.b_UseLRFD) {
        m.counters.i_Number_of_Analysis_Cases = m.lrfd_combinations.i_Number_of_Lrfd_Combinations;
        m.load_cases.i_Number_of_Load_Cases = m.lrfd_combinations.i_Number_of_Lrfd_Combinations;
    } else {
        m.counters.i_Number_of_Analysis_Cases = m.load_cases.i_Number_of_Load_Cases;
    }

    // Equivalent layer depths, then the p-y curves printed at the requested
    // depths.
    {
        const int print_switch = m.py_output.i_PrintPYCurves;
        m.py_output.i_PrintPYCurves = 0;
        const bool corrected = Compute_Layering_Corrections();
        m.py_output.i_PrintPYCurves = print_switch;
        if (!corrected) return;
    }
    // Faults of the layers the pile crosses: frozen-soil boundaries where no
    // curve can be given, sands and silts without friction.
    if (!check_layering_stops()) return;
    if (m.py_output.i_PrintPYCurves != 0 && !Compute_py_Curves_At_Depths()) return;
    if (m.py_output.i_PrintPYCurves == 0) Write_Plot_Line_6_Zero();
    m.py_output.i_PrintPYCurves = 0;

    // The load cases; the summary chapters and the special analyses follow
    // without a status test.
    if (!Run_Load_Case_Loop(run.pile_length, run.converged)) return;
    Write_Pile_Head_Summary();
    if (m.options.b_UseLRFD) Write_LRFD_Performance_Chapter();
    msg().line("Completed Analysis of All Pile Loading Cases");
    Run_Special_Analyses();
}

// An internal failure ends the run with status 999 and a block naming it.
void internal_failure_block(const std::string& what) {
    Raise_Error_To(ErrorId::RunInternalFailure, message_and_report(), {what});
}

// The end lines: the error that ended the run, the warning note and summary,
// the normal end, and the run times.
void write_end_lines(const RunValues& run) {
    auto& m = model();
    const int status = m.status.i_Run_Status;
    if (status >= 100 && status <= 199)
        Raise_Error_To(ErrorId::RunEndedDueToInputError, message_and_report(), {status - 100});
    else if (status >= 200 && status <= 299)
        Raise_Error_To(ErrorId::RunEndedDueToRuntimeError, message_and_report(), {status - 200});

    if (m.warnings.i_Num_Warnings > 0) {
        msg().empty(2);
        msg().line("The analysis ended with one or more warning messages. See the output report file for more details.");
        msg().empty(2);
        Write_Warning_Summary();
    }
    auto both = [](const std::string& text) {
        for (Channel* ch : message_and_report()) {
            ch->empty();
            ch->line(text);
            ch->empty();
        }
    };
    if (status == 0) {
        if (run.converged != m.counters.i_Number_of_Analysis_Cases)
            both("The analysis ended with one or more load cases with no solution. ");
        else if (m.kstage.b_Kmatrix_At_Deflection_Limit)
            both("The analysis ended with a pile-head stiffness case with no solution. ");
        else
            both("The analysis ended normally. ");
    }
    // Run times as text: fixed 15.3, left-justified, always with a point.
    auto seconds = [](double s) { return fmt::trim(fmt::fixed(s, 15, 3)); };
    const double mc = run.tMC == 0.0 ? 0.0 : run.tMC - run.t0;
    msg().text("Runtime in moment-curvature computations = ").text(seconds(mc)).text(" seconds").end_line();
    msg().text("Total runtime for analysis               = ").text(seconds(wall_clock() - run.t0)).text(" seconds").end_line();
}

}  // namespace

// The value returned to the front end. A single warning code gives
// its negated number from this run's counts (the log keeps entries of earlier
// calls, so its last entry may name a warning that did not occur in this run).
int Run_Return_Value(int converged_cases, bool warnings_present) {
    auto& m = model();
    const int status = m.status.i_Run_Status;
    if (status > 0) return status;
    if (status < 0) return 0;
    // A stiffness-matrix case stopped at the deflection limit has no solution
    // either, although the run goes on without an error status.
    if (converged_cases != m.counters.i_Number_of_Analysis_Cases || m.kstage.b_Kmatrix_At_Deflection_Limit) return -500;
    if (!warnings_present) return 0;
    const int w = m.warnings.i_Num_Warnings;
    if (w > 1) return -300;
    if (w == 1) {
        for (int c = 1; c <= kMaxWarningCode; ++c)
            if (m.warnings.i_Warning_Count(c) > 0) return -c;
    }
    return 0;
}

void Assign_Code_Tables() {
    CodeTables c;  // the soil codes, assigned afresh on every call
    for (int k = 1; k <= kNumSoilTypes; ++k) c.py_Type_Code(k) = std::string(soil_type_code(static_cast<SoilType>(k)));
    model().codes = c;
}

}  // namespace qorel

extern "C" int ZUV(int version, int decimal_mode) {
    using namespace qorel;
    // First of all, before the version check: a call that overlaps a running
    // call returns at once, whatever its arguments, and the running call goes on.
    const CallGuard call;
    if (!call.held()) return kOverlappingCall;
    RunValues run;
    try {
        run.t0 = wall_clock();
        auto& m = model();
        m.settings.c_Decimal_Mode = decimal_mode == 2 ? "COMMA" : "POINT";
        m.settings.c_Version_Label = "2018-10.002";
        if (version != kInterfaceVersion) return 99;

        // Until the run files are open, messages go to standard error.
        m.io.report.to_stderr();
        m.io.msg.to_stderr();
        m.io.plot.to_stderr();
        m.io.report.set_decimal_comma(false);
        m.io.msg.set_decimal_comma(false);
    } catch (...) {
        return 999;
    }

    try {
        Set_Up_Run();
        run_stages(run);
    } catch (const InternalError& e) {
        internal_failure_block(e.what());
    } catch (const std::exception& e) {
        internal_failure_block(std::string("unexpected failure: ") + e.what());
    } catch (...) {
        internal_failure_block("unexpected failure");
    }

    int result = 999;
    try {
        const bool warnings_present = model().warnings.i_Num_Warnings > 0;
        write_end_lines(run);
        result = Run_Return_Value(run.converged, warnings_present);
    } catch (...) {
        model().status.i_Run_Status = 999;
        result = 999;
    }
    try {
        Restore_Kept_Sections();
    } catch (...) {
        result = 999;
    }
    try {
        Close_Run_Files();
    } catch (...) {
        result = 999;
    }
    return result;
}
