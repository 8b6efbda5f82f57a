/*
 * Prepares the input side of the section tests and the text they compare plot records with. The
 * fresh model comes first, because sections such as the strand pile are filled in afterwards in
 * the one global model it resets.
 */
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
    // A line counts only once its line end is found, so text after the last one is dropped: "a\nb"
    // gives just "a".
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string plot_line(const std::string& values, const std::string& label) {
    // Values of 104 characters or more get no blanks; without the test the unsigned difference
    // would wrap to a huge count.
    return values + std::string(values.size() < 104 ? 104 - values.size() : 0, ' ') + label;
}

void square_strands(PileSection& s, double D, double void_d) {
    s.SectionDiameter = D;
    s.VoidDiameter = void_d;
    s.ConcreteStrength = 6000.0;
    s.MaxAggregateSize = 0.75;
    s.i_Number_of_Strands = 8;
    s.i_Strand_Type = 1;
    s.b_Autoposition_Strands = true;
    s.StrandArea = 0.153;
    s.StrandDiameter = 0.5;
    s.StrandCover = 3.0;
    s.StrandUltimateStrength = 270000.0;
    s.RebarModulus = 28000.0;
    s.InitialPrestressForce = 8 * 0.153 * 0.7 * 270000.0;
    s.PrestressLossFraction = 0.2;
    // From the centre to a strand's centre: half width less cover and strand radius, so D = 18
    // gives 5.75.
    const double a = D / 2 - 3.0 - 0.25;
    const double xy[8][2] = {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}};
    for (int i = 1; i <= 8; ++i) {
        s.BarX(i) = xy[i - 1][0];
        s.BarY(i) = xy[i - 1][1];
        s.BarDiameters(i) = 0.5;
    }
}


}  // namespace qorel::testing
