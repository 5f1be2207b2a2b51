// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// Daybrook's process-wide objects have one owner, gui/app, which makes them and hands them to
// whoever uses them. A static Instance() anywhere else would be a second way to reach them, and
// so would any variable that lives as long as the process: whatever sets it is a process-wide
// setter, whatever its name. This reads every source under src/ and fails on a line outside
// src/gui/app that declares or calls Instance(), and on every mutable variable with static
// storage that is not listed below as truly process-wide (or as not yet handed out), naming
// the file and the line.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Use {
    std::string file;
    int line = 0;
};

// The line without its string and character literals and its // comment.
std::string CodeOf(const std::string& line)
{
    std::string code;
    char quote = 0; // the quote of the literal we are in
    for (std::size_t index = 0; index < line.size(); ++index) {
        const char c = line[index];
        if (quote != 0) {
            if (c == '\\')
                ++index;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (c == '/' && index + 1 < line.size() && line[index + 1] == '/')
            break;
        code += c;
    }
    return code;
}

bool IsSource(const fs::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp";
}

// Every line under root (outside the owner's folder) that declares or calls Instance().
std::vector<Use> InstanceUses(const fs::path& root)
{
    static const std::regex instance(R"re(\bInstance\s*\(\s*\))re");
    const fs::path owner = root / "gui" / "app";
    std::vector<Use> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        const fs::path relativeToOwner = fs::relative(entry.path(), owner);
        if (!relativeToOwner.empty() && *relativeToOwner.begin() != "..")
            continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        bool inComment = false;
        while (std::getline(in, text)) {
            ++number;
            // Block comments are dropped first; what is left goes through CodeOf.
            std::string rest;
            for (std::size_t index = 0; index < text.size();) {
                const std::string marker = inComment ? "*/" : "/*";
                const std::size_t at = text.find(marker, index);
                if (!inComment)
                    rest += text.substr(index,
                                        at == std::string::npos ? std::string::npos : at - index);
                if (at == std::string::npos)
                    break;
                inComment = !inComment;
                index = at + 2;
            }
            if (std::regex_search(CodeOf(rest), instance))
                found.push_back({fs::relative(entry.path(), root).string(), number});
        }
    }
    std::sort(found.begin(), found.end(), [](const Use& left, const Use& right) {
        return left.file != right.file ? left.file < right.file : left.line < right.line;
    });
    return found;
}

// The text of a source with its comments, string and character literals and preprocessor lines
// blanked out (their line ends kept, so that positions still give line numbers). Literals keep
// their quotes: extern "C" stays recognisable.
std::string CodeOnly(const std::string& text)
{
    std::string code = text;
    enum class In { Code, LineComment, BlockComment, String, Char, RawString, Directive };
    In in = In::Code;
    std::string rawEnd; // )delimiter" of the raw string we are in
    bool lineStart = true;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        const bool newline = c == '\n';
        switch (in) {
        case In::Code:
            if (lineStart && c == '#') {
                in = In::Directive;
                code[i] = ' ';
            } else if (c == '/' && next == '/') {
                in = In::LineComment;
                code[i] = ' ';
            } else if (c == '/' && next == '*') {
                in = In::BlockComment;
                code[i] = code[i + 1] = ' ';
                ++i;
            } else if (c == 'R' && next == '"' && (i == 0 || !std::isalnum(code[i - 1]))) {
                const std::size_t open = code.find('(', i + 2);
                rawEnd = ")" + code.substr(i + 2, open - i - 2) + "\"";
                in = In::RawString;
                for (std::size_t j = i + 1; j <= open && j < code.size(); ++j)
                    code[j] = j == i + 1 ? '"' : ' ';
                i = open;
            } else if (c == '"') {
                in = In::String;
            } else if (c == '\'' && !(i > 0 && std::isxdigit(code[i - 1]))) {
                in = In::Char; // not a digit separator as in 1'000
            }
            break;
        case In::LineComment:
            if (!newline)
                code[i] = ' ';
            else
                in = In::Code;
            break;
        case In::BlockComment:
            if (c == '*' && next == '/') {
                code[i] = code[i + 1] = ' ';
                ++i;
                in = In::Code;
            } else if (!newline) {
                code[i] = ' ';
            }
            break;
        case In::String:
        case In::Char:
            if (c == '\\' && next != '\n') {
                code[i] = code[i + 1] = ' ';
                ++i;
            } else if (c == (in == In::String ? '"' : '\'')) {
                in = In::Code;
            } else if (!newline) {
                code[i] = ' ';
            }
            break;
        case In::RawString:
            if (code.compare(i, rawEnd.size(), rawEnd) == 0) {
                for (std::size_t j = i; j + 1 < i + rawEnd.size(); ++j)
                    code[j] = ' ';
                i += rawEnd.size() - 1; // the closing quote stays
                in = In::Code;
            } else if (!newline) {
                code[i] = ' ';
            }
            break;
        case In::Directive:
            if (newline && !(i > 0 && text[i - 1] == '\\'))
                in = In::Code;
            else if (!newline)
                code[i] = ' ';
            break;
        }
        if (newline)
            lineStart = true;
        else if (!std::isspace(static_cast<unsigned char>(c)))
            lineStart = false;
    }
    return code;
}

