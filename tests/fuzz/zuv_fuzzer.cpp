// Fuzz target of the run driver: every fuzz input is the text of an input data
// file. The harness writes it, NAMES.DAT and M_vs_EI_report_names.txt (as the
// command-line runner writes them) into a scratch folder of its own and calls
// ZUV there, the model fresh as at library load. A return of 999 or an
// exception leaving ZUV is a finding; crashes, hangs and sanitizer reports are
// caught by libFuzzer itself.
//
// Built with QOREL_FUZZ_SEQUENCE, a fuzz input holds up to three input files
// separated by a line "@@NEXT@@". They run in a row without a reset, the
// second with a decimal comma; then the last runs alone in a fresh model given
// only the state a call inherits from the previous one by design (the options
// it leaves out, the warning log, the data of the kept sections it does not
// read, as the input before gave them, ...). Output files that differ between
// the two runs show state leaking from one call into the next.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "core/unit_factors.hpp"
#include "driver/control_files.hpp"
#include "driver/run_driver.hpp"
#include "input/kept_sections.hpp"
#include "input/read_input_file.hpp"
#include "echo/platform.hpp"
#include "support/run_time_lines.hpp"

namespace {

using qorel::model;

constexpr int kInterfaceVersion = 10002;
// The runner lists 2000 moment-curvature file names; reading them costs more
// than most runs. 200 cover every curve of two sections of 100 thrusts, and
// later entries exercise the missing-name path.
constexpr int kMomentCurvatureNames = 200;
const char* const kInputName = "input.qin";
const char* const kNamesFile = "NAMES.DAT";
const char* const kCurveNamesFile = "M_vs_EI_report_names.txt";

std::string scratch_dir;

// Names of the files in the scratch folder other than the control files and the
// input: what the last call wrote.
std::vector<std::string> output_files();

void remove_scratch() {
    for (const char* name : {kInputName, kNamesFile, kCurveNamesFile}) ::unlink((scratch_dir + "/" + name).c_str());
    for (const std::string& n : output_files()) ::unlink((scratch_dir + "/" + n).c_str());
    ::rmdir(scratch_dir.c_str());
}

// The scratch folder: a fresh folder under QOREL_FUZZ_SCRATCH (or TMPDIR, or
// /tmp) per fuzzing process, so that parallel jobs never share files; removed
// when the process ends normally.
const std::string& scratch() {
    if (scratch_dir.empty()) {
        const char* base = std::getenv("QOREL_FUZZ_SCRATCH");
        if (!base || !*base) base = std::getenv("TMPDIR");
        if (!base || !*base) base = "/tmp";
        std::string pattern = std::string(base) + "/qorel-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("qorel-fuzz: cannot create the scratch folder");
            std::abort();
        }
        scratch_dir = pattern;
        std::atexit(remove_scratch);
    }
    return scratch_dir;
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "qorel-fuzz: cannot write %s\n", path.c_str());
        std::abort();
    }
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> output_files() {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(scratch().c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n == "." || n == ".." || n == kInputName || n == kNamesFile || n == kCurveNamesFile) continue;
            names.push_back(n);
        }
        ::closedir(d);
    }
    return names;
}

struct Outcome {
    int value = 0;
    std::map<std::string, std::string> files;  // output file name -> content
};

std::string tail(const std::string& text, std::size_t n) {
    return text.size() <= n ? text : "..." + text.substr(text.size() - n);
}

[[noreturn]] void finding(const std::string& what, const std::string& detail) {
    std::fprintf(stderr, "\n==qorel-fuzz== FINDING: %s\n%s\n==qorel-fuzz== end of finding\n", what.c_str(),
                 detail.c_str());
    std::fflush(stderr);
    std::abort();  // libFuzzer saves the input as the reproducer
}

