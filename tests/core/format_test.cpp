// Number formatting of report, message and plot lines, checked against
// hand-worked fields. Every expected string was written out from the field
// rules (width, decimals, leading-zero rule, asterisks on overflow); the
// working is in the comment beside each row. Test values stay off exact
// binary rounding ties.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <limits>
#include <string>
#include <vector>

#include "core/channel.hpp"
#include "core/format.hpp"
#include "support/comma_locale.hpp"

namespace qorel {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct FieldCase {
    const char* name;
    std::string got;
    std::string want;
};

void expect_fields(const std::vector<FieldCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(FormatFixed, HandWorkedFields) {
    expect_fields({
        // d = 0 keeps the point: 1234.6 -> "1235." (5) in 11 -> 6 blanks
        {"d0 rounds and ends with a point", fmt::fixed(1234.6, 11, 0), "      1235."},
        {"d0 of a small value keeps its 0", fmt::fixed(0.4, 4, 0), "  0."},
        {"d0 of 2.6 is 3.", fmt::fixed(2.6, 8, 0), "      3."},
        // "0.500" (5) in 6 -> 1 blank
        {"leading zero when there is room", fmt::fixed(0.5, 6, 3), " 0.500"},
        // "-0.500" is exactly 6
        {"negative with its zero fills the field", fmt::fixed(-0.5, 6, 3), "-0.500"},
        // "-0.500" (6) does not fit 5, "-.500" (5) does
        {"negative drops the zero to fit", fmt::fixed(-0.5, 5, 3), "-.500"},
        {"positive drops the zero to fit", fmt::fixed(0.5, 4, 3), ".500"},
        // "-.500" (5) still does not fit 4
        {"no room even without the zero", fmt::fixed(-0.5, 4, 3), "****"},
        // "12345.60" (8) in 6
        {"too wide gives w asterisks", fmt::fixed(12345.6, 6, 2), "******"},
        // 3.14159 -> 3.142, 5 chars in 10
        {"plain rounding up", fmt::fixed(3.14159, 10, 3), "     3.142"},
        // -12.3456 -> -12.35, 6 chars in 9
        {"negative rounding", fmt::fixed(-12.3456, 9, 2), "   -12.35"},
        // -0.0004 rounds to -0.000: printed without the sign
        {"rounds to zero from below", fmt::fixed(-0.0004, 8, 3), "   0.000"},
        {"negative zero", fmt::fixed(-0.0, 6, 2), "  0.00"},
    });
}

TEST(FormatFixed, MinimalWidth) {
    expect_fields({
        {"one half with 4 decimals", fmt::fixed0(0.5, 4), "0.5000"},
        {"always the leading zero", fmt::fixed0(0.0625, 2), "0.06"},
        {"negative", fmt::fixed0(-3.26, 1), "-3.3"},
        {"large", fmt::fixed0(1234.5678, 2), "1234.57"},
        {"rounds to zero from below", fmt::fixed0(-0.0001, 3), "0.000"},
    });
}

TEST(FormatSci, HandWorkedFields) {
    expect_fields({
        // zero: zero digits with exponent +00; 13 chars in 15
        {"zero", fmt::sci(0.0, 15, 7), "  0.0000000E+00"},
        {"negative zero has no sign", fmt::sci(-0.0, 15, 7), "  0.0000000E+00"},
        // plot field widths: 2 blanks for a positive value, 1 for a negative one
        {"positive plot value", fmt::sci(0.088873491, 15, 7), "  8.8873491E-02"},
        {"negative plot value", fmt::sci(-0.0015796995, 15, 7), " -1.5796995E-03"},
        {"large", fmt::sci(1.5e10, 11, 4), " 1.5000E+10"},
        {"small negative", fmt::sci(-2.5e-7, 11, 4), "-2.5000E-07"},
        // 1.23456 -> 1.235
        {"mantissa rounding", fmt::sci(123456.0, 10, 3), " 1.235E+05"},
        // 9.9996 rounds to 10.000: the exponent moves up
        {"rounding carries into the exponent", fmt::sci(999960.0, 10, 3), " 1.000E+06"},
        // "-1.5000E+00" (11) in 8
        {"too wide", fmt::sci(-1.5, 8, 4), "********"},
        // three exponent digits fill the field with asterisks
        {"exponent 100", fmt::sci(1e100, 15, 7), "***************"},
        {"exponent -100", fmt::sci(-2.0e-100, 15, 7), "***************"},
        // 9.99999999e99 rounds to 1.0000000E+100
        {"rounding into a three-digit exponent", fmt::sci(9.999999999e99, 15, 7), "***************"},
        {"exponent 99 still fits", fmt::sci(1.25e99, 15, 7), "  1.2500000E+99"},
    });
}

// The sci field against the C library's correctly rounded "%.*E" digits:
// random values over the decades a field can show, values next to a rounding
// midpoint of the field's last digit (just below, on, just above), values that
// round up a decade, and values around the three-digit exponents.
std::string c_library_sci(double x, int w, int d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", d, x);
    std::string s = buf;
    const std::size_t e = s.find('E');
    if (s.size() - e > 4) return std::string(static_cast<std::size_t>(w), '*');  // E+100 and beyond
    if (d == 0) s.insert(e, ".");
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

TEST(FormatSci, AgreesWithTheCorrectlyRoundedDigitsOfTheCLibrary) {
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    std::uniform_int_distribution<int> decade(-101, 101);
    std::vector<double> values = {1.0, 9.5, 0.5, 2.5e-7, 1e22, 1e23, 9.999999995e99, 9.9999999949e99,
                                  9.99999995e-100, 1.0e-99, 123456785.0, 0.125, 5e-324, 1.7976931348623157e308};
    for (int k = 0; k < 20000; ++k) {
        const double x = unit(random) * std::pow(10.0, decade(random));
        values.push_back(x);
        values.push_back(-x);
    }
    // x = (m + 1/2) 10^(E-p+1), the midpoint of two p-digit fields, and its
    // neighbours; some are exact binary ties (12345678.5), most are not.
    for (int k = 0; k < 4000; ++k) {
        const int p = 1 + k % 9;
        const double m = std::floor(unit(random) * std::pow(10.0, p - 1));
        const double mid = (m + 0.5) * std::pow(10.0, decade(random) / 2 - p + 1);
        for (double x : {std::nextafter(mid, 0.0), mid, std::nextafter(mid, 1e308)}) values.push_back(x);
        // 9.99...95 10^E: rounds up a decade
        const double top = (std::pow(10.0, p) - 0.5) * std::pow(10.0, decade(random) / 2 - p + 1);
        for (double x : {std::nextafter(top, 0.0), top, std::nextafter(top, 1e308)}) values.push_back(x);
    }
    int checked = 0;
    for (double x : values) {
        for (int d : {0, 3, 4, 5, 6, 7, 8, 11, 14}) {
            const int w = d + 8;
            const std::string want = c_library_sci(x, w, d);
            ASSERT_EQ(fmt::sci(x, w, d), want) << "x = " << std::hexfloat << x << std::defaultfloat << " (" << x
                                              << "), d = " << d;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(FormatInteger, HandWorkedFields) {
    expect_fields({
        {"int 5", fmt::integer(42, 5), "   42"},
        {"negative exactly fills", fmt::integer(-42, 3), "-42"},
        {"too wide", fmt::integer(123456, 5), "*****"},
        {"negative too wide", fmt::integer(-1234, 4), "****"},
        {"zero in int 5", fmt::integer(0, 5), "    0"},
        {"int0 zero", fmt::int0(0), "0"},
        {"int0 negative", fmt::int0(-17), "-17"},
        {"int0 never overflows", fmt::int0(1234567), "1234567"},
    });
}

TEST(FormatText, CutOrPadded) {
    expect_fields({
        {"padded on the right", fmt::text("Sand", 10), "Sand      "},
        {"cut", fmt::text("Soft Clay with J", 9), "Soft Clay"},
        {"trim keeps inner blanks", fmt::trim_right("API Sand   "), "API Sand"},
    });
}

TEST(FormatNonFinite, OrdinaryFields) {
    expect_fields({
        {"NaN right-aligned", fmt::fixed(kNaN, 12, 3), "         NaN"},
        {"NaN in sci", fmt::sci(kNaN, 15, 7), "            NaN"},
        {"NaN with no room", fmt::fixed(kNaN, 2, 0), "**"},
        {"Infinity", fmt::sci(kInf, 15, 7), "       Infinity"},
        {"-Infinity", fmt::sci(-kInf, 15, 7), "      -Infinity"},
        // "Infinity" (8) does not fit 5: "Inf"
        {"Inf where Infinity does not fit", fmt::fixed(kInf, 5, 1), "  Inf"},
        // "-Infinity" (9) does not fit 8: "-Inf"
        {"-Inf where -Infinity does not fit", fmt::fixed(-kInf, 8, 1), "    -Inf"},
        {"nothing fits", fmt::fixed(-kInf, 3, 0), "***"},
        {"fixed0 NaN", fmt::fixed0(kNaN, 3), "NaN"},
        {"fixed0 -Infinity", fmt::fixed0(-kInf, 2), "-Infinity"},
        // the auto field takes its sci row: blank + "Infinity" in 11
        {"auto Infinity", fmt::real_auto(kInf, 12), "    Infinity"},
        {"auto -Infinity", fmt::real_auto(-kInf, 12), "   -Infinity"},
    });
}

// Write_Real_Auto_Format rows at width w (one blank, then a (w-1) field):
//   v = 0                        fixed (w-1).(w-8)
//   a > 10^(w-3) - 1             sci   (w-1).(w-8)
//   1000 < a <= 10^(w-3) - 1     fixed (w-1).0
//   10^(9-w) < a <= 1000         fixed (w-1).(w-6)
//   10^(7-w) <= a <= 10^(9-w)    fixed (w-1).(w-5)
//   a < 10^(7-w)                 sci   (w-1).(w-8)
TEST(FormatRealAuto, Width10Rows) {
    // w = 10: fixed 9.2 / sci 9.2 / fixed 9.0 / fixed 9.4 / fixed 9.5; bounds 9999999, 1000, 0.1, 0.001
    expect_fields({
        {"zero: 0.00 in 9", fmt::real_auto(0.0, 10), "      0.00"},
        {"10^7 - 1: fixed 9.0", fmt::real_auto(9999999.0, 10), "  9999999."},
        {"-(10^7 - 1): fixed 9.0 fills the field", fmt::real_auto(-9999999.0, 10), " -9999999."},
        {"10^7: sci 9.2", fmt::real_auto(1.0e7, 10), "  1.00E+07"},
        {"1000: fixed 9.4", fmt::real_auto(1000.0, 10), " 1000.0000"},
        {"1000.0001: fixed 9.0", fmt::real_auto(1000.0001, 10), "     1000."},
        {"-1000: next wider form", fmt::real_auto(-1000.0, 10), "    -1000."},
        {"0.1 = 10^(9-w): fixed 9.5", fmt::real_auto(0.1, 10), "   0.10000"},
        {"just above 0.1: fixed 9.4", fmt::real_auto(0.10001, 10), "    0.1000"},
        {"0.001 = 10^(7-w): fixed 9.5", fmt::real_auto(0.001, 10), "   0.00100"},
        {"just below 0.001: sci 9.2", fmt::real_auto(0.00099, 10), "  9.90E-04"},
        {"1e-12 is not zeroed", fmt::real_auto(1.0e-12, 10), "  1.00E-12"},
        {"below 1e-12 is zero", fmt::real_auto(9.9e-13, 10), "      0.00"},
        {"-3e-13 is zero without a sign", fmt::real_auto(-3.0e-13, 10), "      0.00"},
        {"NaN: first 10 characters", fmt::real_auto(kNaN, 10), "  Not-a-Nu"},
    });
}

TEST(FormatRealAuto, Width12Rows) {
    // w = 12: fixed 11.4 / sci 11.4 / fixed 11.0 / fixed 11.6 / fixed 11.7; bounds 999999999, 1000, 0.001, 0.00001
    expect_fields({
        {"zero: six blanks and 0.0000", fmt::real_auto(0.0, 12), "      0.0000"},
        {"10^9 - 1: fixed 11.0", fmt::real_auto(999999999.0, 12), "  999999999."},
        {"10^9: sci 11.4", fmt::real_auto(1.0e9, 12), "  1.0000E+09"},
        {"1.5e10", fmt::real_auto(1.5e10, 12), "  1.5000E+10"},
        {"123456.7: fixed 11.0", fmt::real_auto(123456.7, 12), "     123457."},
        {"1000 exactly: fixed 11.6", fmt::real_auto(1000.0, 12), " 1000.000000"},
        {"1000.0001: seven blanks and 1000.", fmt::real_auto(1000.0001, 12), "       1000."},
        // "-1000.000000" needs 12 characters of an 11-character field
        {"-1000: next wider form", fmt::real_auto(-1000.0, 12), "      -1000."},
        {"negative rounding to -1000", fmt::real_auto(-999.9999999, 12), "      -1000."},
        {"-999.5: still fixed 11.6", fmt::real_auto(-999.5, 12), " -999.500000"},
        {"12.5: fixed 11.6", fmt::real_auto(12.5, 12), "   12.500000"},
        {"-12.5: sign inside the field", fmt::real_auto(-12.5, 12), "  -12.500000"},
        {"0.0011: fixed 11.6", fmt::real_auto(0.0011, 12), "    0.001100"},
        {"0.001 = 10^(9-w): fixed 11.7", fmt::real_auto(0.001, 12), "   0.0010000"},
        {"0.0005: fixed 11.7", fmt::real_auto(0.0005, 12), "   0.0005000"},
        {"0.00001 = 10^(7-w): fixed 11.7", fmt::real_auto(0.00001, 12), "   0.0000100"},
        {"just below 0.00001: sci 11.4", fmt::real_auto(0.0000099, 12), "  9.9000E-06"},
        {"2.5e-7: sci 11.4", fmt::real_auto(2.5e-7, 12), "  2.5000E-07"},
        {"1e-12 is not zeroed", fmt::real_auto(1.0e-12, 12), "  1.0000E-12"},
        {"-3e-13 is zero without a sign", fmt::real_auto(-3.0e-13, 12), "      0.0000"},
        {"NaN: first 12 characters", fmt::real_auto(kNaN, 12), "  Not-a-Numb"},
    });
}

TEST(FormatRealAuto, Width14Rows) {
    // w = 14: fixed 13.6 / sci 13.6 / fixed 13.0 / fixed 13.8 / fixed 13.9; bounds 99999999999, 1000, 1e-5, 1e-7
    expect_fields({
        {"zero: 0.000000", fmt::real_auto(0.0, 14), "      0.000000"},
        {"10^11 - 1: fixed 13.0", fmt::real_auto(99999999999.0, 14), "  99999999999."},
        {"10^11: sci 13.6", fmt::real_auto(1.0e11, 14), "  1.000000E+11"},
        {"1000: fixed 13.8", fmt::real_auto(1000.0, 14), " 1000.00000000"},
        {"1000.0001: fixed 13.0", fmt::real_auto(1000.0001, 14), "         1000."},
        {"-1000: next wider form", fmt::real_auto(-1000.0, 14), "        -1000."},
        {"0.0888735: eight decimals", fmt::real_auto(0.0888735, 14), "    0.08887350"},
        {"1.1e-5: fixed 13.8", fmt::real_auto(1.1e-5, 14), "    0.00001100"},
        {"1e-5 = 10^(9-w): fixed 13.9", fmt::real_auto(1.0e-5, 14), "   0.000010000"},
        {"1e-7 = 10^(7-w): fixed 13.9", fmt::real_auto(1.0e-7, 14), "   0.000000100"},
        {"just below 1e-7: sci 13.6", fmt::real_auto(9.9e-8, 14), "  9.900000E-08"},
        {"-3e-13 is zero without a sign", fmt::real_auto(-3.0e-13, 14), "      0.000000"},
        {"NaN: the whole text", fmt::real_auto(kNaN, 14), "  Not-a-Number"},
    });
}

TEST(FormatRealAuto, NotANumberAtWiderFields) {
    expect_fields({
        {"w = 16: two more blanks", fmt::real_auto(kNaN, 16), "    Not-a-Number"},
        {"w = 20", fmt::real_auto(kNaN, 20), "        Not-a-Number"},
    });
}

// The p-y table field (12 characters):
//   v = 0                          blank + fixed 11.5
//   a > 99999999.99                sci 12.5
//   99999.99999 < a <= 99999999.99 blank + fixed 11.0
//   0.001 < a <= 99999.99999       blank + fixed 11.5
//   0.00001 <= a <= 0.001          blank + fixed 11.8
//   a < 0.00001                    sci 12.5
TEST(FormatPyField, EveryRow) {
    expect_fields({
        {"zero", fmt::py_field(0.0), "     0.00000"},
        {"below 1e-12 is zero", fmt::py_field(-4.0e-13), "     0.00000"},
        // 1.23456789 -> 1.23457
        {"above 99999999.99: sci 12.5", fmt::py_field(123456789.0), " 1.23457E+08"},
        // 99999999.99 rounds to 100000000. (10 chars) in 11
        {"99999999.99: fixed 11.0", fmt::py_field(99999999.99), "  100000000."},
        {"150000: fixed 11.0 with its point", fmt::py_field(150000.0), "     150000."},
        {"just above 99999.99999: fixed 11.0", fmt::py_field(100000.0), "     100000."},
        {"99999.99999: fixed 11.5", fmt::py_field(99999.99999), " 99999.99999"},
        {"12.5: fixed 11.5", fmt::py_field(12.5), "    12.50000"},
        {"-2.5: fixed 11.5", fmt::py_field(-2.5), "    -2.50000"},
        {"0.0011: fixed 11.5", fmt::py_field(0.0011), "     0.00110"},
        {"0.001: fixed 11.8", fmt::py_field(0.001), "  0.00100000"},
        {"0.0005: fixed 11.8", fmt::py_field(0.0005), "  0.00050000"},
        {"0.00001: fixed 11.8", fmt::py_field(0.00001), "  0.00001000"},
        {"0.000005: sci 12.5", fmt::py_field(0.000005), " 5.00000E-06"},
        {"NaN", fmt::py_field(kNaN), "Not-a-Number"},
        // "-12345.60000" (12) does not fit 11: asterisks (negative 1e4..1e5 is kept so)
        {"negative 1e4..1e5 overflows", fmt::py_field(-12345.6), " ***********"},
    });
}

// --- the channels: open line, columns, decimal comma ---

TEST(ChannelDecimalComma, ReportShowsCommaPlotKeepsPoint) {
    Channel report_channel;
    report_channel.to_memory();
    report_channel.set_decimal_comma(true);
    Channel plot_channel;
    plot_channel.to_memory();

    // one half: 0,5000 in a fixed 10.4 report field, 5.0000000E-01 in the plot
    report_channel.fixed(0.5, 10, 4).sci(0.5, 15, 7).real_auto(0.5, 12).end_line();
    plot_channel.sci(0.5, 15, 7).end_line();
    EXPECT_EQ(report_channel.contents(), "    0,5000  5,0000000E-01    0,500000\n");
    EXPECT_EQ(plot_channel.contents(), "  5.0000000E-01\n");

    // integers and texts are not numbers written as reals: they keep their points
    report_channel.to_memory();
    report_channel.text("v1.5 ").integer(12, 4).text(" ").int0(3).text(" ").fixed0(2.25, 3).end_line();
    EXPECT_EQ(report_channel.contents(), "v1.5   12 3 2,250\n");

    // the same report channel without the comma
    report_channel.to_memory();
    report_channel.set_decimal_comma(false);
    report_channel.fixed(0.5, 10, 4).end_line();
    EXPECT_EQ(report_channel.contents(), "    0.5000\n");
}

TEST(ChannelDecimalComma, TheProcessLocaleChangesNothing) {
    // A front end that switched the process to a comma locale: the fields keep
    // their points and widths, the comma comes from the channel alone.
    testing::CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(fmt::fixed(-0.5, 5, 3), "-.500");
    EXPECT_EQ(fmt::fixed(1234.56, 11, 0), "      1235.");
    EXPECT_EQ(fmt::sci(-1.5796995e-3, 15, 7), " -1.5796995E-03");
    EXPECT_EQ(fmt::real_auto(12.5, 12), "   12.500000");
    Channel plot_channel;
    plot_channel.to_memory();
    plot_channel.sci(0.5, 15, 7).fixed(0.25, 6, 2).end_line();
    EXPECT_EQ(plot_channel.contents(), "  5.0000000E-01  0.25\n");
    Channel report_channel;
    report_channel.to_memory();
    report_channel.set_decimal_comma(true);
    report_channel.fixed(0.25, 6, 2).end_line();
    EXPECT_EQ(report_channel.contents(), "  0,25\n");
}

TEST(ChannelLines, OpenLineAndColumns) {
    Channel ch;
    ch.to_memory();
    // a line built of pieces stays open until end_line; end_line alone is an empty line
    ch.text("abc");
    EXPECT_TRUE(ch.line_open());
    ch.integer(7, 3);
    ch.end_line();
    ch.end_line();
    EXPECT_FALSE(ch.line_open());
    EXPECT_EQ(ch.contents(), "abc  7\n\n");

    // col pads with blanks up to column c-1; an item already past it follows directly
    ch.to_memory();
    ch.integer(1, 5).col(10).text("L").end_line();
    ch.text(std::string(12, 'x')).col(10).text("L").end_line();
    EXPECT_EQ(ch.contents(), "    1    L\nxxxxxxxxxxxxL\n");

    // col counts from the start of its own piece
    ch.to_memory();
    ch.text("ab").piece().text("c").col(4).text("d").end_line();
    EXPECT_EQ(ch.contents(), "abc  d\n");

    // blank n with n < 1 writes nothing
    ch.to_memory();
    ch.text("a").blank(0).blank(-2).text("b").blank(2).text("c").end_line();
    EXPECT_EQ(ch.contents(), "ab  c\n");

    // rewind discards what was written, an open line included
    ch.to_memory();
    ch.line("first");
    ch.text("open");
    ch.rewind();
    ch.line("second");
    EXPECT_EQ(ch.contents(), "second\n");
}

}  // namespace
}  // namespace qorel