struct Global {
    std::string file; // relative to the scanned root
    int line = 0;
    std::string name;
};

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The statement without what leads it and declares nothing: a template head, attributes, and
// macros in capitals (Q_OBJECT, Q_DECL_EXPORT, Q_DECLARE_METATYPE(...)).
std::string Normalised(const std::string& statement)
{
    static const std::regex lead(
        R"re(^\s*(template\s*<[^{};]*?>\s*|\[\[[^\]]*\]\]\s*|[A-Z][A-Z0-9_]+\s*(\([^()]*\))?\s+)+)re");
    return Trimmed(
        std::regex_replace(statement, lead, "", std::regex_constants::format_first_only));
}

// Where the declarator part ends: the first '=', '(', '{' or '[' outside angle brackets.
std::size_t DeclaratorEnd(const std::string& statement)
{
    int angles = 0;
    for (std::size_t i = 0; i < statement.size(); ++i) {
        const char c = statement[i];
        if (c == '<')
            ++angles;
        else if (c == '>' && angles > 0)
            --angles;
        else if (angles == 0 && (c == '=' || c == '(' || c == '{' || c == '['))
            return i;
    }
    return statement.size();
}

// Whether the statement declares or defines a function rather than a variable: its declarator
// is followed by a parameter list (not by arguments that are plainly values).
bool IsFunction(const std::string& statement)
{
    if (std::regex_search(statement, std::regex(R"re(\boperator\b)re")))
        return true;
    const std::size_t end = DeclaratorEnd(statement);
    if (end >= statement.size() || statement[end] != '(')
        return false;
    static const std::regex value(R"re(^\(\s*([-0-9"'&{]|this\b|nullptr\b|true\b|false\b))re");
    return !std::regex_search(statement.substr(end), value);
}

// The name a variable declaration declares: the last identifier before its initializer.
std::string DeclaredName(const std::string& statement)
{
    const std::string head = statement.substr(0, DeclaratorEnd(statement));
    static const std::regex identifier(R"re([A-Za-z_][A-Za-z_0-9]*)re");
    std::string name;
    for (auto it = std::sregex_iterator(head.begin(), head.end(), identifier);
         it != std::sregex_iterator(); ++it)
        name = it->str();
    return name;
}

// Whether the declared object cannot change: constexpr, a reference, or const at its own level
// (a pointer to const data can still be pointed elsewhere unless it is "* const").
bool IsConstant(const std::string& statement)
{
    // The declaration with the arguments of its templates left out.
    std::string head;
    int angles = 0;
    for (const char c : statement.substr(0, DeclaratorEnd(statement))) {
        if (c == '<')
            ++angles;
        else if (c == '>' && angles > 0)
            --angles;
        else if (angles == 0)
            head += c;
    }
    static const std::regex constexprWord(R"re(\b(constexpr|consteval)\b)re");
    static const std::regex constWord(R"re(\bconst\b)re");
    if (std::regex_search(head, constexprWord))
        return true;
    const std::size_t last = head.find_last_of("*&");
    if (last == std::string::npos)
        return std::regex_search(head, constWord);
    return head[last] == '&' || std::regex_search(head.substr(last), constWord);
}

// Every mutable variable with static storage under root: at namespace scope (named or not),
// static data members, static or thread_local variables inside functions, and Q_GLOBAL_STATIC.
// Such a variable lives for the whole process, so whatever changes it is a process-wide setter,
// whatever it is called. Sources are read as text: a variable made with parentheses from
// values that are not plainly values ("Foo g_foo(bar);") reads as a function declaration.
std::vector<Global> MutableGlobals(const fs::path& root)
{
    // Skipped: an enum's list; Initializer: a variable's braced initializer, after which its
    // declaration goes on to the ';'.
    enum class Scope { Namespace, Class, Function, Skipped, Initializer };
    static const std::regex namespaceStart(R"re(^(inline\s+)?namespace\b[^=]*$)re");
    static const std::regex linkageBlock(R"re(^extern\s*"\s*"$)re");
    static const std::regex classStart(R"re(^(typedef\s+)?(class|struct|union)\b[^=(]*$)re");
    static const std::regex enumStart(R"re(^(typedef\s+)?enum\b)re");
    static const std::regex notAVariable(
        R"re(^(using|typedef|template|static_assert|friend|namespace|extern|class|struct|union|enum)\b)re");
    static const std::regex staticStart(
        R"re(^((inline|static|thread_local|constinit)\s+)*(static|thread_local)\b)re");
    static const std::regex label(
        R"re(^(public|private|protected|signals|Q_SIGNALS|(public|private|protected) (slots|Q_SLOTS)|default|case\b.*)\s*:$)re");
    std::vector<Global> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        std::ifstream in(entry.path());
        const std::string code = CodeOnly(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        const std::string file = fs::relative(entry.path(), root).string();
        std::vector<Scope> scopes{Scope::Namespace};
        std::string statement;
        std::size_t statementStart = 0;
        const auto lineAt = [&code](std::size_t at) {
            return 1 + static_cast<int>(std::count(code.begin(), code.begin() + at, '\n'));
        };
        // text is raw without what leads it: its line is where it starts in raw.
        const auto report = [&](const std::string& raw, const std::string& text) {
            const std::size_t at = raw.find(text.substr(0, 16));
            found.push_back({file, lineAt(statementStart + (at == std::string::npos ? 0 : at)),
                             DeclaredName(text)});
        };
        static const std::regex globalMacro(
            R"re(\bQ_GLOBAL_STATIC\w*\s*\(\s*[^,()]+,\s*([A-Za-z_]\w*))re");
        for (auto it = std::sregex_iterator(code.begin(), code.end(), globalMacro);
             it != std::sregex_iterator(); ++it)
            found.push_back({file, lineAt(static_cast<std::size_t>(it->position())), (*it)[1]});
        // A statement ended by ';' in scope.
        const auto declaration = [&](Scope scope, const std::string& raw) {
            const std::string text = Normalised(raw);
            if (text.empty() || IsFunction(text))
                return;
            if (scope == Scope::Namespace) {
                if (std::regex_search(text, notAVariable) || text.find(' ') == std::string::npos)
                    return;
            } else if (!std::regex_search(text, staticStart)) {
                return; // a member or a local variable
            }
            if (!IsConstant(text))
                report(raw, text);
        };
        for (std::size_t i = 0; i < code.size(); ++i) {
            const char c = code[i];
            const Scope scope = scopes.back();
            if (scope == Scope::Skipped || scope == Scope::Initializer) {
                if (c == '{')
                    scopes.push_back(Scope::Skipped);
                else if (c == '}')
                    scopes.pop_back();
                if (c == '}' && scope == Scope::Initializer)
                    statement += "{}";
                continue;
            }
            if (c == '{') {
                const std::string text = Normalised(statement);
                Scope opened = Scope::Function;
                if (scope == Scope::Namespace && (std::regex_search(text, namespaceStart) ||
                                                  std::regex_search(text, linkageBlock)))
                    opened = Scope::Namespace;
                else if (scope != Scope::Function && std::regex_search(text, classStart))
                    opened = Scope::Class;
                else if (std::regex_search(text, enumStart))
                    opened = Scope::Skipped;
                else if (scope == Scope::Function)
                    opened = std::regex_search(text, staticStart) && !IsFunction(text)
                                 ? Scope::Initializer
                                 : Scope::Function; // a block or a lambda's body
                else if (!text.empty() && std::string(",:)").find(text[0]) == std::string::npos &&
                         !IsFunction(text))
                    opened = Scope::Initializer; // else a constructor's initializers go on
                scopes.push_back(opened);
                if (opened != Scope::Initializer)
                    statement.clear();
                continue;
            }
            if (c == '}') {
                if (scopes.size() > 1)
                    scopes.pop_back();
                statement.clear();
                continue;
            }
            if (c == ';') {
                declaration(scope, statement);
                statement.clear();
                continue;
            }
            if (statement.empty()) {
                if (std::isspace(static_cast<unsigned char>(c)))
                    continue;
                statementStart = i;
            }
            statement += c;
            // An access specifier or a case label ends where its colon is.
            const bool single = c == ':' && (i + 1 >= code.size() || code[i + 1] != ':') &&
                                (i == 0 || code[i - 1] != ':');
            if (single && std::regex_match(Normalised(statement + " "), label))
                statement.clear();
        }
    }
    std::sort(found.begin(), found.end(), [](const Global& left, const Global& right) {
        return left.file != right.file ? left.file < right.file : left.line < right.line;
    });
    return found;
}

TEST(SingleOwner, NoSourceOutsideTheOwnerUsesInstance)
{
    for (const Use& use : InstanceUses(fs::path(DAYBROOK_SOURCE_DIR) / "src")) {
        ADD_FAILURE() << "src/" << use.file << ":" << use.line
                      << " declares or calls Instance(): take the object as an argument";
    }
}

TEST(SingleOwner, FindsDeclarationsAndCallsOnly)
{
    const fs::path root = fs::temp_directory_path() / "daybrook-single-owner-test";
    fs::remove_all(root);
    fs::create_directories(root / "core" / "notes");
    fs::create_directories(root / "gui" / "app");
    fs::create_directories(root / "gui" / "application");
    std::ofstream(root / "core" / "notes" / "Cache.h")
        << "#pragma once\n"
           "class Cache {\n"
           "    static Cache& Instance ();\n"         // 3: a declaration
           "    // Instance() is gone\n"              // a comment
           "    const char* name = \"Instance()\";\n" // a string
           "    /* Instance()\n"
           "       Instance() */ int after = 0;\n" // a block comment
           "    ~SingleInstance();\n"              // another name
           "    bool q = c == '\"'; Instance();\n" // 9: a call after a quote character
           "};\n";
    std::ofstream(root / "core" / "notes" / "Cache.cpp")
        << "int Read() { return Cache::Instance().Count(); }\n"; // 1: a call
    std::ofstream(root / "gui" / "app" / "Owner.cpp") << "Cache& c = Cache::Instance();\n";
    std::ofstream(root / "gui" / "application" / "Near.cpp") << "Cache::Instance();\n";
    std::ofstream(root / "core" / "notes" / "Notes.txt") << "Instance()\n";
    const std::vector<Use> found = InstanceUses(root);
    fs::remove_all(root);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].file, "core/notes/Cache.cpp");
    EXPECT_EQ(found[0].line, 1);
    EXPECT_EQ(found[1].file, "core/notes/Cache.h");
    EXPECT_EQ(found[1].line, 3);
    EXPECT_EQ(found[2].line, 9);
    EXPECT_EQ(found[3].file, "gui/application/Near.cpp");
    EXPECT_EQ(found[3].line, 1);
}

