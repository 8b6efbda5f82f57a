// Fixed-column number formatting: the edit descriptors of the report, message
// and plot lines (fixed, sci, int), the report's magnitude-dependent real field
// and the p-y table field.
#include "core/format.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace qorel::fmt {

namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

std::string right(const std::string& s, int w) {
    if (static_cast<int>(s.size()) > w) return stars(w);
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// NaN and infinities in an ordinary numeric field.
std::string non_finite(double x, int w) {
    if (std::isnan(x)) return right("NaN", w);
    const bool neg = x < 0;
    std::string full = neg ? "-Infinity" : "Infinity";
    if (static_cast<int>(full.size()) <= w) return right(full, w);
    return right(neg ? "-Inf" : "Inf", w);
}

// A formatted number whose digits are all zero is written without a sign.
void drop_negative_zero(std::string& s) {
    if (s.empty() || s[0] != '-') return;
    for (char c : s) {
        if (c >= '1' && c <= '9') return;
        if (c == 'E') break;
    }
    s.erase(0, 1);
}

// The correctly rounded decimal of x, independent of the process locale.
// The digits are written on the stack (the heap only for absurd precisions):
// the plot records of every case format thousands of numbers.
std::string chars(double x, std::chars_format form, int d) {
    const std::size_t size = static_cast<std::size_t>(330 + (d > 0 ? d : 0));  // 309 integer digits, sign, point, d decimals
    std::array<char, 512> local;
    std::string heap;
    char* first = local.data();
    if (size > local.size()) {
        heap.resize(size);
        first = heap.data();
    }
    const auto [end, ec] = std::to_chars(first, first + size, x, form, d);
    if (ec != std::errc()) return {};
    return std::string(first, end);
}

std::string fixed_digits(double x, int d) {
    if (d < 0) d = 0;
    std::string s = chars(x, std::chars_format::fixed, d);
    if (d == 0) s += '.';
    drop_negative_zero(s);
    return s;
}

double power_of_ten(int k) {
    const std::string s = "1e" + std::to_string(k);
    double v = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// Powers of ten from 10^-40 to 10^40, each the double nearest the decimal value.
double pow10(int k) {
    static const std::array<double, 81> table = [] {
        std::array<double, 81> t{};
        for (int i = 0; i < 81; ++i) t[static_cast<std::size_t>(i)] = power_of_ten(i - 40);
        return t;
    }();
    if (k < -40 || k > 40) return std::pow(10.0, k);
    return table[static_cast<std::size_t>(k + 40)];
}

// The sci field from the exact conversion at d decimals (precisions beyond the
// quick path).
std::string sci_exact(double x, int w, int d) {
    if (!std::isfinite(x)) return non_finite(x, w);
    if (d < 0) d = 0;
    if (x == 0.0) return right("0." + std::string(static_cast<std::size_t>(d), '0') + "E+00", w);
    // The digits "d.ddde+XX" go straight into the right end of the field (the
    // plot records of every case write thousands of these); on the stack but
    // for precisions beyond any field of the system.
    std::array<char, 64> local;
    std::string heap;
    char* digits = local.data();
    std::size_t room = local.size();
    if (d > 40) {
        heap.resize(static_cast<std::size_t>(d) + 16);
        digits = heap.data();
        room = heap.size();
    }
    const auto [end, ec] = std::to_chars(digits, digits + room, x, std::chars_format::scientific, d);
    if (ec != std::errc()) return stars(w);
    const std::size_t n = static_cast<std::size_t>(end - digits);
    if (n < 4 || digits[n - 4] != 'e') return stars(w);  // three-digit exponent
    const std::size_t mantissa = n - 4;
    const std::size_t length = n + (d == 0 ? 1 : 0);  // a point after a lone digit
    if (static_cast<int>(length) > w) return stars(w);
    std::string field(static_cast<std::size_t>(w), ' ');
    char* out = field.data() + (static_cast<std::size_t>(w) - length);
    for (std::size_t i = 0; i < mantissa; ++i) *out++ = digits[i];
    if (d == 0) *out++ = '.';
    *out++ = 'E';
    for (std::size_t i = mantissa + 1; i < n; ++i) *out++ = digits[i];
    return field;
}

}  // namespace

std::string fixed(double x, int w, int d) {
    if (!std::isfinite(x)) return non_finite(x, w);
    std::string s = fixed_digits(x, d);
    if (static_cast<int>(s.size()) > w) {
        // "when the field has room" for the leading zero: "-0.500" -> "-.500"
        const std::size_t z = (s[0] == '-') ? 1 : 0;
        if (s.size() > z + 1 && s[z] == '0' && s[z + 1] == '.') s.erase(z, 1);
    }
    return right(s, w);
}

std::string fixed0(double x, int d) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
    return fixed_digits(x, d);
}

