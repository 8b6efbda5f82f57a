// The naming rule of the developer guide, checked over src/: a name the design
// fixes (docs/fixed-names.txt) is written as listed; every other public
// function (declared in a header, or defined in a source file outside an
// anonymous namespace and not static), file-local helper, type, enumerator,
// constant, state field, record member, member function and macro is written in
// the one style of its kind. Names that broke the rule when it was
// stated are listed in tests/layout/naming_exceptions.txt; a new name that
// breaks it fails here, and so does a listed exception that has been renamed
// or removed, so that the list only shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = QOREL_SOURCE_DIR;
const fs::path kFixedNamesFile = kSourceDir.parent_path() / "docs" / "fixed-names.txt";
const fs::path kExceptionsFile = kSourceDir.parent_path() / "tests" / "layout" / "naming_exceptions.txt";

std::string read_file(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names of a list file: one a line, '#' starts a comment line.
std::set<std::string> read_list(const fs::path& p) {
    std::set<std::string> names;
    std::istringstream in(read_file(p));
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (!line.empty() && line[0] != '#') names.insert(line);
    }
    return names;
}

// The code of a source file with comments, string and character literals and
// preprocessor lines blanked out, line breaks kept.
std::string code_only(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool line_start = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (line_start && c == '#') {  // a directive, with its continuation lines
            while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\')) ++i;
            out += '\n';
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
            line_start = true;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
            out += ' ';
            continue;
        }
        if (c == '"' || c == '\'') {  // a literal: its quotes kept, its content dropped
            out += c;
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            out += c;
            continue;
        }
        out += c;
        if (c == '\n') line_start = true;
        else if (!std::isspace(static_cast<unsigned char>(c))) line_start = false;
    }
    return out;
}

// What a name is: the kind decides the style it must follow.
enum class NameKind {
    PublicFunction,
    FileLocalFunction,
    Type,
    Enumerator,
    Constant,
    StateField,
    RecordMember,
    MemberFunction,
    Macro
};

const char* kind_label(NameKind k) {
    switch (k) {
        case NameKind::PublicFunction: return "public-function";
        case NameKind::FileLocalFunction: return "file-local-function";
        case NameKind::Type: return "type";
        case NameKind::Enumerator: return "enumerator";
        case NameKind::Constant: return "constant";
        case NameKind::StateField: return "state-field";
        case NameKind::RecordMember: return "record-member";
        case NameKind::MemberFunction: return "member-function";
        case NameKind::Macro: return "macro";
    }
    return "";
}

struct FoundName {
    NameKind kind;
    std::string name;
    std::string file;  // relative to src/
    // For a state field: what it holds, which decides its style.
    enum class Holds { Scalar, Table, Record } holds = Holds::Scalar;
    // For a function: its declaration from the return type to the parameter
    // list, which decides whether it is one of the p-y routines.
    std::string declaration;
};

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The declaration with its leading template header, attributes and access
// labels taken off.
std::string declaration_body(std::string s) {
    static const std::regex lead(R"(^\s*((public|private|protected)\s*:|\[\[[^\]]*\]\]|template\s*<))");
    for (std::smatch m; std::regex_search(s, m, lead);) {
        std::size_t end = static_cast<std::size_t>(m.length(0));
        if (m.str(0).back() == '<') {  // skip the balanced template parameter list
            int depth = 1;
            while (end < s.size() && depth > 0) {
                if (s[end] == '<') ++depth;
                if (s[end] == '>') --depth;
                ++end;
            }
        }
        s = s.substr(end);
    }
    return trim(s);
}

// The position of the first c outside angle brackets, or npos.
std::size_t find_outside_angles(const std::string& s, char c) {
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == c && depth == 0) return i;
        if (s[i] == '<') ++depth;
        if (s[i] == '>' && depth > 0) --depth;
    }
    return std::string::npos;
}