// Writes the control files and the input, calls ZUV in the scratch folder and
// collects every output file it wrote.
// The input and the control files, as the runner writes them.
void write_control_files(const std::string& input) {
    const std::string& dir = scratch();
    write_file(dir + "/" + kInputName, input);
    write_file(dir + "/" + kNamesFile, dir + "/" + kInputName +
                                           "\ninput-report.txt\ninput-plot.txt\ninput-messages.txt\n");
    static const std::string curve_names = [] {
        std::string s;
        char line[40];
        for (int k = 1; k <= kMomentCurvatureNames; ++k) {
            std::snprintf(line, sizeof line, "input-mphi-%04d.txt\n", k);
            s += line;
        }
        return s;
    }();
    write_file(dir + "/" + kCurveNamesFile, curve_names);
}

Outcome run_zuv(const std::string& input, int decimal_mode) {
    const std::string& dir = scratch();
    for (const std::string& n : output_files()) ::unlink((dir + "/" + n).c_str());
    write_control_files(input);

    const int home = ::open(".", O_RDONLY | O_DIRECTORY);
    if (home < 0 || ::chdir(dir.c_str()) != 0) {
        std::perror("qorel-fuzz: cannot change to the scratch folder");
        std::abort();
    }
    Outcome out;
    try {
        out.value = ZUV(kInterfaceVersion, decimal_mode);
    } catch (const std::exception& e) {
        finding("an exception left ZUV", e.what());
    } catch (...) {
        finding("an exception left ZUV", "(not a std::exception)");
    }
    if (::fchdir(home) != 0) std::abort();
    ::close(home);

    for (const std::string& n : output_files()) out.files[n] = read_file(dir + "/" + n);
    if (out.value == 999) {
        const auto m = out.files.find("input-messages.txt");
        finding("ZUV returned 999 (internal failure)",
                m == out.files.end() ? std::string("(no runtime message file)") : tail(m->second, 3000));
    }
    return out;
}

#ifdef QOREL_FUZZ_SEQUENCE

constexpr int kMaxInputsInRow = 3;
const std::string kSeparator = "\n@@NEXT@@\n";

std::vector<std::string> split_inputs(const std::string& data) {
    std::vector<std::string> inputs;
    std::size_t from = 0;
    while (static_cast<int>(inputs.size()) < kMaxInputsInRow - 1) {
        const std::size_t at = data.find(kSeparator, from);
        if (at == std::string::npos) break;
        inputs.push_back(data.substr(from, at + 1 - from));  // keeps its last line end
        from = at + kSeparator.size();
    }
    inputs.push_back(data.substr(from));
    return inputs;
}

// What a call inherits from the previous call in the same process by design,
// as the front-end guide lists it. Every call inherits the options an input
// file leaves out (with the unit system, the number of pile increments, the p-y
// printing flag and the p-y multiplier count), the warning log, the number of
// analysis cases and the thrust list kept by "ComputeInteraction YES". The
// deflection limit, the convergence tolerance and the thrust levels of force
// keep their physical value: the harness converts them itself, by the exact
// factors, into the unit system of the last input. It does not inherit the
// number of cycles of loading: a call runs static unless its own "Loading
// CYCLIC" line gives the count. It does not inherit the soil layers or the pile
// sections. A kept section the input does not read keeps the data as the last
// input that gave them gave them (before the run converted depths or otherwise
// worked on them), in that input's unit system: the harness learns them by
// reading that input once more, over the same model, before it runs it, also
// where the reading stops at an input error. A section counts as read when its
// progress line is in the runtime message file of the call or, for the sections
// without one, when its keyword line stands in the input (title lines aside).
// Soil movement profiles are handed over only where the option in force uses
// them: the common profile under "UseSoilMovement ONE", the per-case profiles
// under ALL. The pile-head load cases are kept the same way, as the last input
// that gave them read them (never the cases its special analyses solved in
// their slots); an input with a LOADING or axial thrust section of its own
// inherits none, even where it stops before it; an LRFD call inherits none.
// Everything else (the state of the stages after the reader) must not carry
// over.
using qorel::Model;

