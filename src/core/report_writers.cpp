// Report line writers and chapter headings. A piece written without advance
// leaves the report line open; End_Report_Line closes it.
#include "core/report_writers.hpp"

#include <algorithm>
#include <string>

#include "core/format.hpp"
#include "core/state.hpp"

namespace qorel {

namespace {
// A text of the given length: cut, or padded with blanks that count as text.
std::string fitted(std::string_view s, int length) { return fmt::text(s, std::max(length, 0)); }
}  // namespace

void Write_Centered_Heading(std::string_view title) {
    auto& rep = report();
    rep.end_line();  // a blank line, or the end of an open line
    const int n = static_cast<int>(title.size());
    // the middle of the title under column 41 of the 80-column rules
    const int start = std::max(1, 41 - n / 2);
    rep.line(std::string(80, '-'));
    rep.blank(start - 1).text(title).end_line();
    rep.line(std::string(80, '-'));
    rep.empty();
}

void Write_Centered_Heading(std::string_view title, int length) { Write_Centered_Heading(fitted(title, length)); }

void Write_Real_Auto_Format(double x, int w) { report().real_auto(x, w); }

void Write_Integer(long long i, int w) { report().integer(i, (w >= 1 && w <= 16) ? w : 10); }

void End_Report_Line() { report().end_line(); }

void Write_Text_End_Line(std::string_view text) { report().text(text).end_line(); }

void Write_Text_End_Line(std::string_view text, int length) { Write_Text_End_Line(fitted(text, length)); }

void Write_Unit_Label(std::string_view text) { report().text(" ").text(fmt::trim_right(text)).end_line(); }

void Write_Unit_Label(std::string_view text, int length) { Write_Unit_Label(fitted(text, length)); }

void Write_Text_10(std::string_view text) { report().text_w(text, 10); }

void Write_Centered_Label(std::string_view text10, int n) {
    if (n < 10 || n > 20) return;
    const int spare = n - 10;
    report().blank((spare + 1) / 2).text_w(text10, 10).blank(spare / 2);
}

void Write_Blanks(int n) { report().blank(n); }

void Write_Column_Heading(const ColumnHeading& c, int row, bool us, int width) {
    if (row == 4) {
        report().text(std::string(static_cast<std::size_t>(std::max(width, 0)), '-'));
        return;
    }
    Write_Centered_Label(row == 1 ? c.line1 : row == 2 ? c.line2 : us ? c.us : c.si, width);
}

}  // namespace qorel
