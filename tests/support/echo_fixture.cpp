/*
 * Runs the input echo over a model, either just read from a text or as it stands, and returns the
 * run status with the report and message texts. A text that does not read ends early with status
 * -1 and no echo. Model and channels are shared state, so one echo has to end before the next
 * begins.
 */
#include "support/echo_fixture.hpp"

#include "core/format.hpp"
#include "core/state.hpp"
#include "driver/control_files.hpp"
#include "echo/echo_driver.hpp"
#include "support/run_fixture.hpp"

namespace qorel::testing {

const char* const kRunDirectory = "<run directory>";

LocalDateTime fixed_clock() { return LocalDateTime{2024, 3, 5, 14, 5, 7}; }

FixedClock::FixedClock() { Set_Local_Clock(fixed_clock); }
FixedClock::~FixedClock() { Set_Local_Clock(nullptr); }

EchoResult echo_current_model() {
    auto& m = model();
    auto& f = m.files;
    f.c_Input_File_Name = fmt::text(std::string(kRunDirectory) + "/input.qin", 256);
    f.c_Output_File_Name = fmt::text("out-report.txt", 256);
    f.c_Plot_File_Name = fmt::text("out-plot.txt", 256);
    f.c_Message_File_Name = fmt::text("out-messages.txt", 256);
    report().to_memory();
    msg().to_memory();
    // Cleared so that the status returned does not stem from an earlier run.
    m.status.i_Run_Status = 0;
    FixedClock clock;
    static_cast<void>(Echo_Input_Data());  // the status is returned with the chapters
    report().close();
    msg().close();
    return {m.status.i_Run_Status, report().contents(), msg().contents()};
}

EchoResult echo_input(const std::string& input, void (*prepare)()) {
    if (read_input_only(input) != 0) return {-1, report().contents(), msg().contents()};
    auto& m = model();
    Set_Unit_Labels(m.units.IUNITS);
    // Bottoms of 10 and 25 under a ground surface at 0 give tops 0, 10 and 25: the loop also
    // writes the entry after the last layer.
    for (int k = 1; k <= m.layers.i_Number_of_Layers; ++k) m.layers.XLayerTop(k + 1) = m.layers.XLayerBottom(k);
    m.layers.XLayerTop(1) = m.site.XGroundSurface;
    // Called last, so that its changes to labels or tops are not overwritten.
    if (prepare) prepare();
    return echo_current_model();
}

}  // namespace qorel::testing