struct SectionParts {
    const char* progress;  // progress line of the section (its start), or null
    const char* progress2;  // another progress line of the same data, or null
    const char* keywords[3];  // keyword lines that read the data (null: unused)
    bool lrfd_needs_none;     // an LRFD call never takes these data from the call before
    bool as_left;             // taken as the run left them, not as the input gave them
    // An input without these keywords passes on the data as it found them: its
    // run converts them (or empties them, in an LRFD run) in its own copy only.
    bool as_found_unless_given;
    void (*carry)(const Model& from, Model& to);
};

const SectionParts kSectionParts[] = {
    {"Reading title data", nullptr, {}, false, false, false,
     [](const Model& f, Model& t) { t.settings.c_Problem_Title = f.settings.c_Problem_Title; }},
    {"Reading pile batter and ground slope angles", nullptr, {}, false, false, false,
     [](const Model& f, Model& t) {
         t.site.GroundSlope = f.site.GroundSlope;
         t.site.PileBatter = f.site.PileBatter;
         t.site.SlopeMinusBatter = f.site.SlopeMinusBatter;
     }},
    {"Reading tip shear data", nullptr, {}, false, false, false, [](const Model& f, Model& t) { t.tip_shear = f.tip_shear; }},
    {"Reading p-y multiplier data", nullptr, {}, false, false, false, [](const Model& f, Model& t) { t.modifiers = f.modifiers; }},
    {"Reading LRFD unfactored load data", nullptr, {}, false, false, false,
     [](const Model& f, Model& t) { t.lrfd_groups = f.lrfd_groups; }},
    {"Reading LRFD load and resistance factor data", nullptr, {}, false, false, false,
     [](const Model& f, Model& t) { t.lrfd_combinations = f.lrfd_combinations; }},
    // The first of these keywords empties the table; the reader keeps no case of
    // an earlier call for the sections before it.
    {nullptr, nullptr, {"LOADING", "AXIAL THRUST LOADS", "AXIAL THRUST LOADING"}, true, false, true,
     [](const Model& f, Model& t) {
         t.load_cases = f.load_cases;
         t.dist_loads = f.dist_loads;
     }},
    {"Reading soil movement data", "Reading multiple soil movement profile data", {}, false, false, false,
     [](const Model& f, Model& t) { t.soil_movement = f.soil_movement; }},
    {"Reading p-y output depths and optional y-values data", nullptr, {}, false, false, false,
     [](const Model& f, Model& t) { t.py_output = f.py_output; }},
    // The thrust option: AXIAL THRUST LOADING reads it, AXIAL THRUST LOADS gives
    // its values as a fresh library reads them.
    {nullptr, nullptr, {"AXIAL THRUST LOADS", "AXIAL THRUST LOADING"}, false, false, false,
     [](const Model& f, Model& t) { t.thrusts.i_Axial_Thrust_Input_Option = f.thrusts.i_Axial_Thrust_Input_Option; }},
    {nullptr, nullptr, {"FOUNDATION STIFFNESS"}, false, false, false, [](const Model& f, Model& t) { t.kmatrix = f.kmatrix; }},
    {nullptr, nullptr, {"PILE PUSHOVER ANALYSIS DATA"}, false, false, false,
     [](const Model& f, Model& t) { t.pushover = f.pushover; }},
    {nullptr, nullptr, {"PILE BUCKLING ANALYSIS DATA"}, false, false, false,
     [](const Model& f, Model& t) { t.buckling = f.buckling; }},
};

void carry_always(const Model& f, Model& t) {
    t.options = f.options;
    t.options.rd_Number_of_Cycles = 0.0;  // as at library load
    t.units = f.units;
    t.pile.i_Number_of_Increments = f.pile.i_Number_of_Increments;
    t.py_output.i_PrintPYCurves = f.py_output.i_PrintPYCurves;
    t.modifiers.i_Number_of_PY_Multipliers = f.modifiers.i_Number_of_PY_Multipliers;
    t.warnings = f.warnings;
    t.counters.i_Number_of_Analysis_Cases = f.counters.i_Number_of_Analysis_Cases;
    t.head = f.head;
    t.thrusts.i_Number_of_Thrusts = f.thrusts.i_Number_of_Thrusts;
    t.thrusts.AxialThrust = f.thrusts.AxialThrust;
    t.thrusts.i_Thrust_Units = f.thrusts.i_Thrust_Units;
    t.thrusts.b_Thrust_Fractions = f.thrusts.b_Thrust_Fractions;
}

