#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <span>
#include <string>

namespace testsupport {

// Switches the process (C library and C++ global locale) to a German locale, whose decimal mark is ",",
// for the lifetime of the object, and back to the locale it found afterwards. Active() is false when no
// such locale is installed (a fresh machine has only C and POSIX): the caller skips its test then.
class CommaDecimalLocale {
  public:
    CommaDecimalLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                std::locale::global(std::locale(name));
                active_ = true;
                return;
            }
        }
        std::setlocale(LC_ALL, saved_.c_str());
    }
    ~CommaDecimalLocale() {
        if (active_) std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, saved_.c_str());
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool Active() const { return active_; }

    static constexpr const char* kSkipReason =
        "no locale with \",\" as decimal mark is installed (generate de_DE.UTF-8 with locale-gen)";

  private:
    std::string saved_;
    bool active_ = false;
};

// One line of a locale table: what was computed under the locale, and the text it must give.
struct LocaleCase {
    const char* what;
    std::string result;
    const char* expected;
};

inline void ExpectLocaleCases(std::span<const LocaleCase> cases) {
    for (const LocaleCase& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
}

}  // namespace testsupport
