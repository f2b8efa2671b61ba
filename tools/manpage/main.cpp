// Writes the manual page from its template (packaging/tarsolan.6.in): the line @OPTIONS@
// becomes one entry for each flag the program takes, from the same table --help prints
// (app/command_line.h), so the page and the program never list different flags; @VERSION@
// becomes what --version prints and @DATE@ the release's date.
//   manpage TEMPLATE OUTPUT DATE
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/command_line.h"

namespace {

// Text as roff prints it: a backslash is roff's escape, and a dot or an apostrophe at the
// start of a line would make it a request.
std::string Roff(std::string_view text) {
    std::string out;
    if (!text.empty() && (text.front() == '.' || text.front() == '\'')) {
        out += "\\&";
    }
    for (char c : text) {
        out += c == '\\' ? std::string("\\e") : std::string(1, c);
    }
    return out;
}

// A flag in bold, its hyphens as roff's minus signs, which is what one types.
std::string BoldFlag(std::string_view flag) {
    std::string out = "\\fB";
    for (char c : Roff(flag)) {
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return out + "\\fR";
}

std::string OptionsEntries() {
    std::string out;
    for (const Flag& flag : Flags()) {
        std::string tag = BoldFlag(flag.name);
        if (!flag.alias.empty()) {
            tag = BoldFlag(flag.alias) + ", " + tag;
        }
        if (!flag.value.empty()) {
            tag += " \\fI" + Roff(flag.value) + "\\fR";
        }
        out += ".TP\n" + tag + "\n" + Roff(flag.summary) + "\n";
    }
    return out;
}

void ReplaceAll(std::string* text, std::string_view marker, const std::string& with) {
    for (size_t at = text->find(marker); at != std::string::npos;
         at = text->find(marker, at + with.size())) {
        text->replace(at, marker.size(), with);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: manpage TEMPLATE OUTPUT DATE\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "manpage: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream read;
    read << in.rdbuf();
    std::string page = read.str();
    const std::string optionsLine = "@OPTIONS@\n";
    if (page.find(optionsLine) == std::string::npos) {
        std::fprintf(stderr, "manpage: %s has no line @OPTIONS@\n", argv[1]);
        return 1;
    }
    ReplaceAll(&page, optionsLine, OptionsEntries());
    std::string version = VersionText();
    version.pop_back();  // its newline
    ReplaceAll(&page, "@VERSION@", version);
    ReplaceAll(&page, "@DATE@", argv[3]);
    std::ofstream out(argv[2]);
    out << page;
    out.close();
    if (!out) {
        std::fprintf(stderr, "manpage: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