// The identifier that ends s (before trailing blanks), or "".
std::string last_identifier(const std::string& s) {
    std::size_t end = s.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return "";
    std::size_t b = end + 1;
    while (b > 0 && (std::isalnum(static_cast<unsigned char>(s[b - 1])) || s[b - 1] == '_')) --b;
    return s.substr(b, end + 1 - b);
}

// The function a declaration at namespace scope declares or defines, or "".
std::string function_name(const std::string& decl) {
    const std::size_t paren = find_outside_angles(decl, '(');
    if (paren == std::string::npos || paren == 0) return "";
    const std::string head = decl.substr(0, paren);
    if (head.find('=') != std::string::npos || head.find("operator") != std::string::npos) return "";
    static const std::regex not_function(R"(^(using|typedef|static_assert|friend|return|extern\s*"")\b)");
    if (std::regex_search(head, not_function)) return "";
    // `const std::string kDashes(80, '-')` constructs a variable: its first
    // argument is a literal, never a parameter declaration.
    const std::size_t arg = decl.find_first_not_of(" \t\r\n", paren + 1);
    if (arg != std::string::npos && (std::isdigit(static_cast<unsigned char>(decl[arg])) || decl[arg] == '\'' ||
                                     decl[arg] == '"' || decl[arg] == '-'))
        return "";
    return last_identifier(head);
}

// The variable a declaration at namespace scope declares, when it is a
// constant (const or constexpr), or "".
std::string constant_name(const std::string& decl) {
    static const std::regex constant(R"(^(inline\s+|static\s+)*(constexpr|const)\b)");
    if (!std::regex_search(decl, constant)) return "";
    std::string head = decl.substr(0, std::min(decl.find('='), find_outside_angles(decl, '{')));
    if (find_outside_angles(head, '(') != std::string::npos) return "";
    if (const auto bracket = head.find('['); bracket != std::string::npos) head = head.substr(0, bracket);
    return last_identifier(head);
}

// The parts of s between its commas outside brackets of every kind.
std::vector<std::string> split_outside_brackets(const std::string& s) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : s) {
        if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
        if ((c == '>' || c == ')' || c == '}' || c == ']') && depth > 0) --depth;
        if (c == ',' && depth == 0) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// The data members a declaration in a record declares (`double a = 0, b = 0;`
// declares two), none for member functions, operators, aliases and static
// members.
std::vector<std::string> field_names(const std::string& decl, bool brace_initialised) {
    static const std::regex not_field(R"(^(using|typedef|static|static_assert|friend|enum|struct|class)\b)");
    if (decl.empty() || std::regex_search(decl, not_field) || decl.find("operator") != std::string::npos) return {};
    std::vector<std::string> names;
    for (std::string part : split_outside_brackets(decl)) {
        if (!brace_initialised) part = part.substr(0, std::min(part.size(), part.find('=')));
        if (find_outside_angles(part, '(') != std::string::npos) return {};
        if (const auto bracket = part.find('['); bracket != std::string::npos) part = part.substr(0, bracket);
        if (const auto brace = part.find('{'); brace != std::string::npos) part = part.substr(0, brace);
        if (const std::string name = last_identifier(part); !name.empty()) names.push_back(name);
    }
    return names;
}

// The enumerators of an enum body.
std::vector<std::string> enumerators(const std::string& body) {
    std::vector<std::string> names;
    std::istringstream in(body);
    for (std::string item; std::getline(in, item, ',');) {
        const std::string name = last_identifier(item.substr(0, std::min(item.size(), item.find('='))));
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// The class that qualifies the name a function head ends with (`Channel` of
// `Channel& Channel::fixed`), or "" for an unqualified name.
std::string qualifier_of(const std::string& head) {
    std::string h = head.substr(0, head.find_last_not_of(" \t\r\n") + 1);
    h = h.substr(0, h.size() - last_identifier(h).size());
    while (!h.empty() && (h.back() == '~' || std::isspace(static_cast<unsigned char>(h.back())))) h.pop_back();
    if (h.size() < 2 || h.compare(h.size() - 2, 2, "::") != 0) return "";
    h.resize(h.size() - 2);
    if (!h.empty() && h.back() == '>') h = h.substr(0, h.rfind('<'));  // `Table<T, L, H>::at`
    return last_identifier(h);
}

// The macros a source file defines.
std::vector<std::string> macro_names(const std::string& text) {
    static const std::regex define(R"((^|\n)[ \t]*#[ \t]*define[ \t]+(\w+))");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), define); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[2]);
    return names;
}

