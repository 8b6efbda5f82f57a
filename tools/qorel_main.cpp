// qorel: runs one analysis from the command line. Writes the control files
// NAMES.DAT and M_vs_EI_report_names.txt into the output folder, calls ZUV there
// and prints the output files and the value ZUV returned.
//
//   qorel INPUT [--out DIR] [--decimal-comma] [--interface-version N]
//
// Exit status: 0 for a normal end and for warnings only (ZUV returned 0 or a
// negated warning code), 3 when one or more load cases have no solution (-500),
// 1 for an error (a positive value), 2 for a usage error of the runner, 4 when
// ZUV refused the call because another call was running in the process.
//
// Nothing is written before the input has been checked: a name that NAMES.DAT
// cannot carry unchanged, or an input that is itself one of the files of the
// run, is refused. One run at a time works in an output folder: the runner
// holds a lock on the folder from writing the control files until ZUV returns.
// Moment-curvature files of an earlier run of the same input are removed
// before the run, so that none is left beside an output it does not belong to.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qorel/qorel.h"  // the library's one export, as a front end declares it

namespace fs = std::filesystem;

namespace {

constexpr int kMomentCurvatureNames = 2000;
constexpr std::size_t kNameField = 256;  // characters of a name in the control files
constexpr int kInterfaceVersion = QOREL_INTERFACE_VERSION;
constexpr int kNoSolution = QOREL_NO_SOLUTION;  // one or more load cases without solution
constexpr int kOverlappingCall = QOREL_OVERLAPPING_CALL;  // refused: another call was running
constexpr int kExitOverlappingCall = 4;

int usage(const std::string& why) {
    std::cerr << "qorel: " << why << "\n"
              << "usage: qorel INPUT [--out DIR] [--decimal-comma] [--interface-version N]\n";
    return 2;
}

// A refusal of the given input: one line saying why, exit 2.
int refuse(const std::string& why) {
    std::cerr << "qorel: " << why << "\n";
    return 2;
}

bool parse_int(const std::string& s, int& out) {
    try {
        std::size_t used = 0;
        const long v = std::stol(s, &used);
        if (used != s.size() || v < -2147483647L || v > 2147483647L) return false;
        out = static_cast<int>(v);
        return true;
    } catch (...) {
        return false;
    }
}

bool has_control_character(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// The longest file name a folder accepts (the nearest existing folder above
// one that is not created yet).
std::size_t name_limit(fs::path dir) {
    std::error_code ec;
    while (!dir.empty() && !fs::exists(dir, ec) && dir.has_parent_path() && dir.parent_path() != dir) dir = dir.parent_path();
    errno = 0;
    const long n = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : 255;
}

std::string curve_file_name(const std::string& stem, int k) {
    std::string number = std::to_string(k);
    number.insert(0, 4 - std::min<std::size_t>(4, number.size()), '0');
    return stem + "-mphi-" + number + ".txt";
}

// Holds an exclusive lock on the output folder for the life of the runner; a
// second run in the same folder waits for the first.
class FolderLock {
public:
    explicit FolderLock(const fs::path& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool acquire(const fs::path& dir) {
        if (fd_ < 0) return false;
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK) return false;
        std::cerr << "qorel: another run is using " << dir.string() << "; waiting for it to finish\n";
        while (::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) return false;
        return true;
    }

private:
    int fd_;
};

// What a file was before the run, to tell a file this run wrote from one an
// earlier run left behind.
struct FileMark {
    bool exists = false;
    fs::file_time_type time{};
    std::uintmax_t size = 0;
};

FileMark mark_of(const fs::path& p) {
    FileMark m;
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return m;
    m.exists = true;
    m.time = fs::last_write_time(p, ec);
    m.size = fs::file_size(p, ec);
    return m;
}

bool written_since(const fs::path& p, const FileMark& before) {
    const FileMark now = mark_of(p);
    if (!now.exists) return false;
    return !before.exists || now.time != before.time || now.size != before.size;
}

// Case-insensitive search of `word` (lower case) in `line`.
std::size_t find_word(const std::string& line, std::string_view word) {
    for (std::size_t i = 0; i + word.size() <= line.size(); ++i) {
        std::size_t k = 0;
        while (k < word.size() && std::tolower(static_cast<unsigned char>(line[i + k])) == word[k]) ++k;
        if (k == word.size()) return i;
    }
    return std::string::npos;
}

// The line, leading blanks passed over, begins with the asterisks of a block header.
bool starred(const std::string& line) {
    const std::size_t i = line.find_first_not_of(' ');
    return i != std::string::npos && line.compare(i, 4, "****") == 0;
}

// The error number of a header such as "**** Input Data Error No. 25 ****",
// "***** Input Error No. 99 *****", "**** RUNTIME ERROR NO. 44 ****" or
// "  ****  Runtime Error No. 10  ****  "; -1 when the line is not one.
int header_number(const std::string& line) {
    if (!starred(line)) return -1;
    std::size_t i = find_word(line, "error no");
    if (i == std::string::npos) return -1;
    i += 8;
    while (i < line.size() && (line[i] == '.' || line[i] == ' ')) ++i;
    int n = 0;
    std::size_t digits = 0;
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && digits < 6; ++i, ++digits)
        n = 10 * n + (line[i] - '0');
    return digits > 0 ? n : -1;
}

// The header of the block that ended a run returning r.
bool is_error_header(const std::string& line, int r) {
    if (r == 999) return starred(line) && find_word(line, "internal error") != std::string::npos;
    const int n = header_number(line);
    if (n < 0) return false;
    if (r > 100 && r < 200) return n == r - 100 && find_word(line, "input") != std::string::npos;
    if (r > 200 && r < 300) return (n == r - 200 || n == r) && find_word(line, "runtime") != std::string::npos;
    return false;
}

bool is_rule(const std::string& line) { return line.size() >= 8 && line.find_first_not_of('-') == std::string::npos; }

// Where the block starting at `from` ends: before the run's end lines, the next
// block header, a chapter heading (a rule of 80 dashes) or the end of the file;
// empty lines at its end do not belong to it.
std::size_t block_end(const std::vector<std::string>& lines, std::size_t from) {
    constexpr std::size_t kMostLines = 60;  // a console view, not the report
    std::size_t k = from + 1;
    for (; k < lines.size() && k < from + kMostLines; ++k) {
        const std::string& l = lines[k];
        if (l.rfind("The analysis ended", 0) == 0 || l.rfind("Qorel ended prematurely", 0) == 0) break;
        if (starred(l) && (find_word(l, "error") != std::string::npos || find_word(l, "warning") != std::string::npos)) break;
        if (l.size() >= 80 && is_rule(l)) break;
    }
    while (k > from + 1 && lines[k - 1].find_first_not_of(' ') == std::string::npos) --k;
    return k;
}

// The whole error block that ended the run, as the engine wrote it (trailing
// blanks removed), from the first of the files that holds it: header, the
// Problem and Solution lines and any input line it quotes. A header framed by
// rules keeps the rule above it.
std::optional<std::vector<std::string>> error_lines(const std::vector<fs::path>& files, int r) {
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        for (std::size_t i = lines.size(); i-- > 0;) {
            if (!is_error_header(lines[i], r)) continue;
            const std::size_t first = i > 0 && is_rule(lines[i - 1]) ? i - 1 : i;
            std::vector<std::string> out;
            for (std::size_t k = first, end = block_end(lines, i); k < end; ++k) {
                const std::size_t last = lines[k].find_last_not_of(' ');
                out.push_back(last == std::string::npos ? std::string() : lines[k].substr(0, last + 1));
            }
            return out;
        }
    }
    return std::nullopt;
}

