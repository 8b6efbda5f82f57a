// The input data file: after the tag line, keyword sections in any order, each
// handed to its reader, up to the line END. An unrecognised line at a keyword
// position is Input Error No. 99.
#include "input/read_input_file.hpp"

#include <string>

#include "core/format.hpp"
#include "core/state.hpp"
#include "engine/run_status.hpp"
#include "input/input_errors.hpp"
#include "input/input_records.hpp"
#include "input/read_lrfd_loads.hpp"
#include "input/read_options.hpp"
#include "input/read_pile_head_loading.hpp"
#include "input/read_sections.hpp"
#include "input/read_soil_layers.hpp"
#include "input/read_soil_movements.hpp"

namespace qorel {

namespace {

struct Keyword {
    const char* text;
    void (*reader)();
};

const Keyword kKeywords[] = {
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LOADING", Read_Pile_Head_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
};

void unrecognized_line(const std::string& line) {
    std::string quoted = line.substr(0, 256);
    quoted.resize(256, ' ');
    for (Channel* ch : {&report(), &msg()}) {
        ch->empty(2);
        ch->line("***** Input Error No. 99 *****");
        ch->empty();
        ch->line("The following line is unrecognized or is out-of-order");
        ch->empty();
        ch->line(quoted);
        ch->empty(2);
    }
    Stop_With_Error("INP00099", 199);
}

}  // namespace

void Read_Input_File() {
    msg().line("Input of data begun");
    msg().empty();
    model().options.b_UseOppositeDirectionLoad = true;
    for (;;) {
        std::string line;
        if (!Read_Keyword_Line(line, "keyword line")) return;
        if (line == "END") return;
        const Keyword* found = nullptr;
        for (const Keyword& k : kKeywords)
            if (line == k.text) found = &k;
        if (!found) {
            unrecognized_line(line);
            return;
        }
        found->reader();
        if (run_failed()) return;
    }
}

}  // namespace qorel
