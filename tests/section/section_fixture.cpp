#include "section/section_fixture.hpp"

#include "core/state.hpp"
#include "driver/run_driver.hpp"

namespace qorel::testing {

void fresh_section_model(int units, int analysis_type) {
    reset_model();
    Assign_Code_Tables();
    report().to_memory();
    msg().to_memory();
    plot().to_memory();
    auto& m = model();
    m.units.IUNITS = units;
    m.section_control.i_Units_Section = units;
    m.options.i_Analysis_Type = analysis_type;
}

std::vector<std::string> text_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string plot_line(const std::string& values, const std::string& label) {
    return values + std::string(values.size() < 104 ? 104 - values.size() : 0, ' ') + label;
}

}  // namespace qorel::testing