// `v`, given in unit system `from`, in unit system `to` (1 US customary, 2 SI)
// by the exact factor `r`; unchanged between the same systems or any other.
double in_units(double v, int from, int to, qorel::UnitRatio r) {
    if (from == 1 && to == 2) return qorel::us_to_si(v, r);
    if (from == 2 && to == 1) return qorel::si_to_us(v, r);
    return v;
}

// The inherited values with a unit that are kept as the run left them, now in
// unit system `to`: the deflection limit and the tolerance (in | m), the thrust
// levels of force (kips | kN).
void convert_kept_values(Model& m, int to) {
    if (to != 1 && to != 2) return;
    auto length = [to](double& v, int& units) {
        v = in_units(v, units, to, qorel::kMetresPerInch);
        if (units == 1 || units == 2) units = to;
    };
    length(m.options.rd_Max_Deflection_Limit, m.options.i_Deflection_Limit_Units);
    length(m.options.rd_Convergence_Tolerance, m.options.i_Tolerance_Units);
    auto& t = m.thrusts;
    if (t.b_Thrust_Fractions || (t.i_Thrust_Units != 1 && t.i_Thrust_Units != 2)) return;
    for (int i = 1; i <= 100; ++i) t.AxialThrust(i) = in_units(t.AxialThrust(i), t.i_Thrust_Units, to, qorel::kKilonewtonsPerKip);
    t.i_Thrust_Units = to;
}

// The values an input gave before its reading stopped are in its unit system,
// the one in force where it stopped.
void resolve_units_of_this_input(Model& m) {
    const int units = m.units.IUNITS;
    auto resolve = [units](int& u) {
        if (u == qorel::kUnitsOfThisInput) u = units;
    };
    resolve(m.tip_shear.i_TipShear_Units);
    resolve(m.modifiers.i_PY_Multiplier_Units);
    resolve(m.py_output.i_PY_Output_Units);
    resolve(m.lrfd_groups.i_Lrfd_Load_Units);
    resolve(m.kmatrix.i_Kmatrix_Units);
    resolve(m.pushover.i_Pushover_Units);
    resolve(m.buckling.i_Buckling_Units);
    resolve(m.load_cases.i_LoadCase_Units);
    resolve(m.options.i_Deflection_Limit_Units);
    resolve(m.options.i_Tolerance_Units);
    for (int q = 0; q <= 100; ++q) {
        resolve(m.soil_movement.SoilMovementUnits(q));
        resolve(m.dist_loads.DistLoadUnits(q));
    }
}

// Every part of the model but its open files.
void copy_model(const Model& f, Model& t) {
#define QOREL_COPY(part) t.part = f.part;
    QOREL_COPY(status) QOREL_COPY(warnings) QOREL_COPY(options) QOREL_COPY(units) QOREL_COPY(codes) QOREL_COPY(files)
    QOREL_COPY(settings) QOREL_COPY(counters) QOREL_COPY(layers) QOREL_COPY(profile) QOREL_COPY(site)
    QOREL_COPY(layering) QOREL_COPY(modifiers) QOREL_COPY(py_output) QOREL_COPY(user_py) QOREL_COPY(tip_shear)
    QOREL_COPY(soil_movement) QOREL_COPY(py_pass) QOREL_COPY(py_node) QOREL_COPY(py_cache) QOREL_COPY(pile)
    QOREL_COPY(section_table) QOREL_COPY(section_at_depth) QOREL_COPY(sections) QOREL_COPY(thrusts) QOREL_COPY(mei)
    QOREL_COPY(section_control) QOREL_COPY(work) QOREL_COPY(load_cases) QOREL_COPY(head) QOREL_COPY(dist_loads)
    QOREL_COPY(lrfd_groups) QOREL_COPY(lrfd_combinations) QOREL_COPY(lrfd_factored) QOREL_COPY(kmatrix)
    QOREL_COPY(pushover) QOREL_COPY(buckling) QOREL_COPY(grid) QOREL_COPY(node_sections) QOREL_COPY(nodes)
    QOREL_COPY(solver) QOREL_COPY(response) QOREL_COPY(balance) QOREL_COPY(results) QOREL_COPY(bending)
    QOREL_COPY(kept) QOREL_COPY(lrfd_totals) QOREL_COPY(lrfd_thrusts) QOREL_COPY(lrfd_dist) QOREL_COPY(lrfd_perf)
    QOREL_COPY(kstage) QOREL_COPY(pushover_steps) QOREL_COPY(length_study) QOREL_COPY(buckling_trials)
#undef QOREL_COPY
}

