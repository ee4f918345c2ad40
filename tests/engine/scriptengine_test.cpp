/*
 * Tests ScriptEngine, the VBScript-like formula interpreter, mostly through a fixture whose engine
 * is prepared by SetUpFormulaEngine with a MathFunctions object that reports domain errors through
 * a shared flag. Tables of formulas check values, conversions and error numbers, and each numeric
 * formula is also rerun through the typed machine by adding a text variable to it. Later tests
 * cover the compile cache and re-binding, the plain and fused code listings, the caps on nesting,
 * length, text size and reentrant calls, an object that resets the engine in mid-call, and seeded
 * random numbers.
 */
#include "engine/scriptengine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/formulaengine.h"
#include "engine/mathfunctions.h"
#include "engine/program.h"

namespace engine {
namespace {

class ScriptEngineTest : public ::testing::Test {
  protected:
    // Runs before every TEST_F body, so each test starts from a freshly prepared engine; later
    // tests rely on it to supply pi, e and the Math members such as sqrt, which a bare engine
    // lacks.
    void SetUp() override { SetUpFormulaEngine(engine, std::make_shared<MathFunctions>(&flag)); }

    // Expects success and names the failing text and its description otherwise; on failure the
    // returned Value is whatever Eval left in out.
    Value Eval(const std::string& text) {
        Value out;
        ScriptError error;
        EXPECT_TRUE(engine.Eval(text, out, &error)) << text << ": " << error.description;
        return out;
    }

    // Expects failure and hands back the error so the caller can check its number.
    ScriptError Failure(const std::string& text) {
        Value out;
        ScriptError error;
        EXPECT_FALSE(engine.Eval(text, out, &error)) << text;
        return error;
    }