// Walks the scopes of one source file and collects the names it declares:
// its functions (public in a header, or defined in a source file outside an
// anonymous namespace and not static; file-local otherwise), types,
// enumerators, constants, the members and member functions of its records
// (state fields in a state header) and its macros.
void collect_names(const std::string& file, const std::string& text, bool header, bool state_header,
                   std::vector<FoundName>& out) {
    enum class Scope { Namespace, Anonymous, Record, Enum, Other };
    struct Open {
        Scope scope;
        std::string record;  // the name of a record scope
    };
    std::vector<Open> scopes{{Scope::Namespace, ""}};
    const std::string code = code_only(text);
    std::string stmt;
    int parens = 0;
    static const std::regex anonymous(R"(^(inline\s+)?namespace$)");
    static const std::regex named_namespace(R"(^(inline\s+)?namespace\s+[\w:]+$|^extern\s*""$)");
    static const std::regex record(R"(^(struct|class|union)\s+(\w+))");
    static const std::regex enum_head(R"(^enum(\s+(class|struct))?\s+(\w+))");
    static const std::regex alias(R"(^using\s+(\w+)\s*=)");

    auto add = [&](NameKind kind, const std::string& name, FoundName::Holds holds = FoundName::Holds::Scalar,
                   const std::string& declaration = "") {
        if (!name.empty()) out.push_back({kind, name, file, holds, declaration});
    };
    auto holds_of = [](const std::string& decl) {
        static const std::regex table(R"(\b(Table[23]?|SliceTable|PointArray|PointTable|MsgTable|std::array|std::vector)\b)");
        static const std::regex scalar(
            R"(^(const\s+)?(bool|char|int|long|double|float|std::string|std::size_t|std::uint\d+_t|std::int\d+_t|unsigned)\b)");
        if (std::regex_search(decl, table)) return FoundName::Holds::Table;
        if (std::regex_search(decl, scalar)) return FoundName::Holds::Scalar;
        return FoundName::Holds::Record;
    };
    // A function at namespace scope: a member function defined outside its
    // record; public in a header, or in a source file outside an anonymous
    // namespace and not static; file-local otherwise.
    auto function_at = [&](Scope scope, const std::string& decl) {
        const std::string name = function_name(decl);
        if (name.empty()) return;
        const std::string qualifier = qualifier_of(decl.substr(0, find_outside_angles(decl, '(')));
        if (!qualifier.empty()) {
            if (name != qualifier) add(NameKind::MemberFunction, name);  // not a constructor or destructor
        } else if (header) {
            if (scope == Scope::Namespace) add(NameKind::PublicFunction, name, FoundName::Holds::Scalar, decl);
        } else if (scope == Scope::Anonymous || decl.rfind("static", 0) == 0) {
            add(NameKind::FileLocalFunction, name);
        } else {
            add(NameKind::PublicFunction, name, FoundName::Holds::Scalar, decl);
        }
    };
    // A declaration in a record: a member function (not a constructor or
    // destructor), or data members.
    auto member_of = [&](const std::string& record_name, const std::string& decl, bool brace_initialised) {
        if (const std::string name = function_name(decl); !name.empty()) {
            if (name != record_name) add(NameKind::MemberFunction, name);
            return;
        }
        // A static member is named as the other members of its record.
        static const std::regex storage(R"(^((static|inline|constexpr|mutable)\s+)+)");
        const std::string member = std::regex_replace(decl, storage, "", std::regex_constants::format_first_only);
        for (const auto& f : field_names(member, brace_initialised))
            if (state_header) add(NameKind::StateField, f, holds_of(member));
            else add(NameKind::RecordMember, f);
    };

    std::size_t enum_start = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const Scope scope = scopes.back().scope;
        if (c == '(') ++parens;
        if (c == ')') --parens;
        if (parens > 0 || (c != '{' && c != '}' && c != ';')) {
            stmt += c;
            continue;
        }
        const std::string decl = declaration_body(stmt);
        stmt.clear();
        const bool at_namespace = scope == Scope::Namespace || scope == Scope::Anonymous;
        if (c == '{') {
            std::smatch m;
            Open opened{Scope::Other, ""};
            if (scope == Scope::Other || scope == Scope::Enum) {
            } else if (std::regex_search(decl, anonymous)) {
                opened.scope = Scope::Anonymous;
            } else if (std::regex_search(decl, named_namespace)) {
                opened.scope = scope == Scope::Anonymous ? Scope::Anonymous : Scope::Namespace;
            } else if (std::regex_search(decl, m, record)) {
                opened = {Scope::Record, m[2]};
                if (decl.find('<') == std::string::npos) add(NameKind::Type, m[2]);
            } else if (std::regex_search(decl, m, enum_head)) {
                opened.scope = Scope::Enum;
                enum_start = i + 1;
                add(NameKind::Type, m[3]);
            } else if (at_namespace) {
                function_at(scope, decl);
                add(NameKind::Constant, constant_name(decl));
            } else if (scope == Scope::Record) {
                member_of(scopes.back().record, decl, true);
            }
            scopes.push_back(opened);
        } else if (c == '}') {
            if (scope == Scope::Enum)
                for (const auto& e : enumerators(code.substr(enum_start, i - enum_start))) add(NameKind::Enumerator, e);
            if (scopes.size() > 1) scopes.pop_back();
        } else if (std::smatch m; scope != Scope::Other && scope != Scope::Enum && std::regex_search(decl, m, alias)) {
            add(NameKind::Type, m[1]);
        } else if (at_namespace) {
            function_at(scope, decl);
            add(NameKind::Constant, constant_name(decl));
        } else if (scope == Scope::Record) {
            member_of(scopes.back().record, decl, false);
        }
    }
    for (const auto& name : macro_names(text)) add(NameKind::Macro, name);
}