// The moment-curvature files the run is about to own, named as in
// M_vs_EI_report_names.txt: STEM-mphi-NNNN.txt with NNNN from 0001 to the
// last entry. A file of an earlier run of this input is removed, so that a run
// that ends early leaves none beside its report; any other file stays.
bool is_own_curve_file(const std::string& name, const std::string& stem) {
    const std::string head = stem + "-mphi-";
    if (name.size() != head.size() + 8 || name.compare(0, head.size(), head) != 0) return false;
    if (name.compare(head.size() + 4, 4, ".txt") != 0) return false;
    int k = 0;
    for (std::size_t i = head.size(); i < head.size() + 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
        k = 10 * k + (name[i] - '0');
    }
    return k >= 1 && k <= kMomentCurvatureNames;
}

bool remove_own_curve_files(const fs::path& dir, const std::string& stem) {
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!is_own_curve_file(it->path().filename().string(), stem)) continue;
        std::error_code kind;
        const fs::file_status st = it->symlink_status(kind);
        if (!kind && (fs::is_regular_file(st) || fs::is_symlink(st))) stale.push_back(it->path());
    }
    if (ec) return false;
    for (const fs::path& p : stale)
        if (!fs::remove(p, ec) && ec) return false;
    return true;
}

// The command line: the input file and the options.
struct Arguments {
    std::string input;
    std::string out_dir = ".";
    bool comma = false;
    int version = kInterfaceVersion;
};

