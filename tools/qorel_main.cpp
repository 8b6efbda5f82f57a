// qorel: runs one analysis from the command line. Writes the control files
// NAMES.DAT and M_vs_EI_report_names.txt into the output folder, calls ZUV there
// and prints the output files and the value ZUV returned.
//
//   qorel INPUT [--out DIR] [--decimal-comma] [--interface-version N]
//
// Exit status: 0 when ZUV returned 0 or less (normal end, warnings, or load
// cases without solution), 1 when it returned an error, 2 for a usage error.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

// The library's one export, as a front end declares it.
extern "C" int ZUV(int version, int decimal_mode);

namespace fs = std::filesystem;

namespace {

constexpr int kMomentCurvatureNames = 2000;

int usage(const std::string& why) {
    std::cerr << "qorel: " << why << "\n"
              << "usage: qorel INPUT [--out DIR] [--decimal-comma] [--interface-version N]\n";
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

}  // namespace

int main(int argc, char** argv) {
    std::string input;
    std::string out_dir = ".";
    bool comma = false;
    int version = 10002;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out") {
            if (++i >= argc) return usage("--out needs a folder");
            out_dir = argv[i];
        } else if (a == "--decimal-comma") {
            comma = true;
        } else if (a == "--interface-version") {
            if (++i >= argc || !parse_int(argv[i], version)) return usage("--interface-version needs a whole number");
        } else if (a == "-h" || a == "--help") {
            return usage("runs one lateral pile analysis");
        } else if (!a.empty() && a[0] == '-') {
            return usage("unknown option " + a);
        } else if (input.empty()) {
            input = a;
        } else {
            return usage("only one input file may be given");
        }
    }
    if (input.empty()) return usage("no input file given");

    std::error_code ec;
    const fs::path input_path = fs::absolute(input, ec);
    fs::create_directories(out_dir, ec);
    const fs::path dir = fs::absolute(out_dir, ec);
    if (!fs::is_directory(dir)) {
        std::cerr << "qorel: cannot create the output folder " << out_dir << "\n";
        return 2;
    }
    // NAMES.DAT holds names of at most 256 characters: a longer absolute path is
    // given relative to the output folder, where ZUV runs.
    std::string input_name = input_path.string();
    if (input_name.size() > 256) {
        const std::string relative = fs::relative(input_path, dir, ec).string();
        if (ec || relative.empty() || relative.size() > 256) {
            std::cerr << "qorel: the path of the input file is longer than 256 characters\n";
            return 2;
        }
        input_name = relative;
    }
    const std::string stem = input_path.stem().string();
    const std::string report = stem + "-report.txt";
    const std::string plot = stem + "-plot.txt";
    const std::string messages = stem + "-messages.txt";
    {
        std::ofstream names(dir / "NAMES.DAT");
        names << input_name << "\n" << report << "\n" << plot << "\n" << messages << "\n";
        std::ofstream mphi(dir / "M_vs_EI_report_names.txt");
        for (int k = 1; k <= kMomentCurvatureNames; ++k) {
            char number[8];
            std::snprintf(number, sizeof number, "%04d", k);
            mphi << stem << "-mphi-" << number << ".txt\n";
        }
        if (!names || !mphi) {
            std::cerr << "qorel: cannot write the control files in " << dir.string() << "\n";
            return 2;
        }
    }
    if (::chdir(dir.c_str()) != 0) {
        std::cerr << "qorel: cannot change to " << dir.string() << "\n";
        return 2;
    }

    const int r = ZUV(version, comma ? 2 : 1);

    std::cout << "report:   " << (dir / report).string() << "\n"
              << "plot:     " << (dir / plot).string() << "\n"
              << "messages: " << (dir / messages).string() << "\n"
              << "ZUV returned " << r << std::endl;
    return r > 0 ? 1 : 0;
}