// The model as the earlier inputs left it (a second model, kept for the process),
// and room to set the model aside while an input is read once more.
Model& saved_model() {
    static Model* saved = new Model();
    return *saved;
}
Model& set_aside() {
    static Model* aside = new Model();
    return *aside;
}

// Reads `input` as a call would, over the model as it stands, up to its END:
// the kept sections as the input gives them, before the run works on them.
void read_once_more(const std::string& input) {
    const std::string& dir = scratch();
    write_control_files(input);
    const int home = ::open(".", O_RDONLY | O_DIRECTORY);
    if (home < 0 || ::chdir(dir.c_str()) != 0) std::abort();
    try {
        qorel::Set_Up_Run();
        // The sections as read are learnt whether the reading ends well or not.
        if (qorel::Read_Names_File() && qorel::Open_Run_Files() && qorel::Check_Input_Not_Empty() &&
            qorel::Check_Input_Tag())
            static_cast<void>(qorel::Read_Input_File());
        qorel::Close_Run_Files();
    } catch (...) {
        qorel::Close_Run_Files();  // the run of the input reports the failure
    }
    if (::fchdir(home) != 0) std::abort();
    ::close(home);
    for (const std::string& n : output_files()) ::unlink((dir + "/" + n).c_str());
}

bool has_keyword_line(const std::string& input, const char* keyword);

// Before the input that precedes the last: its kept sections as it gives them
// (and those it does not read as they stand), the model then put back as it was.
void save_sections_as_read(const std::string& input) {
    Model& m = model();
    copy_model(m, set_aside());
    read_once_more(input);
    resolve_units_of_this_input(m);
    for (const SectionParts& part : kSectionParts) {
        if (part.as_left) continue;
        bool given = false;
        for (const char* keyword : part.keywords) given = given || (keyword && has_keyword_line(input, keyword));
        part.carry(part.as_found_unless_given && !given ? set_aside() : m, saved_model());
    }
    copy_model(set_aside(), m);
}

// After it has run: the options, counts and load cases as the run left them.
void save_state_as_left() {
    const Model& m = model();
    Model& s = saved_model();
    for (const SectionParts& part : kSectionParts)
        if (part.as_left) part.carry(m, s);
    carry_always(m, s);
}

bool has_line_starting(const std::string& text, const char* start) {
    const std::string s = start;
    for (std::size_t at = text.find(s); at != std::string::npos; at = text.find(s, at + 1))
        if (at == 0 || text[at - 1] == '\n') return true;
    return false;
}

// Whether `keyword` stands as a line of the input before its END line, outside
// its title lines (the five lines after TITLE).
bool has_keyword_line(const std::string& input, const char* keyword) {
    std::istringstream in(input);
    int title_lines = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (title_lines > 0) {
            --title_lines;
            continue;
        }
        if (line == "TITLE") title_lines = 5;
        if (line == "END") return false;
        if (line == keyword) return true;
    }
    return false;
}