// The variables that stay process-wide, by file and name, and why.
const std::map<std::string, std::string> kProcessWide = {
    {"core/base/AppLog.cpp:g_current",
     "the log of the running program, written from every layer and thread, none of which is "
     "handed it"},
    {"core/base/AppLog.cpp:mutex", "guards g_current"},
    {"core/base/TextTranslator.cpp:g_translate",
     "the translator of core's texts, installed once at start as Qt installs its own"},
    {"core/platform/LocaleText.cpp:g_timeForm", "the locale's time format, set once at start"},
    {"core/platform/LocaleText.cpp:g_dateForm", "the locale's date format, set once at start"},
    {"core/platform/Paths.cpp:g_programFolder", "where the executable lies: a fact of the process"},
    {"core/platform/Paths.cpp:g_dataFolder", "the data folder, chosen once from the program's"},
    {"core/platform/Paths.cpp:g_mutex", "guards the folders"},
    {"core/platform/Clock.cpp:g_mutex", "guards the clock"},
    {"core/platform/Clock.cpp:g_fixed",
     "the one clock: every reader of the time sees the same time, the test clock included"},
    {"core/platform/Clock.cpp:g_fixedTime", "the fixed time of the one clock"},
    {"core/platform/Clock.cpp:g_watchMutex", "guards the clock's watchers"},
    {"core/platform/Clock.cpp:g_watchers", "who is told when the one clock is set"},
    {"core/platform/Clock.cpp:g_lastWatchId", "the watchers' ids"},
    {"core/platform/HttpClient.cpp:once", "libcurl's global initialisation, once a process"},
    {"core/platform/SecretService.cpp:library",
     "libsecret, opened once for the process like any shared library"},
    {"core/platform/CurlOnDemand.cpp:library",
     "libcurl, opened once for the process like any shared library"},
    {"core/sync/DbSyncState.cpp:crypto",
     "libcrypto, opened once for the process like any shared library"},
    {"core/find/FindTokenizer.cpp:kOptions",
     "constant in fact: the tokenizer's C interface takes the list as const char**"},
    {"core/ical/IcalZone.cpp:lock", "libical's zone handling is global to the process"},
    {"core/ical/IcalZone.cpp:made", "the zones handed to libical, which keeps them process-wide"},
    {"core/ical/IcalMapping.cpp:lock", "libical's zone handling is global to the process"},
    {"gui/app/TerminationSignals.cpp:g_signalPipe",
     "a signal handler can reach nothing but a global"},
    {"gui/platform/ShortcutsPortal.cpp:counter",
     "the portal's request tokens, unique on the one session bus connection they share"},
};