std::vector<FoundName> names_in_sources() {
    std::vector<FoundName> names;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir)) {
        const auto ext = entry.path().extension();
        if (ext != ".hpp" && ext != ".cpp") continue;
        const std::string file = fs::relative(entry.path(), kSourceDir).generic_string();
        const bool state_header = file.rfind("core/state", 0) == 0 && ext == ".hpp";
        collect_names(file, read_file(entry.path()), ext == ".hpp", state_header, names);
    }
    return names;
}

bool matches(const std::string& name, const char* pattern) { return std::regex_match(name, std::regex(pattern)); }

const char* const kSnakeCase = "[a-z][a-z0-9]*(_[a-z0-9]+)*";
const char* const kUpperCamelCase = "[A-Z][a-z0-9]*([A-Z][a-z0-9]*)*";

// The p-y routines of the soil models are one family, `Compute_py_` and the
// model's name in capitalised words (`Compute_py_Soft_Clay`): a new model's
// routine takes the form of the fixed ones.
const char* const kPyModelRoutine = "Compute_py_[A-Z][A-Za-z0-9]*(_[A-Z0-9][A-Za-z0-9]*)*";

// A private member of a class: lower snake_case ending in an underscore.
const char* const kPrivateMember = "[a-z][a-z0-9]*(_[a-z0-9]+)*_";