// The files of the run, as NAMES.DAT will name them.
struct RunNames {
    fs::path input_path;     // the input, absolute
    std::string stem;        // the input's name without extension: the stem of every output
    fs::path dir;            // the output folder, absolute; ZUV runs there
    std::string report, plot, messages;
    std::string input_name;  // the input as NAMES.DAT gives it (relative when the absolute path is too long)
};

// A step either lets the run go on or ends it with the runner's exit code.
using StepEnd = std::optional<int>;

StepEnd parse_arguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out") {
            if (++i >= argc) return usage("--out needs a folder");
            args.out_dir = argv[i];
        } else if (a == "--decimal-comma") {
            args.comma = true;
        } else if (a == "--interface-version") {
            if (++i >= argc || !parse_int(argv[i], args.version)) return usage("--interface-version needs a whole number");
        } else if (a == "-h" || a == "--help") {
            return usage("runs one lateral pile analysis");
        } else if (!a.empty() && a[0] == '-') {
            return usage("unknown option " + a);
        } else if (args.input.empty()) {
            args.input = a;
        } else {
            return usage("only one input file may be given");
        }
    }
    if (args.input.empty()) return usage("no input file given");
    return std::nullopt;
}

// The input as NAMES.DAT will carry it: one line, no trailing blanks; and the
// output folder.
StepEnd check_input_name(const Arguments& args, RunNames& run) {
    const std::string& input = args.input;
    if (has_control_character(input)) return refuse("the input file name holds a line break or another control character");
    if (input.back() == ' ') return refuse("the input file name ends in a blank: '" + input + "'");
    std::error_code ec;
    run.input_path = fs::absolute(input, ec);
    if (ec) return refuse("cannot resolve the input file name " + input);
    if (fs::is_directory(run.input_path, ec)) return refuse("the input " + input + " is a folder, not an input data file");
    run.stem = run.input_path.stem().string();
    if (run.stem.empty() || run.stem == "." || run.stem == "..")
        return refuse("the input file name " + input + " has no name to give the output files");

    run.dir = fs::absolute(args.out_dir, ec).lexically_normal();
    if (ec) return refuse("cannot resolve the output folder " + args.out_dir);
    if (has_control_character(run.dir.string())) return refuse("the output folder name holds a line break or another control character");
    return std::nullopt;
}

// The names of the files of the run, within the name limits of NAMES.DAT and
// of the folder.
StepEnd run_file_names(RunNames& run) {
    run.report = run.stem + "-report.txt";
    run.plot = run.stem + "-plot.txt";
    run.messages = run.stem + "-messages.txt";
    const std::size_t longest = curve_file_name(run.stem, kMomentCurvatureNames).size();  // the longest name of the run
    const std::size_t limit = std::min(kNameField, name_limit(run.dir));
    if (longest > limit)
        return refuse("the input file name is too long: the output file names (" + std::to_string(longest) +
                      " characters) would exceed the limit of " + std::to_string(limit));
    // NAMES.DAT holds names of at most 256 characters: a longer absolute path is
    // given relative to the output folder, where ZUV runs.
    run.input_name = run.input_path.string();
    if (run.input_name.size() > kNameField) {
        std::error_code ec;
        const std::string relative = fs::relative(run.input_path, run.dir, ec).string();
        if (ec || relative.empty() || relative.size() > kNameField)
            return refuse("the path of the input file is longer than 256 characters");
        run.input_name = relative;
    }
    return std::nullopt;
}

