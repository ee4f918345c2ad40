// The same formula derives to the same text every time: in one process, whatever was derived before it,
// and in fresh processes, whose type and symbol addresses differ from run to run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/solvers/slopewise/derivativechain.h"

namespace slopewise {
namespace {

constexpr std::array kFormulas = {
    "(x^2+1)/(x-1)", "x/(x^2-4)",
    "1/(1-x)^3",     "(2*x+3)/(x^2+x+1)",
    "sqrt(x)/(x+1)", "exp(x)/(1-x)",
    "(1-x)/(x+2)^2", "tan(x)",
    "x^x",           "(x^2+1)/(x-1)+sin(2*x)*cos(3*x)",
};
// Derived in between, so that the algebra's symbols come about in other orders.
constexpr std::array kOthers = {"sin(x)/(x-3)", "ln(x)*(x+5)", "1/(x^2+7)", "cos(x)^3", "(x-4)^5/(x+4)"};
constexpr int kOrder = 4;

std::string Chains(engine::SCForm& host) {
    std::string all;
    for (const char* formula : kFormulas) {
        for (const std::string& order : DeriveChain(formula, kOrder, host).orders)
            all += order + "\n";
    }
    return all;
}

std::string OwnProgram() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return path;
}

TEST(DerivativeDeterminismTest, TheQuotientRuleGivesOneText) {
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    // d/dx (x^2+1)/(x-1) = (2x(x-1)-(x^2+1))/(x-1)^2
    EXPECT_EQ(DeriveChain("(x^2+1)/(x-1)", 1, host).orders, std::vector<std::string>{"(x^2-2*x-1)/(x-1)^2"});
}

TEST(DerivativeDeterminismTest, SameTextEveryTimeInOneProcess) {
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    const std::string first = Chains(host);
    for (int round = 1; round <= 12; ++round) {
        for (int k = 0; k < round % 4 + 1; ++k)
            DeriveChain(kOthers[static_cast<std::size_t>(round + k) % kOthers.size()], 3, host);
        EXPECT_EQ(Chains(host), first) << "round " << round;
    }
}

// Run by the test below in a process of its own.
TEST(DerivativeDeterminismTest, DISABLED_PrintsTheChains) {
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    std::cout << "<chains>\n" << Chains(host) << "</chains>\n";
}

TEST(DerivativeDeterminismTest, SameTextInFreshProcesses) {
    engine::SCForm host{engine::MathFunctions::MemberSet::Program};
    const std::string expected = "<chains>\n" + Chains(host) + "</chains>\n";
    const std::string command =
        "'" + OwnProgram() +
        "' --gtest_also_run_disabled_tests "
        "--gtest_filter=DerivativeDeterminismTest.DISABLED_PrintsTheChains 2>/dev/null";
    for (int run = 0; run < 8; ++run) {
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        std::array<char, 4096> buffer{};
        while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe))
            output.append(buffer.data(), read);
        pclose(pipe);
        const std::size_t start = output.find("<chains>");
        const std::size_t end = output.find("</chains>\n");
        ASSERT_NE(start, std::string::npos) << output;
        ASSERT_NE(end, std::string::npos) << output;
        EXPECT_EQ(output.substr(start, end + 10 - start), expected) << "run " << run;
    }
}

}  // namespace
}  // namespace slopewise