// Into the fresh model: what the last input inherits, given the input, the
// runtime message file of its run in the row, whether it ran LRFD, the
// soil-movement option in force and its unit system.
void give_inherited_state(const std::string& input, const std::string& messages, bool lrfd, bool movement_one,
                          bool movement_all, int units) {
    const Model& s = saved_model();
    Model& m = model();
    for (const SectionParts& part : kSectionParts) {
        bool read = (part.progress && has_line_starting(messages, part.progress)) ||
                    (part.progress2 && has_line_starting(messages, part.progress2));
        for (const char* keyword : part.keywords) read = read || (keyword && has_keyword_line(input, keyword));
        if (!read && !(lrfd && part.lrfd_needs_none)) part.carry(s, m);
    }
    carry_always(s, m);
    convert_kept_values(m, units);
    // Only the profiles the option uses: the common one under ONE, the per-case
    // ones under ALL.
    auto& move = m.soil_movement;
    for (int q = 0; q <= 100; ++q) {
        if (q == 0 ? movement_one : movement_all) continue;
        move.i_Num_SoilMovement_Points(q) = 0;
        for (int i = 1; i <= 100; ++i) move.XSoilMovement(i, q) = move.SoilMovement(i, q) = 0.0;
    }
}

// The first line where two texts differ, both sides quoted.
std::string first_difference(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool ga = static_cast<bool>(std::getline(sa, la));
        const bool gb = static_cast<bool>(std::getline(sb, lb));
        if (!ga && !gb) return "(same lines, different line ends)";
        if (!ga) la = "<end of file>";
        if (!gb) lb = "<end of file>";
        if (!ga || !gb || la != lb)
            return "line " + std::to_string(line) + "\n  in the row: " + la + "\n  alone:      " + lb;
    }
}

void compare(const Outcome& row, const Outcome& alone) {
    std::map<std::string, std::string> a = row.files, b = alone.files;
    for (auto* files : {&a, &b}) {
        const auto m = files->find("input-messages.txt");
        if (m != files->end()) m->second = qorel::testing::without_run_time_lines(m->second);
    }
    if (row.value != alone.value)
        finding("the last input returns " + std::to_string(row.value) + " after the others but " +
                    std::to_string(alone.value) + " alone",
                "runtime message file: " + first_difference(a["input-messages.txt"], b["input-messages.txt"]));
    for (const auto& [name, text] : a) {
        const auto other = b.find(name);
        if (other == b.end()) finding("the last input writes " + name + " only after the others", "");
        if (other->second != text)
            finding(name + " of the last input differs after the others from its run alone",
                    first_difference(text, other->second));
    }
    for (const auto& [name, text] : b)
        if (a.find(name) == a.end()) finding("the last input writes " + name + " only when run alone", "");
}

#endif

}  // namespace

// A fixed clock: the report's date and time line must not tell two runs apart.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qorel::Set_Local_Clock([] { return qorel::LocalDateTime{2026, 1, 2, 3, 4, 5}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
#ifndef QOREL_FUZZ_SEQUENCE
    qorel::reset_model();
    run_zuv(text, 1);
#else
    const std::vector<std::string> inputs = split_inputs(text);
    const int last = static_cast<int>(inputs.size()) - 1;
    auto decimal_mode = [](int k) { return k % 2 == 0 ? 1 : 2; };  // point, comma, point
    qorel::reset_model();
    Outcome row;
    for (int k = 0; k <= last; ++k) {
        if (k == last - 1) save_sections_as_read(inputs[static_cast<std::size_t>(k)]);
        if (k == last && last > 0) save_state_as_left();
        row = run_zuv(inputs[static_cast<std::size_t>(k)], decimal_mode(k));
    }
    if (last > 0) {
        const bool lrfd = qorel::lrfd_combinations_analysed();
        const bool movement_one = model().options.b_UseSoilMovement_ONE;
        const bool movement_all = model().options.b_UseSoilMovement_ALL;
        const int units = model().units.IUNITS;
        qorel::reset_model();
        const auto messages = row.files.find("input-messages.txt");
        give_inherited_state(inputs[static_cast<std::size_t>(last)],
                             messages == row.files.end() ? std::string() : messages->second, lrfd, movement_one,
                             movement_all, units);
        compare(row, run_zuv(inputs[static_cast<std::size_t>(last)], decimal_mode(last)));
    }
#endif
    return 0;
}
