// Switches the process to an installed locale whose decimal mark is a comma,
// as a front end in a German or French locale would, and back to "C" at the
// end of the scope. Tests skip themselves where no such locale is installed.
#pragma once

#include <clocale>

namespace qorel::testing {

class CommaLocale {
public:
    CommaLocale() {
        const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"};
        for (const char* name : names)
            if (std::setlocale(LC_ALL, name)) {
                active_ = true;
                return;
            }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return active_; }

private:
    bool active_ = false;
};

}  // namespace qorel::testing
