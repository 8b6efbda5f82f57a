// Input data errors of the section analysis: the block goes to the runtime
// message file and then to the report, then the error stop stores 100 + n.
#include "section/section_input_errors.hpp"

#include "core/run_status.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {

void section_input_error(int n, const std::string& problem, const char* solution) {
    for (Channel* ch : {&msg(), &report()}) {
        ch->empty(2);
        ch->text("**** Input Data Error No. ").int0(n).text(" ****").end_line();
        ch->empty();
        ch->text("Problem:  ").text(problem).end_line();
        ch->text("Solution: ").text(solution).end_line();
        ch->empty();
    }
    Stop_With_Input_Error(n);
}

}  // namespace

void Input_Error_Bending_Curves(const std::string& problem) {
    section_input_error(38, problem, "Correct the input bending stiffness curves in the input data.");
}

void Input_Error_Elastic_Plastic_Section(const std::string& problem) {
    section_input_error(39, problem, "Correct the elastic-plastic section properties in the input data.");
}

}  // namespace qorel