// Process-wide state still to be handed out by its owner instead; the list only shrinks.
const std::map<std::string, std::string> kNotYetHandedOut = {
    {"core/platform/HttpClient.cpp:g_limitsMutex", "guards g_limits"},
    {"core/platform/HttpClient.cpp:g_limits", "the transfer limits tests lower"},
    {"core/platform/OnlineState.cpp:g_forced", "the online state tests force"},
    {"core/reminders/WallClockGaps.cpp:memo", "a cache of the clock's gaps"},
    {"core/db/DbBackup.cpp:hook", "where a test stops a restore part way"},
    {"core/sync/SyncEngine.cpp:generator", "the random source of new item names"},
    {"core/reminders/WallClockGaps.cpp:mutex", "guards memo"},
    {"gui/platform/ShortcutsPortal.cpp:g_address", "the bus tests point the shortcuts portal at"},
    {"gui/platform/TrayIcon.cpp:g_waiting",
     "the icons waiting for a tray, which the static tooltip limit counts"},
};

TEST(SingleOwner, NoProcessWideStateButWhatMustBe)
{
    std::set<std::string> listed;
    for (const auto* list : {&kProcessWide, &kNotYetHandedOut}) {
        for (const auto& [key, why] : *list)
            listed.insert(key);
    }
    for (const Global& global : MutableGlobals(fs::path(DAYBROOK_SOURCE_DIR) / "src")) {
        const std::string key = global.file + ":" + global.name;
        if (listed.erase(key) > 0 || kProcessWide.contains(key) || kNotYetHandedOut.contains(key))
            continue;
        ADD_FAILURE() << "src/" << global.file << ":" << global.line << " keeps " << global.name
                      << " for the whole process: make it a member of an object the owner "
                         "hands out (or const)";
    }
    // An entry whose variable went keeps the lists short; one the reading misses shows here too.
    for (const std::string& key : listed)
        ADD_FAILURE() << key << " is listed but no longer found: take it off the list";
}