namespace {

// Mantissa digits (no point) and decimal exponent of y > 0 rounded to p
// significant digits. Quick path for p <= kScaledDigitsMax: t = y 10^(p-1-E),
// scaled by exact powers of ten in at most five correctly rounded steps, is
// within 6e-7 of its true value below 10^9, so rounding t to a whole number
// rounds y unless t lies within kTieMargin of a half: that case, an exponent
// that does not settle, and values beyond the quick range take the exact
// conversion. Returns false when the conversion fails.
constexpr int kScaledDigitsMax = 9;
constexpr int kDigitsMax = 15;  // p of the digit path; wider precisions format the whole field exactly
constexpr double kTieMargin = 1e-5;

constexpr std::array<double, 23> kExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// y 10^k through exact powers of ten.
double scale_by_power_of_ten(double y, int k) {
    for (; k > 22; k -= 22) y *= 1e22;
    for (; k < -22; k += 22) y /= 1e22;
    return k >= 0 ? y * kExactPowersOfTen[static_cast<std::size_t>(k)] : y / kExactPowersOfTen[static_cast<std::size_t>(-k)];
}

bool scaled_digits(double y, int p, char* mantissa, int& exponent) {
    int e2 = 0;
    std::frexp(y, &e2);  // y = f 2^e2, 0.5 <= f < 1
    int E = static_cast<int>(std::floor((e2 - 1) * 0.30102999566398120));  // floor(log10 y), or one less
    if (E < -90 || E > 90) return false;
    const double low = kExactPowersOfTen[static_cast<std::size_t>(p - 1)], high = kExactPowersOfTen[static_cast<std::size_t>(p)];
    for (int attempt = 0; attempt < 3; ++attempt) {
        const double t = scale_by_power_of_ten(y, p - 1 - E);
        if (t >= high) {
            ++E;
            continue;
        }
        if (t < low) {
            --E;
            continue;
        }
        const double whole = std::floor(t);
        const double frac = t - whole;
        if (std::fabs(frac - 0.5) < kTieMargin) return false;
        auto r = static_cast<unsigned long long>(whole) + (frac > 0.5 ? 1 : 0);
        if (static_cast<double>(r) >= high) {  // 9.99..95 rounds up a decade
            r /= 10;
            ++E;
        }
        for (int i = p - 1; i >= 0; --i, r /= 10) mantissa[i] = static_cast<char>('0' + r % 10);
        exponent = E;
        return true;
    }
    return false;
}

// The same from the exact conversion of the C++ library.
bool exact_digits(double y, int p, char* mantissa, int& exponent) {
    std::array<char, 64> buf;  // "d.ddde+XXX" for p <= kDigitsMax
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), y, std::chars_format::scientific, p - 1);
    if (ec != std::errc()) return false;
    int count = 0;
    const char* c = buf.data();
    for (; c < end && *c != 'e'; ++c)
        if (*c != '.' && count < p) mantissa[count++] = *c;
    if (c == end || count != p) return false;
    int e = 0;
    const bool negative = c[1] == '-';
    for (c += 2; c < end; ++c) e = 10 * e + (*c - '0');
    exponent = negative ? -e : e;
    return true;
}

int scientific_digits(double y, int p, char* mantissa, int& exponent) {
    if (p <= kScaledDigitsMax && scaled_digits(y, p, mantissa, exponent)) return p;
    return exact_digits(y, p, mantissa, exponent) ? p : 0;
}

}  // namespace