// The symbol of a formula, as a member of a working record may be named: a
// letter and at most four more letters or digits, then qualifiers in lower case
// or a one-letter symbol (`X`, `Np`, `y50`, `Eslim`, `Np_flat`, `sr_from_N`).
const char* const kFormulaSymbol = "[A-Za-z][A-Za-z0-9]{0,4}(_([a-z0-9]+|[A-Z][a-z0-9]?))*";

// A function that the design does not fix: lower snake_case, never the `fn_`
// prefix of the fixed value functions.
bool function_style(const std::string& name) { return matches(name, kSnakeCase) && name.rfind("fn_", 0) != 0; }

// A routine of the p-y family as the fixed ones are: named by the pattern,
// declared in src/soil/ where the models and their dispatch table live, and in
// the one form the dispatch table calls, `void Compute_py_<Model>(int& layer)`.
// Elsewhere, or with another return type or parameters, the name only looks
// fixed.
bool py_model_routine(const FoundName& n) {
    static const std::regex form(R"(void\s+\w+\s*\(\s*int\s*&\s*layer\s*\))");
    return matches(n.name, kPyModelRoutine) && n.file.rfind("soil/", 0) == 0 && std::regex_match(n.declaration, form);
}

// True when a name the design does not fix follows the style of its kind.
bool follows_style(const FoundName& n) {
    switch (n.kind) {
        case NameKind::PublicFunction: return function_style(n.name) || py_model_routine(n);
        case NameKind::FileLocalFunction:
        case NameKind::MemberFunction: return function_style(n.name);
        case NameKind::RecordMember:
            return matches(n.name, kSnakeCase) || matches(n.name, kPrivateMember) || matches(n.name, kFormulaSymbol);
        case NameKind::Macro: return matches(n.name, "QOREL_[A-Z0-9]+(_[A-Z0-9]+)*");
        case NameKind::Type:
        case NameKind::Enumerator: return matches(n.name, kUpperCamelCase);
        case NameKind::Constant: return matches(n.name, "k[A-Z][A-Za-z0-9]*");
        case NameKind::StateField:
            switch (n.holds) {
                // i_ int, rd_ double, b_ bool, c_ text: the type prefix, then
                // capitalised words joined by underscores.
                case FoundName::Holds::Scalar: return matches(n.name, "(i|rd|b|c)_[A-Z0-9][A-Za-z0-9]*(_[A-Za-z0-9]+)*");
                case FoundName::Holds::Table: return matches(n.name, "[A-Z][A-Za-z0-9]*(_[A-Za-z0-9]+)*");
                case FoundName::Holds::Record: return matches(n.name, kSnakeCase);
            }
    }
    return false;
}

// "kind name" lines, the form of the exception list.
std::string exception_line(const FoundName& n) { return std::string(kind_label(n.kind)) + " " + n.name; }

TEST(Naming, FixedNamesAreSortedAndEachIsUsedInTheSources) {
    const std::set<std::string> fixed = read_list(kFixedNamesFile);
    ASSERT_FALSE(fixed.empty()) << kFixedNamesFile;
    std::set<std::string> identifiers;  // every identifier the sources' code uses
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir)) {
        const std::string code = code_only(read_file(entry.path()));
        for (std::size_t i = 0; i < code.size();) {
            const auto word = [&](std::size_t k) {
                return k < code.size() && (std::isalnum(static_cast<unsigned char>(code[k])) || code[k] == '_');
            };
            std::size_t end = i;
            while (word(end)) ++end;
            if (end > i) identifiers.insert(code.substr(i, end - i));
            i = end + 1;
        }
    }
    for (const auto& name : fixed)
        EXPECT_TRUE(identifiers.count(name)) << name << " is listed as a fixed name but no source uses it";
    // The file is kept sorted, one name a line, so that a change to it reads as
    // one added or removed line.
    std::vector<std::string> lines;
    std::istringstream in(read_file(kFixedNamesFile));
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    EXPECT_EQ(lines.size(), fixed.size()) << "a name is listed twice";
}