// The input must not be one of the files this run writes. The control files
// and the outputs are looked up by path (a folder that ignores case finds them
// under any case); the folder is listed once for the moment-curvature files,
// their names compared without regard to case.
StepEnd refuse_input_among_outputs(const Arguments& args, const RunNames& run) {
    auto same_as_input = [&](const fs::path& target) {
        std::error_code same_ec;
        return fs::equivalent(run.input_path, target, same_ec) && !same_ec;
    };
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::error_code ec;
    if (!fs::exists(run.input_path, ec)) return std::nullopt;
    for (const std::string& name :
         {std::string("NAMES.DAT"), std::string("M_vs_EI_report_names.txt"), run.report, run.plot, run.messages})
        if (same_as_input(run.dir / name))
            return refuse("the input file " + args.input + " is the file " + (run.dir / name).string() +
                          " that this run would write; copy or rename the input");
    if (fs::is_directory(run.dir, ec))
        for (fs::directory_iterator it(run.dir, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path target = it->path();
            if (is_own_curve_file(lower(target.filename().string()), lower(run.stem)) && same_as_input(target))
                return refuse("the input file " + args.input + " is the file " + target.string() +
                              " that this run would write; copy or rename the input");
        }
    return std::nullopt;
}

StepEnd create_output_folder(const Arguments& args, const RunNames& run) {
    std::error_code ec;
    fs::create_directories(run.dir, ec);
    if (!fs::is_directory(run.dir, ec)) return refuse("cannot create the output folder " + args.out_dir);
    return std::nullopt;
}

// With the folder locked: the moment-curvature files of an earlier run of this
// input removed, the control files written, and the folder made the working
// directory of ZUV.
StepEnd prepare_folder(const Arguments& args, const RunNames& run, FolderLock& lock) {
    if (!lock.acquire(run.dir)) return refuse("cannot lock the output folder " + run.dir.string());
    if (args.version == kInterfaceVersion && !remove_own_curve_files(run.dir, run.stem))
        return refuse("cannot remove the moment-curvature files of an earlier run in " + run.dir.string());
    {
        std::ofstream names(run.dir / "NAMES.DAT");
        names << run.input_name << "\n" << run.report << "\n" << run.plot << "\n" << run.messages << "\n";
        std::ofstream mphi(run.dir / "M_vs_EI_report_names.txt");
        for (int k = 1; k <= kMomentCurvatureNames; ++k) mphi << curve_file_name(run.stem, k) << "\n";
        if (!names || !mphi) return refuse("cannot write the control files in " + run.dir.string());
    }
    if (::chdir(run.dir.c_str()) != 0) return refuse("cannot change to " + run.dir.string());
    return std::nullopt;
}

// Calls ZUV, repeats a failure's error block on the console, names the output
// files and gives the exit code: 1 for an error, 3 when a load case had no
// solution, 4 when the call was refused, 0 otherwise.
int run_and_report(const Arguments& args, const RunNames& run) {
    const fs::path& dir = run.dir;
    const FileMark messages_before = mark_of(dir / run.messages);
    const FileMark report_before = mark_of(dir / run.report);
    const int r = ZUV(args.version, args.comma ? 2 : 1);

    if (r == kOverlappingCall) {
        std::cerr << "qorel: ZUV refused the call: another analysis was running in this process; nothing was written\n";
    } else if (r == 99 && args.version != kInterfaceVersion) {
        std::cerr << "qorel: ZUV refused interface version " << args.version << " and wrote nothing\n";
    } else {
        if (r > 0) {
            // Say why on the console: the whole error block, from the files this
            // run wrote (blocks written before they were open are on standard
            // error already).
            std::vector<fs::path> files;
            if (written_since(dir / run.messages, messages_before)) files.push_back(dir / run.messages);
            if (written_since(dir / run.report, report_before)) files.push_back(dir / run.report);
            if (const auto lines = error_lines(files, r)) {
                for (const std::string& line : *lines) std::cerr << line << "\n";
            } else {
                std::cerr << "qorel: the analysis ended with error code " << r << "\n";
            }
        }
        std::cout << "report:   " << (dir / run.report).string() << "\n"
                  << "plot:     " << (dir / run.plot).string() << "\n"
                  << "messages: " << (dir / run.messages).string() << "\n";
    }
    std::cout << "ZUV returned " << r << std::endl;
    if (r == kOverlappingCall) return kExitOverlappingCall;
    if (r > 0) return 1;
    return r == kNoSolution ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    RunNames run;
    if (const StepEnd end = parse_arguments(argc, argv, args)) return *end;
    if (const StepEnd end = check_input_name(args, run)) return *end;
    if (const StepEnd end = run_file_names(run)) return *end;
    if (const StepEnd end = refuse_input_among_outputs(args, run)) return *end;
    if (const StepEnd end = create_output_folder(args, run)) return *end;
    FolderLock lock(run.dir);  // held until the runner ends
    if (const StepEnd end = prepare_folder(args, run, lock)) return *end;
    return run_and_report(args, run);
}