void append_sci(std::string& out, double x, int w, int d) {
    if (!std::isfinite(x)) {
        out += non_finite(x, w);
        return;
    }
    if (d < 0) d = 0;
    if (d + 1 > kDigitsMax) {
        out += sci_exact(x, w, d);
        return;
    }
    // The field "-d.dddE+XX", right-aligned in w.
    std::array<char, 32> field;
    std::size_t n = 0;
    if (x == 0.0) {
        field[n++] = '0';
        field[n++] = '.';
        for (int i = 0; i < d; ++i) field[n++] = '0';
        for (char c : {'E', '+', '0', '0'}) field[n++] = c;
    } else {
        std::array<char, kDigitsMax> mantissa;
        int exponent = 0;
        const int p = d + 1;
        if (scientific_digits(std::fabs(x), p, mantissa.data(), exponent) != p || exponent > 99 || exponent < -99) {
            out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*');  // three-digit exponent
            return;
        }
        if (x < 0) field[n++] = '-';
        field[n++] = mantissa[0];
        field[n++] = '.';  // also after a lone digit
        for (int i = 1; i < p; ++i) field[n++] = mantissa[static_cast<std::size_t>(i)];
        field[n++] = 'E';
        field[n++] = exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;
        field[n++] = static_cast<char>('0' + e / 10);
        field[n++] = static_cast<char>('0' + e % 10);
    }
    if (static_cast<int>(n) > w) {
        out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*');
        return;
    }
    out.append(static_cast<std::size_t>(w) - n, ' ');
    out.append(field.data(), n);
}

std::string sci(double x, int w, int d) {
    std::string s;
    append_sci(s, x, w, d);
    return s;
}

std::string integer(long long i, int w) { return right(std::to_string(i), w); }

std::string int0(long long i) { return std::to_string(i); }

std::string text(std::string_view s, int w) {
    if (w <= 0) return {};
    std::string t(s.substr(0, static_cast<std::size_t>(w)));
    t.resize(static_cast<std::size_t>(w), ' ');
    return t;
}

std::string real_auto(double x, int w) {
    if (std::isnan(x)) {
        const std::string nan_text = "  Not-a-Number";
        if (w >= 14) return std::string(static_cast<std::size_t>(w - 14), ' ') + nan_text;
        return nan_text.substr(0, static_cast<std::size_t>(w > 0 ? w : 0));
    }
    const double v = (std::fabs(x) < 1e-12) ? 0.0 : x;
    const double a = std::fabs(v);
    std::string field;
    if (v == 0.0 || a < 1e-25) {
        field = fixed(0.0, w - 1, w - 8);
    } else if (a > pow10(w - 3) - 1.0) {
        field = sci(v, w - 1, w - 8);
    } else if (a > 1000.0) {
        field = fixed(v, w - 1, 0);
    } else if (a > pow10(9 - w)) {
        field = fixed(v, w - 1, w - 6);
        // -1000 (and negatives rounding to it) need one character more than the
        // field has: keep the column by taking the next wider-magnitude form.
        if (field[0] == '*') field = fixed(v, w - 1, 0);
    } else if (a >= pow10(7 - w)) {
        field = fixed(v, w - 1, w - 5);
    } else {
        field = sci(v, w - 1, w - 8);
    }
    return " " + field;
}

std::string py_field(double value) {
    if (std::isnan(value)) return "Not-a-Number";
    const double v = (std::fabs(value) < 1e-12) ? 0.0 : value;
    const double a = std::fabs(v);
    if (v == 0.0 || a < 1e-25) return " " + fixed(0.0, 11, 5);
    if (a > 99999999.99) return sci(v, 12, 5);
    if (a > 99999.99999) return " " + fixed(v, 11, 0);
    if (a > 0.001) return " " + fixed(v, 11, 5);
    if (a >= 0.00001) return " " + fixed(v, 11, 8);
    return sci(v, 12, 5);
}

std::string trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : trim_right(s.substr(first));
}

std::string trim_right(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

}  // namespace qorel::fmt