    // Declared before engine, so it is destroyed after it and outlives the MathFunctions object
    // that holds its address.
    bool flag = false;
    ScriptEngine engine;
};

struct NumberCase {
    const char* text;
    double value;
};

// Precedence, associativity and the built-ins, one formula and its value per line.
TEST_F(ScriptEngineTest, EvaluatesNumbers) {
    // Set before the table is built so that every formula below, including the wrapped copies,
    // sees x as 3.
    engine.SetNumber("x", 3);
    const std::vector<NumberCase> cases = {
        {"1+2*3", 7},
        {"-2^2", -4},
        {"2^3^2", 64},
        {"2^-1", 0.5},
        {"2^-1^2", 0.25},  // (2^(-1))^2
        {"2^--2", 4},
        {"-x^2", -9},
        {"2*-3", -6},
        {"2--3", 5},
        {"7\\2", 3},
        {"-7\\2", -3},
        {"6/4*2", 3},
        {"8\\2*2", 2},    // "\" binds looser than "*": 8\(2*2)
        {"5\\2.5", 2},    // 2.5 rounds to 2 (halves to even)
        {"7.5\\2", 4},    // 7.5 rounds to 8
        {"1+7\\2*3", 2},  // 1 + (7\6)
        {"(1+2)*3", 9},
        {"((((x))))", 3},
        {"2*x^2+1", 19},
        {".5+1.", 1.5},
        {"1E3+2e-1", 1000.2},
        {"1e-400", 0},
        {"X", 3},  // names in any letter case
        {"undefinedName+1", 1},
        {"sin(0)+cos(0)", 1},
        {"SIN(0)", 0},
        {"atn(1)*4", 4 * std::atan(1.0)},
        {"exp(0)", 1},
        {"log(1)", 0},
        {"sqr(16)", 4},
        {"abs(-2.5)", 2.5},
        {"sgn(-7)", -1},
        {"sgn(0)", 0},
        {"int(-2.5)", -3},
        {"fix(-2.5)", -2},
        {"int(2.5)", 2},
        {"sqrt(x*3)", 3},  // a member of Math
        {"ln(1)", 0},
        {"xroot(-8,3)", -2},
        {"pi", 3.14159265358979},
        {"e", 2.71828182845905},
        {"2^0.5", std::sqrt(2.0)},
        {"0^0", 1},
        {"(-8)^3", -512},
        {"x*x^2", 27},
        {"12/x", 4},
        {"10-x", 7},
        {"x/4", 0.75},
        {"x-1", 2},
        {"1-x^2", -8},
        {"x*x", 9},
        {"x+x", 6},
        {"-x*2", -6},
        {"-(x+1)*2", -8},
        {"-(x+1)/2", -2},
        {"2*x^3", 54},
        {"3*x^3-2*x^2+x-7", 59},
        {"-2*x^2", -18},
        {"sin(5*x)", std::sin(15.0)},
    };
    // A text variable in the formula sends it through the typed machine instead of the numeric one.
    engine.SetVariable("zero", Value::String("0"));
    for (const NumberCase& c : cases) {
        // Each formula runs twice: as written, and as "zero+(...)", where the text "0" plus a
        // number converts to a number, so "zero+(1+2*3)" must still give 7, but by the typed path.
        for (const std::string& text : {std::string(c.text), "zero+(" + std::string(c.text) + ")"}) {
            const Value v = Eval(text);
            // The kind must stay Number, so the typed path has to convert the text rather than
            // join the two.
            EXPECT_EQ(v.Kind(), Value::Type::Number) << text;
            // EXPECT_DOUBLE_EQ allows four units in the last place, so the 15-digit expected pi
            // and e pass only if the engine holds values that close to them.
            EXPECT_DOUBLE_EQ(v.Raw(), c.value) << text;
        }
    }
}

struct ValueCase {
    const char* text;
    Value value;
};

// Comparisons give True (-1) or False (0); chains compare by value; Empty, Boolean, Number and String
// convert the VBScript way.
TEST_F(ScriptEngineTest, ComparesAndConverts) {
    // x, a numeric text and a non-numeric text, used by the comparisons and conversions below.
    engine.SetNumber("x", 0.5);
    engine.SetVariable("s", Value::String("12"));
    engine.SetVariable("word", Value::String("abc"));
    // Worked examples: "6 and 3" is 110 and 011, giving 010 = 2; "\"1D3\"+0" reads D as an
    // exponent, giving 1000; "s+s" joins two texts, while "s+1" converts s because one side is a
    // number.
    const std::vector<ValueCase> cases = {
        {"1<2", Value::Boolean(true)},
        {"1>2", Value::Boolean(false)},
        {"2=<2", Value::Boolean(true)},
        {"3=>4", Value::Boolean(false)},
        {"2<=2", Value::Boolean(true)},
        {"1<>1", Value::Boolean(false)},
        {"x=0.5", Value::Boolean(true)},
        {"-1<x<1", Value::Boolean(true)},  // ((-1<x)<1): True is -1, -1<1
        {"3<x<2", Value::Boolean(true)},   // (False)<2
        {"1<x and x<2", Value::Boolean(false)},
        {"0<x and x<1", Value::Boolean(true)},
        {"1=1 and 2=2", Value::Boolean(true)},
        {"6 and 3", Value::Number(2)},  // bitwise on whole numbers
        {"(1<2)+0", Value::Number(-1)},
        {"true+true", Value::Number(-2)},
        {"-true", Value::Number(1)},
        {"false", Value::Boolean(false)},
        {"nothingYet", Value()},
        {"empty", Value()},
        {"nothingYet+nothingYet", Value::Number(0)},
        {"nothingYet*2", Value::Number(0)},
        {"nothingYet=0", Value::Boolean(true)},
        {"nothingYet=\"\"", Value::Boolean(true)},
        {"s+1", Value::Number(13)},
        {"\"1D3\"+0", Value::Number(1000)},
        {"\"2d-2\"*1", Value::Number(0.02)},
        {"s*2", Value::Number(24)},
        {"s&1", Value::String("121")},
        {"s+s", Value::String("1212")},
        {"\"a\"\"b\"", Value::String("a\"b")},
        {"1.5&\"\"", Value::String("1.5")},
        {"true&\"\"", Value::String("True")},
        {"1E+20&\"\"", Value::String("1E+20")},
        {"word=\"abc\"", Value::Boolean(true)},
        {"word<\"abd\"", Value::Boolean(true)},
        {"\"a\"<=\"a\"", Value::Boolean(true)},
        {"\"a\">=\"a\"", Value::Boolean(true)},
        {"\"a\"<\"a\"", Value::Boolean(false)},
        {"\"a\">\"a\"", Value::Boolean(false)},
        {"\"b\"<=\"a\"", Value::Boolean(false)},
        {"\"a\"<>\"a\"", Value::Boolean(false)},
        {"5<word", Value::Boolean(true)},  // a number is less than a text
        {"nothingYet+word", Value::String("abc")},
        {"-s", Value::Number(-12)},
        {"sqrt(s+4)", Value::Number(4)},
        {"xlog(8,1)", Value()},  // Math answers Empty on a failure
        {"log(0)", Value()},     // Math's log, base 10, before the script's own
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(Eval(c.text), c.value) << c.text;
    }
}

// Without Math, log is the script's own natural logarithm, failing outside its domain.
TEST(ScriptEngineWithoutMath, LogIsTheScriptsNaturalLogarithm) {
    // Built without SetUpFormulaEngine, so it has no Math object and no Math members.
    ScriptEngine bare;
    Value out;
    ASSERT_TRUE(bare.Eval("log(8)", out));
    EXPECT_DOUBLE_EQ(out.Raw(), std::log(8.0));
    // Both the zero and the negative argument fail with the same error number.
    for (const char* text : {"log(0)", "log(-1)"}) {
        ScriptError error;
        EXPECT_FALSE(bare.Eval(text, out, &error)) << text;
        EXPECT_EQ(error.number, kInvalidProcedureCall) << text;
    }
}

struct ErrorCase {
    const char* text;
    int number;
};

// Every way an evaluation fails, with VBScript's error number.
TEST_F(ScriptEngineTest, ReportsErrors) {
    // A non-numeric text for type mismatches and a named zero, so divisions by zero are also
    // reached through a variable and not only a literal.
    engine.SetVariable("word", Value::String("abc"));
    engine.SetNumber("nought", 0);
    // A zero numerator gives kOverflow where a non-zero one gives kDivisionByZero; "1\\0.4" fails
    // because the divisor 0.4 rounds to 0 first, and "1e10\\1" and "1e10 and 1" fail because 1e10
    // is out of range for the whole-number operators.
    const std::vector<ErrorCase> cases = {
        {"1/0", kDivisionByZero},
        {"1/nought", kDivisionByZero},
        {"0/nought", kOverflow},
        {"nought/nought", kOverflow},
        {"(1+nought)/nought", kDivisionByZero},
        {"0/0", kOverflow},
        {"1\\0", kDivisionByZero},
        {"1\\0.4", kDivisionByZero},
        {"1e10\\1", kOverflow},
        {"10^400", kOverflow},
        {"1e308*10", kOverflow},
        {"-1e308-1e308", kOverflow},
        {"1e400", kOverflow},
        {"(-8)^(1/3)", kInvalidProcedureCall},
        {"0^-1", kInvalidProcedureCall},
        {"sqr(-1)", kInvalidProcedureCall},
        {"word+1", kTypeMismatch},
        {"-word", kTypeMismatch},
        {"sin(word)", kTypeMismatch},
        {"sqrt(word)", kTypeMismatch},
        {"word and 1", kTypeMismatch},
        {"nosuch(1)", kTypeMismatch},
        {"sin(1,2)", kWrongArgumentCount},
        {"sin", kWrongArgumentCount},
        {"sqrt", kWrongArgumentCount},
        {"xroot(1)", kWrongArgumentCount},
        {"xlog(8,100000)", kOverflow},  // the base is a 16-bit integer
        {"1e10 and 1", kOverflow},
        {"", kSyntaxError},
        {"1+", kSyntaxError},
        {"(1", kExpectedRightParen},
        {"1)", kSyntaxError},
        {"1 2", kSyntaxError},
        {"x=1:y=2", kSyntaxError},
        {"1\n", kSyntaxError},
        {"1e", kSyntaxError},
        {"1.2.3", kSyntaxError},
        {"and", kSyntaxError},
        {"\"open", kSyntaxError},
        {"x.y", kSyntaxError},
        {"a,b", kSyntaxError},
        {"sin(1,)", kSyntaxError},
        {"2^", kSyntaxError},
        {"@", kSyntaxError},
    };
    engine.SetVariable("zero", Value::String("0"));
    for (const ErrorCase& c : cases) {
        // Run-time errors also on the typed machine; compile errors only as they stand.
        const std::string typed = c.number < kSyntaxError ? "zero+(" + std::string(c.text) + ")" : c.text;
        for (const std::string& text : {std::string(c.text), typed}) {
            const ScriptError error = Failure(text);
            EXPECT_EQ(error.number, c.number) << text;
            // The description must be exactly the standard text for that number, on both paths.
            EXPECT_EQ(error.description, ErrorDescription(c.number)) << text;
        }
    }
    // Pins the English texts so that a change in the table of descriptions shows up here.
    EXPECT_EQ(ErrorDescription(kDivisionByZero), "Division by zero");
    EXPECT_EQ(ErrorDescription(kOverflow), "Overflow");
    EXPECT_EQ(ErrorDescription(kTypeMismatch), "Type mismatch");
    EXPECT_EQ(ErrorDescription(kInvalidProcedureCall), "Invalid procedure call or argument");
    EXPECT_EQ(ErrorDescription(kSyntaxError), "Syntax error");
    EXPECT_EQ(ErrorDescription(kOutOfStackSpace), "Out of stack space");
}

// With Math present, a member with the name of a built-in takes precedence: exp(1000) answers 0,
// so the sum is 1 and the flag is set instead of an overflow failing the evaluation.
TEST_F(ScriptEngineTest, MathMembersComeBeforeBuiltinsAndFlagDomainErrors) {
    // tan and exp are both: the member answers, so a domain error flags instead of failing.
    EXPECT_EQ(Eval("exp(1000)+1"), Value::Number(1));
    EXPECT_TRUE(flag);
    // Cleared between checks so that each check proves its own call set the flag.
    flag = false;
    EXPECT_EQ(Eval("sqrt(-4)"), Value::Number(0));
    EXPECT_TRUE(flag);

    ScriptEngine bare;
    Value out;
    ScriptError error;
    // Without Math the built-in exp overflows, and sqrt, which only Math supplies, fails as an
    // unknown function does.
    EXPECT_FALSE(bare.Eval("exp(1000)", out, &error));
    EXPECT_EQ(error.number, kOverflow);
    EXPECT_FALSE(bare.Eval("sqrt(4)", out, &error));
    EXPECT_EQ(error.number, kTypeMismatch);
}

TEST_F(ScriptEngineTest, ExecutesOneAssignment) {
    ScriptError error;
    // Names are looked up in any letter case, so "x" is read back as "X".
    EXPECT_TRUE(engine.ExecuteStatement("x=1.5"));
    EXPECT_EQ(engine.GetVariable("X"), Value::Number(1.5));
    EXPECT_TRUE(engine.ExecuteStatement("  y = x = 1.5 "));  // the second "=" compares
    EXPECT_EQ(engine.GetVariable("y"), Value::Boolean(true));
    EXPECT_TRUE(engine.ExecuteStatement("theta=-1E-05"));
    EXPECT_EQ(engine.GetVariable("theta"), Value::Number(-1e-05));
    // An undefined name on the right-hand side assigns Empty.
    EXPECT_TRUE(engine.ExecuteStatement("z=nothing"));
    EXPECT_EQ(engine.GetVariable("z"), Value());

    // Assigning to a function name, here a Math member and a built-in, is kIllegalAssignment
    // rather than a syntax error; "x=1/0" parses and fails when it runs.
    const std::vector<ErrorCase> failures = {
        {"x=1:y=2", kSyntaxError},     {"x=1\r\ny=2", kSyntaxError}, {"x", kSyntaxError},
        {"1=x", kSyntaxError},         {"x==1", kSyntaxError},       {"x=", kSyntaxError},
        {"and=1", kSyntaxError},       {"x y=1", kSyntaxError},      {"sqrt=1", kIllegalAssignment},
        {"sin=1", kIllegalAssignment}, {"x=1/0", kDivisionByZero},
    };
    for (const ErrorCase& c : failures) {
        EXPECT_FALSE(engine.ExecuteStatement(c.text, &error)) << c.text;
        EXPECT_EQ(error.number, c.number) << c.text;
    }
    // x is still 1.5 after "x=1/0" and every other failure in the table.
    EXPECT_EQ(engine.GetVariable("x"), Value::Number(1.5)) << "a failed statement assigns nothing";
}

TEST_F(ScriptEngineTest, ResetForgetsVariablesAndObjects) {
    engine.SetNumber("x", 2);
    // Compiled before Reset, to show the program object stays usable after it.
    const auto program = engine.Compile("sqrt(x)+x");
    ASSERT_NE(program, nullptr);
    Value out;
    ASSERT_TRUE(engine.Evaluate(*program, out));
    EXPECT_DOUBLE_EQ(out.Raw(), std::sqrt(2.0) + 2);

    // Reset drops every variable, pi included, and every published object.
    engine.Reset();
    EXPECT_EQ(engine.GetVariable("x"), Value());
    EXPECT_EQ(engine.GetVariable("pi"), Value());
    ScriptError error;
    // The program survives, but sqrt no longer resolves and fails as an unknown function does.
    EXPECT_FALSE(engine.Evaluate(*program, out, &error)) << "sqrt is gone with the object";
    EXPECT_EQ(error.number, kTypeMismatch);

    // With Math published again the same program binds anew: sqrt(9)+9 gives 12.
    engine.AddObject("Math", std::make_shared<MathFunctions>(&flag), true);
    engine.SetNumber("x", 9);
    ASSERT_TRUE(engine.Evaluate(*program, out));
    EXPECT_EQ(out, Value::Number(12));
}

TEST_F(ScriptEngineTest, CompilesOnceAndEvaluatesMany) {
    const auto program = engine.Compile("sin(x)*cos(x)+x^2");
    ASSERT_NE(program, nullptr);
    // The same shared_ptr comes back for the same text, so identity, not just equality, is
    // checked.
    EXPECT_EQ(engine.Compile("sin(x)*cos(x)+x^2"), program) << "cached by text";
    ScriptError error;
    EXPECT_EQ(engine.Compile("1+", &error), nullptr);
    EXPECT_EQ(error.number, kSyntaxError);
    // A failed compile is cached as nullptr too, and the error is still reported on the cached
    // call.
    EXPECT_EQ(engine.Compile("1+", &error), nullptr) << "failures are cached too";
    // 41 points from -10 to 10; steps of 0.5 are exact in binary, so the loop reaches 10 without
    // drift.
    for (double x = -10; x <= 10; x += 0.5) {
        engine.SetNumber("x", x);
        double out = 0;
        // EvaluateNumber writes a double directly, with no Value in between.
        ASSERT_TRUE(engine.EvaluateNumber(*program, out));
        EXPECT_DOUBLE_EQ(out, std::sin(x) * std::cos(x) + x * x);
    }
    // Programs from another engine are bound again on this one.
    ScriptEngine other;
    // A second engine with its own Math, built without a flag, evaluates the first engine's
    // program after binding it to itself.
    other.AddObject("Math", std::make_shared<MathFunctions>(), true);
    other.SetNumber("x", 1);
    Value out;
    ASSERT_TRUE(other.Evaluate(*program, out));
    EXPECT_DOUBLE_EQ(out.Raw(), std::sin(1.0) * std::cos(1.0) + 1);
}

TEST_F(ScriptEngineTest, DumpsPrograms) {
    const auto program = engine.Compile("-x^2+sqrt(2)");
    ASSERT_NE(program, nullptr);
    // The generic listing shows that "-x^2" is squared before it is negated, and that sqrt is
    // reached as a member call.
    EXPECT_EQ(program->Dump(),
              "variable x\n"
              "square\n"
              "negate\n"
              "number 2\n"
              "member 0.0/1\n"
              "add\n");
}

// Numeric programs run as fused code: constants and variables go into the instructions that take them.
TEST_F(ScriptEngineTest, FusesNumericCode) {
    struct FusedCase {
        const char* text;
        const char* code;
    };
    // The fused listing folds operands after "<" into the instruction that takes them;
    // "exp(-x^2/2)" shows the negation and the division merged into one divide by -2.
    const std::vector<FusedCase> cases = {
        {"1/x", "constantdividev 1 <x\nend\n"},
        {"3*x^3-2*x^2+x-7", "cubetimes <x 3\nsquaretimes <x 2\nsubtract\naddv <x\nsubtractk <7\nend\n"},
        {"sin(x)*cos(x)+x^2", "sin <x\ncos <x\nmultiply\nsquare <x\nadd\nend\n"},
        {"exp(-x^2/2)", "square <x\ndividek <-2\ndirect\nend\n"},
        {"sqrt(abs(x))/(1+x^2)", "abs <x\ndirect\nsquare <x\naddk <1\ndivide\nend\n"},
        {"x<1 and 2<x", "variable x\nless <1\nnumber 2\nless <x\nand\nend\n"},
    };
    for (const FusedCase& c : cases) {
        const auto program = engine.Compile(c.text);
        ASSERT_NE(program, nullptr) << c.text;
        // Every case, the comparisons and the And included, stays on the numeric machine.
        EXPECT_TRUE(program->Numeric()) << c.text;
        EXPECT_EQ(program->Dump(true), c.code) << c.text;
    }
    engine.SetVariable("s", Value::String("1"));
    // Once s holds text, & and And both leave the numeric machine.
    EXPECT_FALSE(engine.Compile("s&1")->Numeric());
    EXPECT_FALSE(engine.Compile("s and 1")->Numeric()) << "And's result type depends on the variable";
}

TEST_F(ScriptEngineTest, CapsNestingAndLength) {
    const int deep = 1000;
    for (const std::string& text :
         {std::string(deep, '(') + "1" + std::string(deep, ')'), std::string(deep, '-') + "1",
          "sin(" + std::string(deep, '(') + "1", std::string(2 << 20, '1')}) {
        const ScriptError error = Failure(text);
        // All four hit the same cap, and 150 levels still pass, so the nesting limit lies between
        // 150 and 1000.
        EXPECT_EQ(error.number, kOutOfStackSpace);
    }
    EXPECT_EQ(Eval(std::string(150, '(') + "1" + std::string(150, ')')), Value::Number(1));
    // Long flat texts are fine.
    std::string sum = "0";
    // 20000 terms in one flat chain pass, so the cap is on depth, not on the number of operators.
    for (int i = 0; i < 20000; ++i)
        sum += "+1";
    EXPECT_EQ(Eval(sum), Value::Number(20000));
    // Concatenation stops at the text cap.
    engine.SetVariable("s", Value::String(std::string(700000, 'a')));
    // Joining two 700000-character texts would give 1,400,000 characters, which exceeds the cap.
    EXPECT_EQ(Failure("s&s").number, kOutOfStringSpace);
}

// A published object that evaluates on the engine that calls it.
class Recursive : public ScriptObject {
  public:
    explicit Recursive(ScriptEngine& engine) : engine_(engine) {}
    // Publishes a single member, f, at index 0; -1 means any other name is unknown.
    int FindMember(std::string_view name) const override { return name == "f" ? 0 : -1; }
    int MemberArity(int) const override { return 1; }
    // Each call stores its argument in n and evaluates f(n+1) again on the same engine, so the
    // calls nest with no end until the engine's reentrancy cap fails them.
    bool CallMember(int, std::span<const Value> args, Value& result, ScriptError& error) override {
        engine_.SetVariable("n", args[0]);
        return engine_.Eval("f(n+1)", result, &error);
    }

