/*
 * Splits a byte stream into text lines, reading straight from the stream buffer. After a
 * successful open, read_line returns line after line until it gives false, as it also does with no
 * file open. It shares read_whole_line with read_text_line, which works on any stream.
 */
#include "core/input_file.hpp"

#include <filesystem>
#include <istream>

#include "core/state_run.hpp"

namespace qorel {

bool read_whole_line(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* sb = in.rdbuf();
    if (sb == nullptr || !in.good()) return false;
    bool any = false;
    for (;;) {
        const int c = sb->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Direct buffer reads set no stream state, so it is set here. An unterminated last
            // line still returns true, and the next call stops at good().
            in.setstate(std::ios::eofbit);
            if (!any) in.setstate(std::ios::failbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        if (c == '\r') {
            if (sb->sgetc() == '\n') sb->sbumpc();
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
}

bool read_text_line(std::istream& in, std::string& line) {
    if (!read_whole_line(in, line)) return false;
    // Cut only after the whole line is consumed, so its tail never becomes the next line.
    if (line.size() > static_cast<std::size_t>(kMaxNameLength)) line.resize(kMaxNameLength);
    return true;
}

bool InputFile::open(const std::string& path) {
    close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    // Binary mode lets CR and LF arrive untranslated.
    auto f = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!*f) return false;
    const auto n = std::filesystem::file_size(path, ec);
    size_ = ec ? 0 : static_cast<long long>(n);
    file_ = std::move(f);
    line_number_ = 0;
    return true;
}

void InputFile::close() {
    file_.reset();
    line_number_ = 0;
}

bool InputFile::read_line(std::string& line) {
    if (!file_) return false;
    if (!read_whole_line(*file_, line)) return false;
    // A UTF-8 byte-order mark written by some editors before the first line.
    if (line_number_ == 0 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    ++line_number_;
    return true;
}

}  // namespace qorel
