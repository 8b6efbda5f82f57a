// Output channels of a run: the report, the runtime message file and the plot
// file. A line is built from pieces and stays open until end_line(); any later
// output to the channel continues the open line. Numeric pieces go through the
// formatting module; in decimal-comma mode (report and message file only) the
// point of a real written as a number becomes a comma, text keeps its points.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace qorel {

class Channel {
public:
    enum class Sink { StdErr, File, Memory };

    // --- pieces of the open line ---
    Channel& text(std::string_view s);
    Channel& text_w(std::string_view s, int w);    // text w
    Channel& col(int c);                           // next item starts at column c of the current piece
    Channel& blank(int n);                         // n blanks (nothing for n < 1)
    Channel& fixed(double x, int w, int d);        // fixed w.d
    Channel& fixed0(double x, int d);              // fixed 0.d
    Channel& sci(double x, int w, int d);          // sci w.d
    Channel& integer(long long i, int w);          // int w
    Channel& int0(long long i);                    // int0
    Channel& real_auto(double x, int w);           // magnitude-dependent real field
    Channel& py_field(double v);                   // 12-character p-y table field
    Channel& piece();                              // a new piece starts here (for col)

    void end_line();                               // close the open line (alone: an empty line)
    void line(std::string_view s) { text(s).end_line(); }   // one complete line
    void empty(int n = 1) { for (int i = 0; i < n; ++i) end_line(); }

    bool line_open() const { return open_; }
    int column() const { return static_cast<int>(buf_.size()); }  // characters on the open line
    void set_decimal_comma(bool on) { comma_ = on; }
    bool decimal_comma() const { return comma_; }

    // --- where the lines go ---
    [[nodiscard]] bool open_file(const std::string& path);       // create, or rewrite an existing file
    void to_stderr();
    void to_memory();
    void rewind();                                 // discard everything written so far
    void close();                                  // flush an open line, release the file
    Sink sink() const { return sink_; }
    std::string contents() const { return memory_.str(); }   // memory sink only

private:
    Channel& number(std::string_view s);
    Channel& decimal_comma_from(std::size_t from);
    void emit(const std::string& line);

    std::string buf_;
    bool open_ = false;
    std::size_t piece_start_ = 0;
    bool comma_ = false;
    Sink sink_ = Sink::StdErr;
    std::string path_;
    std::unique_ptr<std::ofstream> file_;
    std::ostringstream memory_;
};

}  // namespace qorel
