// Output channels of a run (report, runtime message file, plot file).
#include "core/channel.hpp"

#include <cstdio>
#include <iostream>

#include "core/format.hpp"

namespace qorel {

// The other piece methods come through here, often with an empty string, to open the line. Opening
// resets the column origin, so it has to happen before piece_start_ is used.
Channel& Channel::text(std::string_view s) {
    if (!open_) piece_start_ = 0;
    open_ = true;
    buf_.append(s);
    return *this;
}

Channel& Channel::text_w(std::string_view s, int w) { return text(fmt::text(s, w)); }

// Pads only and never moves back: with 20 characters in the piece, col(56) adds 35 blanks, while
// col(10) adds nothing.
Channel& Channel::col(int c) {
    text("");
    const std::size_t target = piece_start_ + static_cast<std::size_t>(c > 1 ? c - 1 : 0);
    if (buf_.size() < target) buf_.append(target - buf_.size(), ' ');
    return *this;
}

Channel& Channel::blank(int n) {
    text("");
    if (n > 0) buf_.append(static_cast<std::size_t>(n), ' ');
    return *this;
}

// Later col() calls count from here: after 10 characters, col(3) pads the line to 12.
Channel& Channel::piece() {
    text("");
    piece_start_ = buf_.size();
    return *this;
}

// The start is noted before appending, so only this number's points can become commas and earlier
// text keeps its own.
Channel& Channel::number(std::string_view s) {
    text("");
    const std::size_t from = buf_.size();
    buf_.append(s);
    return decimal_comma_from(from);
}

// In decimal comma mode the points of the number written from `from` on become commas.
Channel& Channel::decimal_comma_from(std::size_t from) {
    if (comma_)
        for (std::size_t i = from; i < buf_.size(); ++i)
            if (buf_[i] == '.') buf_[i] = ',';
    return *this;
}

Channel& Channel::fixed(double x, int w, int d) { return number(fmt::fixed(x, w, d)); }
Channel& Channel::fixed0(double x, int d) { return number(fmt::fixed0(x, d)); }
// Formats straight into the line buffer, so it repeats the bookkeeping of number().
Channel& Channel::sci(double x, int w, int d) {
    text("");
    const std::size_t from = buf_.size();
    fmt::append_sci(buf_, x, w, d);
    return decimal_comma_from(from);
}
Channel& Channel::integer(long long i, int w) { return text(fmt::integer(i, w)); }
Channel& Channel::int0(long long i) { return text(fmt::int0(i)); }
Channel& Channel::real_auto(double x, int w) { return number(fmt::real_auto(x, w)); }
Channel& Channel::py_field(double v) { return number(fmt::py_field(v)); }

void Channel::end_line() {
    emit(buf_);
    buf_.clear();
    open_ = false;
    piece_start_ = 0;
}

void Channel::emit(const std::string& line) {
    switch (sink_) {
        case Sink::File:
            // With no file open the line is dropped silently.
            if (file_) *file_ << line << '\n';
            break;
        case Sink::Memory:
            memory_ << line << '\n';
            break;
        case Sink::StdErr:
            std::cerr << line << '\n';
            break;
    }
}

bool Channel::open_file(const std::string& path) {
    // Ends any open line on the old sink before switching.
    close();
    auto f = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    // Set before the open is tested: after a failure the channel still counts as a file sink,
    // discards its lines, and rewind() tries the path again.
    sink_ = Sink::File;
    path_ = path;
    if (!*f) {
        file_.reset();
        return false;
    }
    file_ = std::move(f);
    return true;
}

void Channel::to_stderr() {
    close();
    sink_ = Sink::StdErr;
}

void Channel::to_memory() {
    close();
    sink_ = Sink::Memory;
    memory_.str("");
    memory_.clear();
}

// Unlike close(), this throws the open line away. Lines already sent to standard error cannot be
// recalled.
void Channel::rewind() {
    buf_.clear();
    open_ = false;
    piece_start_ = 0;
    if (sink_ == Sink::File) {
        if (file_) file_->close();
        file_ = std::make_unique<std::ofstream>(path_, std::ios::out | std::ios::trunc);
        if (!*file_) file_.reset();
    } else if (sink_ == Sink::Memory) {
        memory_.str("");
        memory_.clear();
    }
}

void Channel::close() {
    // Must precede the release of the file, or the unfinished line would be lost.
    if (open_) end_line();
    if (file_) {
        file_->flush();
        file_->close();
        file_.reset();
    }
    if (sink_ == Sink::StdErr) std::cerr.flush();
}

}  // namespace qorel
