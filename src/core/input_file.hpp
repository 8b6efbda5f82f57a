// The input data file as a sequence of text lines. LF, CRLF and CR line ends
// are all taken as ends of line, and a UTF-8 byte-order mark before the first
// line is skipped, so files saved by any editor read alike.
#pragma once

#include <fstream>
#include <memory>
#include <string>

namespace qorel {

class InputFile {
public:
    [[nodiscard]] bool open(const std::string& path);
    void close();
    // Next line, whole, into `line`; false at the end of the file or on a read error.
    [[nodiscard]] bool read_line(std::string& line);
    long long size_in_bytes() const { return size_; }

private:
    std::unique_ptr<std::ifstream> file_;
    int line_number_ = 0;  // lines read so far (the byte-order mark is looked for on the first)
    long long size_ = 0;
};

// Reads one whole text line ending in LF, CRLF or CR (the end not kept).
// False at the end of the stream or on a read error.
[[nodiscard]] bool read_whole_line(std::istream& in, std::string& line);

// Reads one text line of a control file, cut to 256 characters.
[[nodiscard]] bool read_text_line(std::istream& in, std::string& line);

}  // namespace qorel