TEST(Naming, EveryNameIsFixedOrFollowsTheStyleOfItsKind) {
    const std::set<std::string> fixed = read_list(kFixedNamesFile);
    const std::set<std::string> exceptions = read_list(kExceptionsFile);
    std::map<std::string, std::string> breaking;  // exception line -> first file
    for (const auto& n : names_in_sources())
        if (!fixed.count(n.name) && !follows_style(n)) breaking.emplace(exception_line(n), n.file);
    for (const auto& [line, file] : breaking)
        EXPECT_TRUE(exceptions.count(line)) << "src/" << file << ": " << line << " breaks the naming rule of docs/developer.md";
    for (const auto& line : exceptions)
        EXPECT_TRUE(breaking.count(line)) << line << " is listed in " << kExceptionsFile.filename().string()
                                          << " but no longer breaks the rule: take it off the list";
}

// The style check itself, on names of every kind.
TEST(Naming, TheStyleOfEachKindAcceptsAndRefusesWhatTheRuleSays) {
    using K = NameKind;
    using H = FoundName::Holds;
    struct Row {
        K kind;
        const char* name;
        H holds;
        bool follows;
    };
    const Row rows[] = {
        {K::PublicFunction, "layer_soil_type", H::Scalar, true},
        {K::PublicFunction, "Layer_Soil_Type", H::Scalar, false},  // Title_Case is for fixed routines only
        {K::PublicFunction, "layerSoilType", H::Scalar, false},
        {K::FileLocalFunction, "sand_wedge", H::Scalar, true},
        {K::FileLocalFunction, "SandWedge", H::Scalar, false},
        {K::Type, "SlopeFactors", H::Scalar, true},
        {K::Type, "slope_factors", H::Scalar, false},
        {K::Type, "Slope_Factors", H::Scalar, false},
        {K::Enumerator, "SoftClay", H::Scalar, true},
        {K::Enumerator, "i_Shape_Pipe", H::Scalar, false},
        {K::Constant, "kNumSoilTypes", H::Scalar, true},
        {K::Constant, "NUM_SOIL_TYPES", H::Scalar, false},
        {K::StateField, "rd_Head_y", H::Scalar, true},
        {K::StateField, "i_Number_of_Layers", H::Scalar, true},
        {K::StateField, "HeadDeflection", H::Scalar, false},  // a scalar carries its type prefix
        {K::StateField, "rd_head_y", H::Scalar, false},       // words after the prefix are capitalised
        {K::StateField, "XLayerTop", H::Table, true},
        {K::StateField, "MPhi_Curvature", H::Table, true},
        {K::StateField, "i_Layer_Top", H::Table, false},  // a table carries no type prefix
        {K::StateField, "layers", H::Record, true},
        {K::StateField, "Layers", H::Record, false},
        {K::PublicFunction, "fn_thrust_index", H::Scalar, false},  // fn_ is for fixed routines only
        {K::FileLocalFunction, "fn_slice_y", H::Scalar, false},
        {K::MemberFunction, "wedge_resistance", H::Scalar, true},
        {K::MemberFunction, "Wedge_Resistance", H::Scalar, false},
        {K::MemberFunction, "wedgeResistance", H::Scalar, false},
        {K::RecordMember, "equivalent_depth", H::Scalar, true},
        {K::RecordMember, "piece_start_", H::Scalar, true},  // a private member of a class
        {K::RecordMember, "Np", H::Scalar, true},            // the symbols of a formula
        {K::RecordMember, "y50", H::Scalar, true},
        {K::RecordMember, "Np_flat", H::Scalar, true},
        {K::RecordMember, "sr_from_N", H::Scalar, true},
        {K::RecordMember, "EquivalentDepth", H::Scalar, false},
        {K::RecordMember, "equivalentDepth", H::Scalar, false},
        {K::RecordMember, "rd_Equivalent_Depth", H::Scalar, false},  // the type prefix is for state fields
        {K::RecordMember, "Equivalent_Depth", H::Scalar, false},
        {K::Macro, "QOREL_EXPORT", H::Scalar, true},
        {K::Macro, "MAX_LAYERS", H::Scalar, false},
        {K::Macro, "QOREL_max_layers", H::Scalar, false},
    };
    for (const auto& r : rows) {
        FoundName n{r.kind, r.name, "", r.holds, ""};
        EXPECT_EQ(follows_style(n), r.follows) << kind_label(r.kind) << " " << r.name;
    }
}