TEST(SingleOwner, FindsMutableStateWithStaticStorageOnly)
{
    const fs::path root = fs::temp_directory_path() / "daybrook-single-owner-globals";
    fs::remove_all(root);
    fs::create_directories(root / "gui" / "platform");
    // A setter whose state hides in each place state can hide, among what is fine.
    std::ofstream(root / "gui" / "platform" / "Handler.cpp")
        << "#include \"Handler.h\"\n"
           "#define NAME \"x;\"\n"
           "namespace daybrook {\n"
           "namespace {\n"
           "std::function<bool(const QString&)> g_handler;\n" // 5
           "const QString kName = QStringLiteral(\"{;}\");\n"
           "constexpr int kLimit = 5;\n"
           "const char* g_text = \"a\";\n" // 8: the pointer can be changed
           "const char* const kText = \"a\";\n"
           "const std::map<int, std::string*> kTable = {{1, nullptr}};\n"
           "Prompter* g_prompter{nullptr};\n" // 11
           "bool Read(int value);\n"
           "enum class Kind { A, B };\n"
           "} // namespace\n"
           "Q_GLOBAL_STATIC(Cache, g_cache)\n" // 15
           "Handler::Handler() : m_a{1}, m_b(2) {}\n"
           "void SetOpener(Opener* opener)\n"
           "{\n"
           "    static Opener* current = nullptr;\n" // 19
           "    static const QRegularExpression pattern(\"a\");\n"
           "    static constexpr int kSteps = 3;\n"
           "    static_assert(kSteps > 0);\n"
           "    const auto run = [] { static int calls = 0; return ++calls; };\n"           // 23
           "    switch (kSteps) { case 1: { static bool once; break; } default: break; }\n" // 24
           "    current = opener; // static int notThis;\n"
           "}\n"
           "extern \"C\" Q_DECL_EXPORT void play(const char* path) {\n"
           "    static thread_local int played = 0;\n" // 28
           "}\n"
           "} // namespace daybrook\n";
    std::ofstream(root / "gui" / "platform" / "Handler.h")
        << "#pragma once\n"
           "namespace daybrook {\n"
           "class Handler : public QObject {\n"
           "    Q_OBJECT\n"
           "    static Handler* s_last;\n" // 5
           "public:\n"
           "    static void SetTray(std::optional<bool> tray);\n"
           "    static constexpr int kSize = 2;\n"
           "    static inline int s_count = 0;\n"                       // 9
           "    static int Count() { static int seen; return seen; }\n" // 10
           "    int m_a{0};\n"
           "    int m_b = 0;\n"
           "};\n"
           "extern int g_declared;\n"
           "inline int g_inlined = 0;\n" // 15
           "} // namespace daybrook\n";
    const std::vector<Global> found = MutableGlobals(root);
    fs::remove_all(root);
    std::vector<std::string> named;
    for (const Global& global : found)
        named.push_back(global.file + ":" + std::to_string(global.line) + ":" + global.name);
    EXPECT_EQ(named, (std::vector<std::string>{
                         "gui/platform/Handler.cpp:5:g_handler",
                         "gui/platform/Handler.cpp:8:g_text",
                         "gui/platform/Handler.cpp:11:g_prompter",
                         "gui/platform/Handler.cpp:15:g_cache",
                         "gui/platform/Handler.cpp:19:current",
                         "gui/platform/Handler.cpp:23:calls",
                         "gui/platform/Handler.cpp:24:once",
                         "gui/platform/Handler.cpp:28:played",
                         "gui/platform/Handler.h:5:s_last",
                         "gui/platform/Handler.h:9:s_count",
                         "gui/platform/Handler.h:10:seen",
                         "gui/platform/Handler.h:15:g_inlined",
                     }));
}

} // namespace