  private:
    ScriptEngine& engine_;
};

TEST_F(ScriptEngineTest, CapsReentrantCalls) {
    // Published under the fixture's engine, which holds the object and so outlives its reference.
    engine.AddObject("Rec", std::make_shared<Recursive>(engine), true);
    EXPECT_EQ(Failure("f(0)").number, kOutOfStackSpace);
    // The engine must be usable again once the whole chain of nested calls has unwound.
    EXPECT_EQ(Eval("1+1"), Value::Number(2)) << "the engine works on after the failure";
}

// A published object that resets the engine calling it.
class Resetting : public ScriptObject {
  public:
    explicit Resetting(ScriptEngine& engine) : engine_(engine) {}
    int FindMember(std::string_view name) const override { return name == "wipe" ? 0 : -1; }
    int MemberArity(int) const override { return 1; }
    bool CallMember(int, std::span<const Value> args, Value& result, ScriptError&) override {
        // Reset removes the Wiper object itself and s while the engine is still in the middle of
        // evaluating a formula.
        engine_.Reset();
        engine_.SetNumber("fresh", 1);  // a new variable may move the others
        // Passes its argument back unchanged, so only the reset can make the formula fail.
        result = args[0];
        return true;
    }

  private:
    ScriptEngine& engine_;
};

TEST_F(ScriptEngineTest, ObjectResettingTheEngineMidwayFailsCleanly) {
    engine.AddObject("Wiper", std::make_shared<Resetting>(engine), true);
    engine.SetVariable("s", Value::String("1"));
    for (const char* text : {"wipe(1)+wipe(2)", "wipe(1)+sqrt(4)+wipe(s)", "wipe(s)+wipe(s)"}) {
        // Published again and s set again before each text, because the previous wipe removed
        // both.
        engine.AddObject("Wiper", std::make_shared<Resetting>(engine), true);
        engine.SetVariable("s", Value::String("1"));
        // Each text fails with kTypeMismatch, as an unknown name or function does, instead of
        // running on with what the reset removed.
        EXPECT_EQ(Failure(text).number, kTypeMismatch) << text;
    }
}

TEST_F(ScriptEngineTest, RandomNumbersRepeatAfterSeeding) {
    engine.SeedRandom(12345);
    const double first = Eval("rnd").Raw();
    const double second = Eval("rnd(1)").Raw();
    // rnd(0) repeats the last number, here the one rnd(1) produced.
    EXPECT_EQ(Eval("rnd(0)").Raw(), second) << "rnd(0) repeats the last number";
    engine.SeedRandom(12345);
    // Reseeding with the same number repeats the sequence, and rnd() and rnd draw the same way.
    EXPECT_EQ(Eval("rnd()").Raw(), first);
    EXPECT_EQ(Eval("rnd").Raw(), second);
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 1.0);
    // Each side reseeds with -3 before drawing, so the order in which the two sides run does not
    // matter.
    EXPECT_EQ(Eval("rnd(-3)").Raw(), Eval("rnd(-3)").Raw()) << "a negative argument reseeds";
}

}  // namespace
}  // namespace engine
