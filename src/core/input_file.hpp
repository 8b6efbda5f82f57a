// The input data file as a sequence of text lines, each cut to 256 characters
// (a carriage return of a CRLF file removed).
#pragma once

#include <fstream>
#include <memory>
#include <string>

namespace qorel {

class InputFile {
public:
    bool open(const std::string& path);
    void close();
    bool is_open() const { return file_ != nullptr; }
    // Next line into `line`; false at the end of the file or on a read error.
    bool read_line(std::string& line);
    int line_number() const { return line_number_; }  // lines read so far
    const std::string& last_line() const { return last_; }
    long long size_in_bytes() const { return size_; }

private:
    std::unique_ptr<std::ifstream> file_;
    int line_number_ = 0;
    std::string last_;
    long long size_ = 0;
};

// Reads one text line of a control or input file: cut to 256 characters, a
// trailing carriage return removed. False at the end of the file or on error.
bool read_text_line(std::istream& in, std::string& line);

}  // namespace qorel