// The family of the p-y routines, through the extraction: a declaration in a
// file of src/ and whether the rule accepts the routine it declares.
TEST(Naming, APyRoutineIsAcceptedOnlyInTheSoilFolderInTheFormThatTakesTheLayer) {
    struct Row {
        const char* what;
        const char* file;  // relative to src/
        const char* code;  // inside namespace qorel
        bool follows;
    };
    const Row rows[] = {
        {"declared in a soil header", "soil/xyz_clay.hpp", "void Compute_py_Xyz_Clay(int& layer);", true},
        {"defined in a soil source", "soil/xyz_clay.cpp", "void Compute_py_Xyz_Clay(int &layer) {\n}", true},
        {"an upper-case abbreviation", "soil/xyz_clay.hpp", "void Compute_py_API_Xyz(int & layer);", true},
        {"in the solver, taking a double", "solver/solution_loop.cpp", "void Compute_py_Foo(double x) { }", false},
        {"the right form in the solver", "solver/xyz.hpp", "void Compute_py_Xyz_Clay(int& layer);", false},
        {"the right form in the core", "core/soil_types.hpp", "void Compute_py_Xyz_Clay(int& layer);", false},
        {"the right form in the analyses", "analyses/xyz.cpp", "void Compute_py_Xyz_Clay(int& layer) {}", false},
        {"in the soil folder, taking a double", "soil/xyz_clay.cpp", "void Compute_py_Foo(double x) {}", false},
        {"an unnamed double", "soil/xyz_clay.hpp", "void Compute_py_Foo(double);", false},
        {"the layer by value", "soil/xyz_clay.hpp", "void Compute_py_Xyz_Clay(int layer);", false},
        {"the layer as a constant", "soil/xyz_clay.hpp", "void Compute_py_Xyz_Clay(const int& layer);", false},
        {"no layer", "soil/xyz_clay.hpp", "void Compute_py_Xyz_Clay();", false},
        {"another parameter after the layer", "soil/xyz_clay.hpp", "void Compute_py_Xyz_Clay(int& layer, double y);", false},
        {"an iteration, not a layer", "soil/xyz_clay.hpp", "void Compute_py_Xyz_Clay(int& iteration);", false},
        {"a result", "soil/xyz_clay.hpp", "bool Compute_py_Xyz_Clay(int& layer);", false},
        {"inline in a header", "soil/xyz_clay.hpp", "inline void Compute_py_Xyz_Clay(int& layer) {}", false},
        {"the model in lower case", "soil/xyz_clay.hpp", "void Compute_py_xyz_clay(int& layer);", false},
        {"without py", "soil/xyz_clay.hpp", "void Compute_Xyz_Clay(int& layer);", false},
        {"static: the dispatch cannot call it", "soil/xyz_clay.cpp", "static void Compute_py_Xyz_Clay(int& layer) {}", false},
        {"in an anonymous namespace", "soil/xyz_clay.cpp", "namespace {\nvoid Compute_py_Xyz_Clay(int& layer) {}\n}", false},
    };
    for (const auto& r : rows) {
        const std::string file = r.file;
        const bool header = file.size() > 4 && file.compare(file.size() - 4, 4, ".hpp") == 0;
        std::vector<FoundName> found;
        collect_names(file, std::string("namespace qorel {\n") + r.code + "\n}\n", header, false, found);
        ASSERT_EQ(found.size(), 1u) << r.what;
        EXPECT_EQ(follows_style(found[0]), r.follows) << r.what << ": src/" << r.file << ": " << r.code;
    }
}

// The extraction on a small header and source file: what it must find and what
// it must pass over.
TEST(Naming, TheExtractionFindsDeclarationsOfEveryKind) {
    const std::string header = R"(
#pragma once
namespace qorel {
// void commented_out();
template <class Body>
void py_for_each_point(int layer, Body body) { body(layer); }
[[nodiscard]] bool Read_Names_File();
inline constexpr int kSlots = 3;
using PyCurvePoints = Table<double, 1, 17>;
enum class SoilType : int { SoftClay = 1, UserPy = 17 };
struct SoilLayerTable {
    int i_Number_of_Layers = 0;
    Table<double, 1, 80> XLayerTop{"XLayerTop"};
    static constexpr int i_Rows = 80;
    int rows() const { return i_Rows; }
    SoilProfile profile;
    double rd_Force_Rebar = 0.0, rd_Moment_Rebar = 0.0;
    bool operator==(const SoilLayerTable&) const = default;
};
bool operator==(const SoilLayerTable&, const SoilLayerTable&);
}
)";
    const std::string working_header = R"(
#pragma once
#define QOREL_EXPORT __attribute__((visibility("default")))
namespace qorel {
class Channel {
public:
    explicit Channel(int sink) : sink_(sink) {}
    ~Channel();
    Channel& fixed(double x, int w, int d);
private:
    int sink_ = 0;
};
struct SandWedge {
    double Ka = 0.0, K0 = 0.4;
    double wedge_resistance(double z) const;
};
}
)";
    const std::string source = R"(
namespace qorel {
namespace {
double sand_wedge(double x) { using Local = double; auto f = [](int) { return 1; }; return Local(x) + f(0); }
}
static int local_count() { return 0; }
const std::string kDashes(80, '-');
void Compute_py_Sand(int& layer) { if (layer) { sand_wedge(1.0); } }
Channel::~Channel() = default;
Channel& Channel::fixed(double x, int w, int d) { return *this; }
double fn_Wedge_Depth(double z) { return z; }
namespace {
struct PanelValues { double pu = 0.0; };
enum class Dimension { Width, Depth };
constexpr int kPanels = 100;
}
}
)";
    std::vector<FoundName> found;
    collect_names("soil/x.hpp", header, true, true, found);
    collect_names("core/y.hpp", working_header, true, false, found);
    collect_names("soil/x.cpp", source, false, false, found);
    std::set<std::string> lines;
    for (const auto& n : found) lines.insert(exception_line(n));
    const std::set<std::string> expected = {
        // the header of state records
        "public-function py_for_each_point", "public-function Read_Names_File", "constant kSlots",
        "type PyCurvePoints", "type SoilType",
        "enumerator SoftClay", "enumerator UserPy", "type SoilLayerTable", "state-field i_Number_of_Layers",
        "state-field XLayerTop", "state-field i_Rows", "member-function rows", "state-field profile",
        "state-field rd_Force_Rebar", "state-field rd_Moment_Rebar",
        // the header of working records: no constructor, destructor or operator
        "macro QOREL_EXPORT", "type Channel", "member-function fixed", "record-member sink_", "type SandWedge",
        "record-member Ka", "record-member K0", "member-function wedge_resistance",
        // the source file: a function outside an anonymous namespace and not
        // static is public, a member function defined outside its record is one
        "file-local-function sand_wedge", "file-local-function local_count", "public-function Compute_py_Sand",
        "public-function fn_Wedge_Depth", "type PanelValues", "record-member pu", "type Dimension",
        "enumerator Width", "enumerator Depth", "constant kPanels",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
